// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/baseline.h"
#include "core/count_figures.h"
#include "core/program_folder.h"
#include "core/word_draw.h"
#include "core/word_list.h"
#include "engine/search_depth.h"
#include "engine/total_sweep.h"
#include "engine/variant_search.h"
#include "platform/writable_folders.h"

namespace quarvex {

// The --alphabet value that lets the count choose the alphabet by the phrase's letters.
inline constexpr const char* kAutoAlphabet = "auto";

// The options of one quarvex-cli run, as parsed.
struct CliOptions {
  std::string phrase;
  std::optional<std::string> depth;     // one of DepthNames
  std::optional<std::string> alphabet;  // a file number, "auto", or a display name
  std::optional<std::string> language;
  std::optional<std::string> dir;
  std::optional<std::string> output;
  std::string engine = "fast";  // one of EngineNames
  bool json = false;
  std::optional<std::string> sweep;
  std::optional<std::int64_t> baseline;
  std::uint64_t seed = kDefaultBaselineSeed;
  std::optional<std::string> batch;
  std::string marks = "fold";  // one of MarksNames
  bool list_alphabets = false;
  // --words: empty for the list the alphabet names, else the user's own list.
  std::optional<std::string> words;
  std::int64_t word_phrases = kDefaultWordPhrases;
  // --classic: the phrase under the classic ciphers of its script as well.
  bool classic = false;
  // --other-words: empty for the list the alphabet names, else the user's own list.
  std::optional<std::string> other_words;
};

// The --marks values: fold (the default) and keep.
const std::vector<std::string>& MarksNames();

// The program folder of the run: --dir, else the executable's folder, ending in a
// separator. Returns false with `error` set when --dir names no folder.
bool SettleDirectory(const CliOptions& options, std::string* directory, std::string* error);

// The interface language of the run: --language (which must name a language file in
// `directory`); else the language of the environment's locale (LC_ALL, LC_MESSAGES, LANG)
// when its file exists; else ENGLISH when its file exists; else none (the built-in texts).
// The window's stored language plays no part: a script's run does not change with what was
// last picked in the window. Returns false with `error` set when --language names no file.
bool SettleLanguage(const CliOptions& options, const std::string& directory,
                    const EnvironmentReader& environment, std::string* language,
                    std::string* error);

// The depth of the run: --depth, else normal (never the depth stored by the window).
SearchDepth SettleDepth(const CliOptions& options);

// The list entry of the alphabet to count with: --alphabet N; --alphabet NAME, the file
// with that display name in any language (without regard to case), else the one file with
// a display name that starts with NAME; otherwise (--alphabet auto or no --alphabet)
// kChooseAlphabet, the alphabet chosen by the phrase's letters. Returns false with `error`
// set when no file of `folder` has that name, or when the start fits several files.
bool SettleAlphabet(const CliOptions& options, const ProgramFolder& folder, int* index,
                    std::string* error);

// The word lists an option settled: the folder's own, or the user's list held here.
struct SettledWordLists {
  std::unique_ptr<WordLists> own;  // the user's list; null for the folder's or none
  WordLists* lists = nullptr;      // null when the option was not given
};

// The word lists of the run when --words asks for them: the user's own list (read and
// checked here) or the alphabets' lists of `folder` (which must outlive them); none without
// --words. Returns false with `error` set when the user's list cannot be read, is not UTF-8
// or has no word.
bool SettleWordLists(const CliOptions& options, ProgramFolder& folder, SettledWordLists* lists,
                     std::string* error);

// The word lists of --other-words, as SettleWordLists settles those of --words.
bool SettleOtherWordLists(const CliOptions& options, ProgramFolder& folder, SettledWordLists* lists,
                          std::string* error);

// The figures --sweep, --baseline, --words and --seed ask for (the range already checked
// by the option's validator), the words from `word_lists` (may be null without --words).
FiguresRequest FiguresOf(const CliOptions& options, WordLists* word_lists);

// The searcher --engine names, already checked by the option's validator.
SearchEngine EngineOf(const CliOptions& options);

}  // namespace quarvex
