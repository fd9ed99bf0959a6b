#include "core/alphabet_choice.h"

#include <array>

#include "core/alphabet_files.h"
#include "platform/utf8.h"

namespace quarvex {

int BestCoveringAlphabetIndex(const std::string& directory, const ShortString& phrase) {
  return BestCoveringAlphabetIndex(LoadAlphabetFiles(directory), phrase);
}

int BestCoveringAlphabetIndex(const std::vector<LetterTables>& alphabets,
                              const ShortString& phrase) {
  int best_index = -1;
  int best_covered = -1;
  for (std::size_t index = 0; index < alphabets.size(); ++index) {
    const LetterTables& tables = alphabets[index];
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
      best_index = static_cast<int>(index);
    }
  }
  return best_index;
}

int BestCoveringAlphabetIndex(const std::vector<AlphabetText>& alphabets, std::string_view phrase,
                              bool fold) {
  int best_index = -1;
  std::size_t best_covered = 0;
  for (std::size_t index = 0; index < alphabets.size(); ++index) {
    const AlphabetText& alphabet = alphabets[index];
    if (alphabet.empty() || !AlphabetReadable(alphabet)) continue;
    const std::string counted = fold ? FoldPhrase(phrase, alphabet) : std::string(phrase);
    std::size_t covered = 0;
    for (std::size_t pos = 0; pos < counted.size();) {
      covered += ListsLetter(alphabet, NextCodePoint(counted, pos)) ? 1 : 0;
    }
    // Strictly more: a tie keeps the lower number.
    if (best_index < 0 || covered > best_covered) {
      best_covered = covered;
      best_index = static_cast<int>(index);
    }
  }
  return best_index;
}

}  // namespace quarvex
