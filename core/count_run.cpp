// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/count_run.h"

#include <algorithm>
#include <cassert>
#include <optional>

#include "core/alphabet_choice.h"
#include "core/alphabet_files.h"
#include "core/other_words_texts.h"
#include "core/searched_page.h"
#include "language/message_format.h"
#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

CountOutcome OutcomeOf(int result, const SearchSession& session) {
  if (result == kFoundResult) return CountOutcome::kFound;
  return session.StopRequested ? CountOutcome::kStopped : CountOutcome::kNotFound;
}

// The alphabet of list entry `index`: one of the folder's alphabets when it holds it (not
// copied), else the one read from its file into `*loaded`.
const AlphabetText& LoadCountAlphabet(const ProgramFolder& folder, int index,
                                      AlphabetText* loaded) {
  if (index >= 0 && static_cast<std::size_t>(index) < folder.Alphabets().size()) {
    return folder.Alphabets()[static_cast<std::size_t>(index)];
  }
  *loaded = folder.Alphabet(index);
  return *loaded;
}

// Whether `alphabet` lists any character of the phrase as counted.
bool HoldsALetterOf(const AlphabetText& alphabet, const std::string& counted) {
  for (std::size_t pos = 0; pos < counted.size();) {
    if (ListsLetter(alphabet, NextCodePoint(counted, pos))) return true;
  }
  return false;
}

// The phrase check of the phrase as counted: folding may have dropped characters, and a
// phrase without a letter of the alphabet would sum to 0 under every numbering. The
// alphabet was `chosen` for the phrase's letters, so none has any of them.
PhraseCheck CheckCountedPhrase(const std::string& counted, const AlphabetText& alphabet,
                               bool chosen) {
  const std::size_t characters = CharacterCount(counted);
  if (characters == 0) return PhraseCheck::kEmpty;
  if (characters == 1) return PhraseCheck::kTooShort;
  if (!HoldsALetterOf(alphabet, counted)) {
    return chosen ? PhraseCheck::kNoLetter : PhraseCheck::kNoLetterOfAlphabet;
  }
  return PhraseCheck::kOk;
}

// The other words of `phrase` from the list `lists` gives the alphabet, or why they are left
// out, worked out as side work of the count: the search for the phrase's variants, then the
// count of each, take their progress steps on the host that runs them.
class OtherWordsWork final : public AsideWork {
 public:
  OtherWordsWork(WordLists& lists, const LetterTables& alphabets, int alphabet_index,
                 const ShortString& phrase, SearchDepth depth, const CountCodePage& code,
                 std::uint64_t seed)
      : lists_(lists),
        alphabets_(alphabets),
        alphabet_index_(alphabet_index),
        phrase_(phrase),
        depth_(depth),
        code_(code),
        seed_(seed) {}

  void Run(SearchHost& steps) override {
    const WordLists::Found found = lists_.For(alphabet_index_, alphabets_, code_);
    if (found.list == nullptr) {
      result.list = found.name;
      result.left_out = found.left_out;
      return;
    }
    bool stopped = false;
    const std::vector<PhraseMatch> matches =
        FindPhraseMatches(alphabets_, phrase_, depth_, &steps, &stopped);
    if (stopped) {
      result.stopped = true;
      return;
    }
    result = CountOtherWords(alphabets_, *found.list, found.name, phrase_, matches, code_, seed_,
                             &steps);
  }

  OtherWords result;

 private:
  WordLists& lists_;
  const LetterTables& alphabets_;
  int alphabet_index_;
  const ShortString& phrase_;
  SearchDepth depth_;
  const CountCodePage& code_;
  std::uint64_t seed_;
};

MessageBoxText OutcomeBoxOf(const CountReport& report, const MessageTable& messages) {
  MessageBoxText box =
      OutcomeBox(messages, report.outcome, report.counts.MatchCount, report.milliseconds,
                 report.page_path, report.page_written, report.page_downloaded);
  if (!report.left_out_text.empty()) box.text += "\n" + report.left_out_text;
  return box;
}

// The phrase as counted, split into the words the count reads and the runs of letters that
// `alphabet` does not list (a run goes on over the marks on its letters); `folded` says
// whether the phrase was folded for the alphabet.
struct LeftOutSplit {
  // `counted` without the words made only of left-out letters ("Nero" of "Nero Νερων" in
  // Greek), each with one blank; a word that keeps a counted letter stays whole.
  std::string kept;
  // Each run once, in the phrase's order.
  std::vector<std::string> runs;
};

LeftOutSplit SplitLeftOut(const std::string& counted, const AlphabetText& alphabet, bool folded) {
  LeftOutSplit split;
  std::vector<std::string> words;
  std::string run;
  const auto end_run = [&] {
    if (!run.empty() && std::find(split.runs.begin(), split.runs.end(), run) == split.runs.end()) {
      split.runs.push_back(run);
    }
    run.clear();
  };
  for (std::size_t word_start = 0; word_start <= counted.size();) {
    std::size_t word_end = counted.find(' ', word_start);
    if (word_end == std::string::npos) word_end = counted.size();
    const std::string_view word(counted.data() + word_start, word_end - word_start);
    bool left_out = false, counts = false;
    for (std::size_t pos = 0; pos < word.size();) {
      const std::size_t start = pos;
      const char32_t code = NextCodePoint(word, pos);
      // Folded, a final form counts as the letter it is written for.
      const bool listed =
          ListsLetter(alphabet, code) || (folded && ListsLetter(alphabet, LetterOfFinalForm(code)));
      if (listed) counts = true;
      if ((IsLetter(code) && !listed) || (!run.empty() && IsNonspacingMark(code))) {
        run.append(word.substr(start, pos - start));
        left_out = true;
      } else {
        end_run();
      }
    }
    end_run();
    if (!left_out || counts) words.emplace_back(word);
    word_start = word_end + 1;
  }
  for (std::size_t i = 0; i < words.size(); ++i) split.kept += (i == 0 ? "" : " ") + words[i];
  return split;
}

// The line that names the runs left out, the alphabet named in `language`.
std::string LeftOutText(const CountRequest& request, const std::vector<std::string>& runs,
                        int alphabet_index) {
  std::string letters;
  for (const std::string& run : runs) letters += (letters.empty() ? "" : ", ") + run;
  return FillIn(request.messages->mLeftOut,
                {letters, request.folder->AlphabetName(request.language, alphabet_index + 1)});
}

}  // namespace

CountReport RunCount(const CountRequest& request, CountHost& host) {
  assert(request.folder != nullptr);
  const MessageTable& messages = *request.messages;
  CountReport report;
  report.alphabet_index = request.alphabet_index;
  ShortString typed;
  report.phrase_check = CheckPhrase(request.phrase, &typed);
  if (report.phrase_check != PhraseCheck::kOk) {
    report.boxes.push_back(
        {CountBoxKind::kPhraseRefused, PhraseCheckBox(messages, report.phrase_check)});
    host.CountDone(report);
    return report;
  }
  host.CountBegins();

  if (request.alphabet_index == kChooseAlphabet) {
    report.alphabet_chosen = true;
    // Without any alphabet, the first file is the one looked for.
    const int best = BestCoveringAlphabetIndex(request.folder->Alphabets(), request.phrase,
                                               request.fold, request.preferred_alphabet);
    report.alphabet_index = std::max(best, 0);
  }
  report.alphabet_path = AlphabetPath(request.folder->directory(), report.alphabet_index + 1);
  AlphabetText loaded;
  const AlphabetText& alphabet = LoadCountAlphabet(*request.folder, report.alphabet_index, &loaded);
  if (alphabet.empty() || !AlphabetReadable(alphabet)) {
    report.stage = CountStage::kNoAlphabet;
    report.boxes.push_back({CountBoxKind::kNoAlphabet, AlphabetErrorBox(messages)});
    host.CountDone(report);
    return report;
  }

  const std::string counted = request.fold ? FoldPhrase(request.phrase, alphabet) : request.phrase;
  report.counted_phrase = request.fold ? ShownFold(request.phrase, alphabet) : request.phrase;
  std::size_t needed = 0;
  const std::optional<CountCodePage> code =
      CountCodePage::For({alphabet.upper, alphabet.lower, counted}, &needed);
  report.phrase_check = code ? CheckCountedPhrase(counted, alphabet, report.alphabet_chosen)
                             : PhraseCheck::kTooManyCharacters;
  if (report.phrase_check != PhraseCheck::kOk) {
    report.boxes.push_back(
        {CountBoxKind::kPhraseRefused, PhraseCheckBox(messages, report.phrase_check, needed)});
    host.CountDone(report);
    return report;
  }
  report.own_code_page = code->own();
  SearchSession session;
  session.tables.UpperAlphabet = code->Encode(alphabet.upper);
  session.tables.LowerAlphabet = code->Encode(alphabet.lower);
  const ShortString phrase = code->Encode(counted).substr(0, kShortStringMaxLength);
  // The engine passes over what the alphabet does not list, so the page and the search read
  // the phrase whole, as they always have; the report names what was passed over.
  const std::string shown = report.counted_phrase;
  LeftOutSplit split = SplitLeftOut(shown, alphabet, request.fold);
  if (!split.runs.empty()) {
    report.counted_phrase = std::move(split.kept);
    report.left_out = std::move(split.runs);
    report.left_out_text = LeftOutText(request, report.left_out, report.alphabet_index);
  }

  report.stage = CountStage::kCounted;
  if (request.page != nullptr) {
    report.page_path = request.page->Path();
    report.page_downloaded = request.page->Downloaded();
  }
  const PagePhrase heading{request.phrase, shown};
  // The time spent covers the whole count: the other words, the search and the page.
  const std::int64_t start = request.folder->NowMs();
  // Worked out before the search, as the page's sections carry them.
  std::vector<std::string> section_lines;
  if (request.other_words != nullptr) {
    OtherWordsWork work(*request.other_words, session.tables, report.alphabet_index, phrase,
                        host.CheckedDepth(), *code, request.figures.seed);
    host.RunAside(work);
    if (work.result.stopped) {
      // Stopped before the search began: nothing was found and no page was written.
      report.milliseconds = request.folder->NowMs() - start;
      report.outcome = CountOutcome::kStopped;
      report.boxes.push_back({CountBoxKind::kOutcome, OutcomeBoxOf(report, messages)});
      host.CountDone(report);
      return report;
    }
    report.other_words = std::move(work.result);
    if (report.other_words->left_out != WordsLeftOut::kNone) {
      report.other_words->message = OtherWordsLines(messages, *report.other_words, {}).front();
    }
    if (request.other_words_on_page) {
      section_lines = OtherWordsPageLines(messages, *report.other_words);
    }
  }
  const SearchedPage searched =
      SearchWithPage(session, host, phrase, request.engine, messages, request.page, *code, &heading,
                     request.other_words_on_page ? &section_lines : nullptr);
  report.page_status = searched.page_status;
  report.milliseconds = request.folder->NowMs() - start;
  report.counts = session.Counts();
  report.outcome = OutcomeOf(searched.result, session);
  report.page_written =
      request.page != nullptr && report.page_status.ok() && !searched.page_cut_short;

  if (report.page_status.code() == Status::Code::kCreateFailed) {
    report.boxes.push_back({CountBoxKind::kCreateFailed,
                            {CreateFailedText(messages, report.page_path), kCreateFailedCaption,
                             MessageIcon::kError}});
  }
  if (report.page_status.code() == Status::Code::kWriteFailed) {
    report.boxes.push_back(
        {CountBoxKind::kWriteFailed,
         {PageWriteErrorText(messages, report.page_status), "", MessageIcon::kError}});
  }
  report.boxes.push_back({CountBoxKind::kOutcome, OutcomeBoxOf(report, messages)});
  host.CountDone(report);

  if (request.figures.Asked() && report.outcome != CountOutcome::kStopped) {
    report.figures = WorkOutFigures(request.figures, session.tables, report.alphabet_index, phrase,
                                    report.counts, messages, host, *code);
    if (report.figures.stopped) {
      report.outcome = CountOutcome::kStopped;
      report.boxes.back().box = OutcomeBoxOf(report, messages);
    }
  }
  return report;
}

std::string PageWriteErrorText(const MessageTable& messages, const Status& status) {
  return FillIn(messages.mPageWriteFailed, {status.path(), status.reason()});
}

}  // namespace quarvex
