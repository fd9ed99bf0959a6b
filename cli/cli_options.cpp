// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_options.h"

#include <filesystem>

#include "core/alphabet_files.h"
#include "core/count_names.h"
#include "core/count_run.h"
#include "core/skeptic_figures.h"
#include "language/locale_language.h"
#include "language/message_table.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/program_directory.h"
#include "platform/unicode_marks.h"

namespace quarvex {
// Turns the parsed options into the values a count runs with: folder, language, depth, alphabet,
// word lists, figures and engine. The steps that can refuse return false and leave a complete
// message in `error`, which the caller prints; the others fall back to a default. The folder has
// to be settled first, because the language file is looked for in it and the ProgramFolder passed
// to the later steps is built from it. The word list steps share one helper and differ only in the
// option they read.
bool SettleDirectory(const CliOptions& options, std::string* directory, std::string* error) {
  if (!options.dir) {
    *directory = ProgramDirectory();
    return true;
  }
  std::error_code code;
  if (!std::filesystem::is_directory(*options.dir, code)) {
    *error = "quarvex-cli: folder not found: " + *options.dir;
    return false;
  }
  *directory = std::filesystem::absolute(*options.dir).string();
  // The slash is added only when missing, so "/data" and "/data/" both become "/data/".
  if (!directory->ends_with('/')) *directory += '/';
  return true;
}

bool SettleLanguage(const CliOptions& options, const std::string& directory,
                    const EnvironmentReader& environment, std::string* language,
                    std::string* error) {
  // The name is upper-cased before the lookup, so "english" finds ENGLISH. A language asked for by
  // name is refused when its file is missing, with no fallback to the locale or to ENGLISH.
  if (options.language) {
    *language = UnicodeUpper(*options.language);
    const std::string path = LanguageFilePath(directory, *language);
    if (path.empty() || !RegularFileExists(path)) {
      *error = "quarvex-cli: no language file for \"" + *options.language + "\" in " + directory;
      return false;
    }
    return true;
  }
  const auto has_file = [&](const std::string& name) {
    const std::string path = LanguageFilePath(directory, name);
    return !path.empty() && RegularFileExists(path);
  };
  const std::string locale_language = LanguageOfLocale(
      MessagesLocale(environment("LC_ALL"), environment("LC_MESSAGES"), environment("LANG")));
  // The order is the preference: the locale's language wins when its file exists, and ENGLISH is
  // tried only after it.
  for (const std::string& candidate : {locale_language, std::string("ENGLISH")}) {
    if (has_file(candidate)) {
      *language = candidate;
      return true;
    }
  }
  // An empty name still counts as success: the run goes on with the built-in texts.
  language->clear();
  return true;
}

SearchDepth SettleDepth(const CliOptions& options) {
  if (options.depth) return DepthNamed(*options.depth).value_or(SearchDepth::kNormal);
  return SearchDepth::kNormal;
}

const std::vector<std::string>& MarksNames() {
  static const std::vector<std::string> names = {"fold", "keep"};
  return names;
}

bool SettleAlphabet(const CliOptions& options, const ProgramFolder& folder, int* index,
                    std::string* error) {
  *index = kChooseAlphabet;
  if (!options.alphabet || *options.alphabet == kAutoAlphabet) return true;
  const std::string& value = *options.alphabet;
  // A value of digits alone is taken as a file number, not looked up as a name; "3" gives index 2.
  if (!value.empty() && value.find_first_not_of("0123456789") == std::string::npos) {
    *index = std::stoi(value) - 1;  // the option's check keeps it within 1..100
    return true;
  }
  const std::string& directory = folder.directory();
  *index = AlphabetIndexNamed(folder.AlphabetFiles(), value);
  // A whole name wins before starts are compared, so a name that also begins a longer one is not
  // ambiguous.
  if (*index >= 0) return true;
  // Not a whole name: the start of one alphabet's names will do ("Arabic" for "Arabic (abjad)").
  const std::string wanted = UnicodeUpper(value);
  std::vector<std::string> meant;
  for (const AlphabetListing& listing : ListAlphabets(folder.AlphabetFiles())) {
    // Every name starts with an empty text, so without this stop an empty value would match every
    // alphabet that has a name.
    if (wanted.empty()) break;
    for (const std::string& name : listing.names) {
      if (UnicodeUpper(name).starts_with(wanted)) {
        *index = listing.number - 1;
        meant.push_back(name + " (" + std::to_string(listing.number) + ")");
        // One match per alphabet is enough; going on would list the same file twice when its names
        // in two languages start alike.
        break;
      }
    }
  }
  // With a single match, `index` already holds it; with several it holds the last one, so it is
  // reset before the refusal.
  if (meant.size() == 1) return true;
  if (meant.empty()) {
    *error = "quarvex-cli: --alphabet: no alphabet named \"" + value + "\" in " + directory +
             "; --list-alphabets shows them";
  } else {
    *error = "quarvex-cli: --alphabet: \"" + value + "\" could mean ";
    // Two matches read "A (1) or B (2)", three read "A (1), B (2) or C (3)".
    for (std::size_t i = 0; i < meant.size(); ++i) {
      *error += (i == 0 ? "" : i + 1 == meant.size() ? " or " : ", ") + meant[i];
    }
    *error += "; give more of the name";
  }
  *index = kChooseAlphabet;
  return false;
}

namespace {

// The lists an option names: none without it, the alphabets' lists for an empty value, else
// the user's own list, read and checked.
bool SettleListsOf(const std::optional<std::string>& option, ProgramFolder& folder,
                   SettledWordLists* lists, std::string* error) {
  *lists = {};
  if (!option) return true;
  if (option->empty()) {
    // `own` stays null here: the lists belong to the folder and are only pointed to.
    lists->lists = &folder.Words();
    return true;
  }
  const std::string& path = *option;
  std::string bytes;
  std::error_code code;
  if (std::filesystem::is_directory(path, code) || ReadWholeFile(path, bytes) != 0) {
    *error = "quarvex-cli: cannot read the word list " + path;
    return false;
  }
  // The check needs the bytes before they are moved into the list below.
  const WordListCheck check = CheckWordList(bytes);
  switch (check.fault) {
    case WordListFault::kNotUtf8:
      *error = "quarvex-cli: the word list " + path + " is not UTF-8 text: line " +
               std::to_string(check.line);
      return false;
    case WordListFault::kNoWords:
      *error = "quarvex-cli: the word list " + path + " holds no word (one word a line)";
      return false;
    case WordListFault::kNone:
      break;
  }
  lists->own = std::make_unique<WordLists>(path, std::move(bytes));
  // The list lives on the heap, so this pointer stays valid when the struct itself is moved.
  lists->lists = lists->own.get();
  return true;
}

}  // namespace

bool SettleWordLists(const CliOptions& options, ProgramFolder& folder, SettledWordLists* lists,
                     std::string* error) {
  return SettleListsOf(options.words, folder, lists, error);
}

bool SettleOtherWordLists(const CliOptions& options, ProgramFolder& folder, SettledWordLists* lists,
                          std::string* error) {
  return SettleListsOf(options.other_words, folder, lists, error);
}

FiguresRequest FiguresOf(const CliOptions& options, WordLists* word_lists) {
  FiguresRequest figures;
  figures.baseline = options.baseline;
  figures.seed = options.seed;
  // --word-phrases has no effect by itself: its number is passed on only together with --words.
  if (options.words) {
    figures.words = options.word_phrases;
    figures.word_lists = word_lists;
  }
  TotalRange range;
  if (options.sweep && ParseSweepRange(*options.sweep, &range)) figures.sweep = range;
  return figures;
}

SearchEngine EngineOf(const CliOptions& options) {
  return EngineNamed(options.engine).value_or(SearchEngine::kFast);
}

}  // namespace quarvex
