#include "app/core/alphabet_choice.h"

#include <array>

#include "app/core/alphabet_files.h"
#include "platform/program_directory.h"

namespace quarvex {

int BestCoveringAlphabetIndex(const std::string& directory, const ShortString& phrase) {
  int best_index = -1;
  int best_covered = -1;
  for (int number = 1; number <= kMaxAlphabetFiles; ++number) {
    if (!RegularFileExists(AlphabetPath(directory, number))) break;
    LetterTables tables;
    LoadAlphabet(tables, directory, number - 1);
    if (tables.UpperAlphabet.empty() && tables.LowerAlphabet.empty()) continue;
    std::array<bool, 256> letter{};
    for (const std::string* letters : {&tables.UpperAlphabet, &tables.LowerAlphabet}) {
      for (const char c : *letters) letter[static_cast<unsigned char>(c)] = true;
    }
    int covered = 0;
    for (const char c : phrase) covered += letter[static_cast<unsigned char>(c)] ? 1 : 0;
    // Strictly more: a tie keeps the lower number.
    if (covered > best_covered) {
      best_covered = covered;
      best_index = number - 1;
    }
  }
  return best_index;
}

}  // namespace quarvex
