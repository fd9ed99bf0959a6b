#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/baseline.h"
#include "core/count_figures.h"
#include "core/word_draw.h"
#include "core/word_list.h"
#include "engine/search_depth.h"
#include "engine/total_sweep.h"
#include "engine/variant_search.h"

namespace quarvex {

// The --alphabet value that lets the count choose the alphabet by the phrase's letters.
inline constexpr const char* kAutoAlphabet = "auto";

// The options of one quarvex-cli run, as parsed.
struct CliOptions {
  std::string phrase;
  std::optional<std::string> depth;     // one of DepthNames
  std::optional<std::string> alphabet;  // a file number, or "auto"
  std::optional<std::string> language;
  std::optional<std::string> dir;
  std::optional<std::string> output;
  std::string engine = "fast";  // one of EngineNames
  bool json = false;
  std::optional<std::string> sweep;
  std::optional<std::int64_t> baseline;
  std::uint64_t seed = kDefaultBaselineSeed;
  std::optional<std::string> batch;
  // --words: empty for the list the alphabet names, else the user's own list.
  std::optional<std::string> words;
  std::int64_t word_phrases = kDefaultWordPhrases;
};

// The program folder of the run: --dir, else the executable's folder, ending in a
// separator. Returns false with `error` set when --dir names no folder.
bool SettleDirectory(const CliOptions& options, std::string* directory, std::string* error);

// Reads one variable of the environment; null when it is not set.
using EnvironmentReader = std::function<const char*(const char* name)>;

// The interface language of the run: --language (which must name a language file); else
// the stored language when its file exists; else the language of the environment's
// locale (LC_ALL, LC_MESSAGES, LANG) when its file exists; else ENGLISH when its file
// exists; else none (the built-in texts).
// Returns false with `error` set when --language names no file.
bool SettleLanguage(const CliOptions& options, const std::string& directory,
                    const EnvironmentReader& environment, std::string* language,
                    std::string* error);

// The depth of the run: --depth, else the stored depth, else normal.
SearchDepth SettleDepth(const CliOptions& options, const std::string& directory);

// The list entry of the alphabet to count with: --alphabet N; otherwise (--alphabet auto
// or no --alphabet) kChooseAlphabet, the alphabet chosen by the phrase's letters.
int SettleAlphabet(const CliOptions& options);

// The word lists of the run when --words asks for them: the user's own list (read and
// checked here) or the alphabets' lists in `directory`; null without --words. Returns
// false with `error` set when the user's list cannot be read, is not UTF-8 or has no word.
bool SettleWordLists(const CliOptions& options, const std::string& directory,
                     std::unique_ptr<WordLists>* lists, std::string* error);

// The figures --sweep, --baseline, --words and --seed ask for (the range already checked
// by the option's validator), the words from `word_lists` (may be null without --words).
FiguresRequest FiguresOf(const CliOptions& options, WordLists* word_lists);

// The searcher --engine names, already checked by the option's validator.
SearchEngine EngineOf(const CliOptions& options);

}  // namespace quarvex
