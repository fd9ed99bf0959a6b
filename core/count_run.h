// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/count_figures.h"
#include "core/count_host.h"
#include "core/count_texts.h"
#include "core/other_words.h"
#include "core/program_folder.h"
#include "engine/variant_search.h"
#include "language/message_table.h"
#include "letters/letter_folding.h"
#include "letters/letter_tables.h"
#include "platform/status.h"
#include "report/page_sink.h"
#include "report/report_document.h"

namespace quarvex {

// The alphabet index that asks the count to choose the alphabet by the phrase's letters.
inline constexpr int kChooseAlphabet = -2;

// What a front end asks of one count.
struct CountRequest {
  // The run's program folder: its alphabets, and the clock the time spent is taken from.
  // Must outlive the count.
  ProgramFolder* folder = nullptr;
  // The phrase as typed (UTF-8).
  std::string phrase;
  // The alphabet list's entry (file index + 1.abc); -1 when none is selected;
  // kChooseAlphabet for the alphabet that holds the most of the phrase's letters.
  int alphabet_index = -1;
  // The texts of the boxes and the page, read at the moment of use: a language change
  // during the search reaches the sections found after it. Must outlive the count.
  const MessageTable* messages = nullptr;
  // Where the page goes; null writes no page. Must outlive the count.
  PageTarget* page = nullptr;
  SearchEngine engine = SearchEngine::kFast;
  // The sweep and the baseline to work out once the phrase is counted; none by default.
  FiguresRequest figures = {};
  // Whether a character the alphabet does not list counts as the letter it stands for
  // (FoldPhrase); false counts the phrase as typed.
  bool fold = true;
  // Under kChooseAlphabet, the list index that wins a tie of the phrase's letters: the
  // alphabet the interface language preselects (PreferredAlphabetIndex); -1 for none.
  int preferred_alphabet = -1;
  // The other words under the phrase's own counting variants (CountOtherWords), from these
  // lists (the folder's own, ProgramFolder::Words, or the user's); null: not asked for. Must
  // outlive the count.
  WordLists* other_words = nullptr;
  // With `other_words`: each section of the page gains the line of its other words.
  bool other_words_on_page = false;
  // The interface language, in which the line of the letters the alphabet leaves out names
  // the alphabet (AlphabetDisplayName: else in English, else the file's name).
  std::string language = {};
};

// How far a count got.
enum class CountStage { kPhraseRefused, kNoAlphabet, kCounted };

// What a box of the count reports.
enum class CountBoxKind { kPhraseRefused, kNoAlphabet, kCreateFailed, kWriteFailed, kOutcome };

// One box of the count, in the order the window shows them.
struct CountBox {
  CountBoxKind kind;
  MessageBoxText box;
};

// Everything a front end shows of one count.
struct CountReport {
  CountStage stage = CountStage::kPhraseRefused;
  PhraseCheck phrase_check = PhraseCheck::kOk;
  // The alphabet list's entry counted with, or looked for; whether the count chose it.
  int alphabet_index = -1;
  bool alphabet_chosen = false;
  // The path of that alphabet file.
  std::string alphabet_path;
  // The phrase as counted (UTF-8), as its readers write it: folded for the alphabet
  // (ShownFold, final forms kept) unless the request said not to, without the words made
  // only of letters in `left_out` (each with one blank). Set once the alphabet is read;
  // equal to the phrase when folding changed no letter.
  std::string counted_phrase;
  // The letters of the phrase (as counted) that the alphabet does not list, which no
  // counting variant counts: each run of them once, as typed, in the phrase's order
  // ("Nero" of "Nero Νερων" in Greek). Empty when every letter counts.
  std::vector<std::string> left_out;
  // The line that names them (mLeftOut); empty when none is left out. The outcome box's
  // text ends with it.
  std::string left_out_text;
  // Whether the count's table is one of its own (its page is UTF-8), not windows-1251.
  bool own_code_page = false;
  // The outcome of a counted phrase.
  CountOutcome outcome = CountOutcome::kNotFound;
  SearchCounts counts;
  // The whole count in milliseconds: the other words when asked for, the search and the
  // writing of the page.
  std::int64_t milliseconds = 0;
  // The page's path; empty when no page was asked for.
  std::string page_path;
  // How writing the page ended: Ok (also when no page was asked for), CreateFailed or
  // WriteFailed.
  Status page_status;
  // Whether a whole page now stands at page_path (not after a stop heard while it was
  // being written).
  bool page_written = false;
  // Whether the page went to the browser as a download (PageTarget::Downloaded).
  bool page_downloaded = false;
  // The boxes to show, in order. A kWriteFailed box ends the window's count: the
  // window shows no box after it.
  std::vector<CountBox> boxes;
  // The figures request.figures asked for.
  CountFigures figures;
  // The other words, when request.other_words asked for them and the phrase was counted.
  std::optional<OtherWords> other_words;
};

// Runs one count from end to end: checks the phrase, loads the alphabet, folds the
// phrase for it, chooses the count's table (CountCodePage::For over the alphabet's
// capitals, its small letters and the phrase as counted; a refusal when it needs more
// than 128 characters), searches at
// the depth the host marks, writes the page to request.page and decides the outcome,
// then tells the host (CountHost::CountDone). When figures are asked for and the count
// was not stopped, works them out next with the same phrase, alphabet and host; a stop
// during them makes the outcome stopped, with the stopped box in place of the outcome
// box. Shows nothing itself: the boxes come back in the report.
CountReport RunCount(const CountRequest& request, CountHost& host);

// The text of the box that reports a page that broke while being written, in the
// language of `messages`.
std::string PageWriteErrorText(const MessageTable& messages, const Status& status);

}  // namespace quarvex
