// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/alphabet_files.h"

#include <algorithm>

#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "platform/program_directory.h"
#include "platform/text_decoding.h"
#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {

// Reads the numbered alphabet files of a folder (1.abc, 2.abc and so on) and finds alphabets by
// name or by interface language. File numbers start at 1 and list indices at 0, so an index is the
// number less one. The functions that walk a folder stop at the first missing file rather than
// skip it, which keeps that relation true. Letters are loaded in two forms, as 8-bit LetterTables
// or as UTF-8 AlphabetText. Paths are joined without a separator, so `directory` must already end
// in one.
std::string AlphabetPath(const std::string& directory, int number) {
  return directory + std::to_string(number) + ".abc";
}

std::vector<std::string> AlphabetDisplayNames(const std::string& directory,
                                              const std::string& language) {
  std::vector<std::string> names;
  if (language.empty()) return names;
  for (int number = 1; number <= kMaxAlphabetFiles; ++number) {
    const std::string path = AlphabetPath(directory, number);
    if (!RegularFileExists(path)) break;
    std::string name = ReadIniString(path, language, "language", "");
    // A file without a name in this language ends the list, even if later files have one. Skipping
    // it would shift the later names away from their file numbers.
    if (name.empty()) break;
    names.push_back(std::move(name));
  }
  return names;
}

std::string AlphabetDisplayName(const std::string& directory, const std::string& language,
                                int number) {
  return AlphabetDisplayNameOf(IniReader(AlphabetPath(directory, number)), language, number);
}

std::string AlphabetDisplayNameOf(const IniReader& reader, const std::string& language,
                                  int number) {
  // The name in the asked language comes first, then the English one; with neither, the file name
  // is shown, such as "7.abc".
  for (const std::string& section : {language, std::string("ENGLISH")}) {
    if (section.empty()) continue;
    std::string name = reader.Read(section, "language", "");
    if (!name.empty()) return name;
  }
  return std::to_string(number) + ".abc";
}

// `index` counts from 0, so index 0 reads 1.abc. A missing key leaves that alphabet empty.
void LoadAlphabet(LetterTables& tables, const std::string& directory, int index) {
  const IniReader reader(AlphabetPath(directory, index + 1));
  tables.UpperAlphabet = ToShortString(reader.Read("General", "big_abc", ""));
  tables.LowerAlphabet = ToShortString(reader.Read("General", "small_abc", ""));
}

std::vector<LetterTables> LoadAlphabetFiles(const std::string& directory) {
  std::vector<LetterTables> alphabets;
  for (int number = 1; number <= kMaxAlphabetFiles; ++number) {
    // With 1.abc, 2.abc and 4.abc present, two alphabets are loaded. A file without letters still
    // takes its place, so callers have to pass over empty ones themselves.
    if (!RegularFileExists(AlphabetPath(directory, number))) break;
    LoadAlphabet(alphabets.emplace_back(), directory, number - 1);
  }
  return alphabets;
}

AlphabetText LoadAlphabetText(const std::string& directory, int index) {
  return AlphabetTextOf(IniReader(AlphabetPath(directory, index + 1)));
}

AlphabetText AlphabetTextOf(const IniReader& reader) {
  AlphabetText alphabet;
  // Each alphabet is cut at kMaxAlphabetLetters, however long the file's line is.
  alphabet.upper = CutCharacters(reader.Read("General", "big_abc", ""), kMaxAlphabetLetters);
  alphabet.lower = CutCharacters(reader.Read("General", "small_abc", ""), kMaxAlphabetLetters);
  alphabet.counts_as = ParseCountsAs(reader.Read("General", "counts_as", ""));
  return alphabet;
}

std::vector<AlphabetText> LoadAlphabetTexts(const std::string& directory) {
  std::vector<AlphabetText> alphabets;
  for (int number = 1; number <= kMaxAlphabetFiles; ++number) {
    if (!RegularFileExists(AlphabetPath(directory, number))) break;
    alphabets.push_back(LoadAlphabetText(directory, number - 1));
  }
  return alphabets;
}

// One bad character in either case makes the whole alphabet unreadable. An empty alphabet passes,
// so callers that need letters must test for that as well.
bool AlphabetReadable(const AlphabetText& alphabet) {
  for (const std::string* letters : {&alphabet.upper, &alphabet.lower}) {
    for (std::size_t pos = 0; pos < letters->size();) {
      // Printable ASCII, the whole of many alphabets, is read without decoding.
      if (const auto byte = static_cast<unsigned char>((*letters)[pos]);
          byte >= 0x20 && byte < 0x80) {
        ++pos;
        continue;
      }
      // NextCodePoint moves `pos` on, which is why the loop has no step of its own. Control
      // characters arrive here too, as the shortcut above starts at 0x20, and are refused below.
      const char32_t code = NextCodePoint(*letters, pos);
      if (code == kInvalidUtf8 || code == kReplacementCharacter || code < 0x20) return false;
    }
  }
  return true;
}

std::vector<AlphabetListing> ListAlphabets(const std::vector<IniReader>& files) {
  std::vector<AlphabetListing> listings;
  for (std::size_t i = 0; i < files.size(); ++i) {
    const AlphabetText alphabet = AlphabetTextOf(files[i]);
    AlphabetListing& listing = listings.emplace_back();
    // The number comes from the position, so `files` must hold the readers in file order, starting
    // with 1.abc.
    listing.number = static_cast<int>(i) + 1;
    listing.names = files[i].ReadAll("language");
    std::erase(listing.names, std::string());
    listing.upper_letters = CharacterCount(alphabet.upper);
    listing.lower_letters = CharacterCount(alphabet.lower);
  }
  return listings;
}

// Matches a name from any of a file's "language" entries, whatever the case. When two files share
// a name the lower number wins; -1 means no match.
int AlphabetIndexNamed(const std::vector<IniReader>& files, const std::string& name) {
  const std::string wanted = UnicodeUpper(name);
  for (std::size_t i = 0; i < files.size(); ++i) {
    for (const std::string& shown : files[i].ReadAll("language")) {
      // Empty entries are skipped, so an empty `name` finds nothing instead of the first file with
      // a blank entry.
      if (!shown.empty() && UnicodeUpper(shown) == wanted) return static_cast<int>(i);
    }
  }
  return -1;
}

int PreselectedAlphabetIndex(const std::vector<std::string>& names, const std::string& language) {
  std::string wanted;
  if (language == "ENGLISH") wanted = "English";
  if (language == "RUSSIAN") wanted = "Русский";
  // Other languages have no fixed name here; the overload below goes by what the files declare for
  // them.
  if (wanted.empty()) return -1;
  const std::string folded = UnicodeUpper(wanted);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (UnicodeUpper(names[i]) == folded) return static_cast<int>(i);
  }
  return -1;
}

int PreselectedAlphabetIndex(const std::string& directory, const std::vector<std::string>& names,
                             const std::string& language) {
  // The two first languages keep their rule by name, whatever a file declares.
  if (language == "ENGLISH" || language == "RUSSIAN") {
    return PreselectedAlphabetIndex(names, language);
  }
  if (language.empty()) return -1;
  // `names` sets how many files are looked at, and its position i stands for file i + 1, so it
  // must be in file order, as AlphabetDisplayNames returns it.
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string declared = ReadIniString(AlphabetPath(directory, static_cast<int>(i) + 1),
                                               "General", kInterfaceLanguageKey, "");
    if (DeclaresLanguage(declared, language)) return static_cast<int>(i);
  }
  return -1;
}

// Splits `declared` at spaces, tabs and commas and compares whole words. Just the declared word is
// upper-cased, so `language` must come in capitals: "German, french" declares "FRENCH" but not
// "french".
bool DeclaresLanguage(const std::string& declared, const std::string& language) {
  std::size_t start = 0;
  while (start < declared.size()) {
    // After the last word find_first_of returns npos, and min turns that into the text's length.
    // Without it, end + 1 would wrap to 0 and the loop would start over.
    const std::size_t end = std::min(declared.find_first_of(" \t,", start), declared.size());
    // Two separators in a row, as in ", ", give an empty word, which is passed over.
    if (end > start && UnicodeUpper(declared.substr(start, end - start)) == language) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace quarvex
