#include "core/alphabet_files.h"

#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "platform/program_directory.h"

namespace quarvex {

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
    if (name.empty()) break;
    names.push_back(std::move(name));
  }
  return names;
}

void LoadAlphabet(LetterTables& tables, const std::string& directory, int index) {
  const IniReader reader(AlphabetPath(directory, index + 1));
  tables.UpperAlphabet = ToShortString(reader.Read("General", "big_abc", ""));
  tables.LowerAlphabet = ToShortString(reader.Read("General", "small_abc", ""));
}

std::vector<LetterTables> LoadAlphabetFiles(const std::string& directory) {
  std::vector<LetterTables> alphabets;
  for (int number = 1; number <= kMaxAlphabetFiles; ++number) {
    if (!RegularFileExists(AlphabetPath(directory, number))) break;
    LoadAlphabet(alphabets.emplace_back(), directory, number - 1);
  }
  return alphabets;
}

int PreselectedAlphabetIndex(const std::vector<std::string>& names, const std::string& language) {
  std::string wanted;
  if (language == "ENGLISH") wanted = "English";
  if (language == "RUSSIAN") wanted = "Русский";
  if (wanted.empty()) return -1;
  const std::string folded = ToUpperText(wanted);
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (ToUpperText(names[i]) == folded) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace quarvex
