// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/alphabet_choice.h"

#include <array>

#include "core/alphabet_files.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

// Whether an alphabet that covers `covered` of the phrase beats the best so far: strictly
// more, or as many when it is the preferred one. Alphabets come in list order, so a tie
// otherwise keeps the lower number.
bool Beats(std::size_t covered, int index, int best_index, std::size_t best_covered,
           int preferred_index) {
  if (best_index < 0 || covered > best_covered) return true;
  return covered == best_covered && index == preferred_index;
}

}  // namespace

int BestCoveringAlphabetIndex(const std::string& directory, const ShortString& phrase,
                              int preferred_index) {
  return BestCoveringAlphabetIndex(LoadAlphabetFiles(directory), phrase, preferred_index);
}

int BestCoveringAlphabetIndex(const std::vector<LetterTables>& alphabets, const ShortString& phrase,
                              int preferred_index) {
  int best_index = -1;
  std::size_t best_covered = 0;
  for (std::size_t index = 0; index < alphabets.size(); ++index) {
    const LetterTables& tables = alphabets[index];
    if (tables.UpperAlphabet.empty() && tables.LowerAlphabet.empty()) continue;
    std::array<bool, 256> letter{};
    for (const std::string* letters : {&tables.UpperAlphabet, &tables.LowerAlphabet}) {
      for (const char c : *letters) letter[static_cast<unsigned char>(c)] = true;
    }
    std::size_t covered = 0;
    for (const char c : phrase) covered += letter[static_cast<unsigned char>(c)] ? 1 : 0;
    if (Beats(covered, static_cast<int>(index), best_index, best_covered, preferred_index)) {
      best_covered = covered;
      best_index = static_cast<int>(index);
    }
  }
  return best_index;
}

int BestCoveringAlphabetIndex(const std::vector<AlphabetText>& alphabets, std::string_view phrase,
                              bool fold, int preferred_index) {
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
    if (Beats(covered, static_cast<int>(index), best_index, best_covered, preferred_index)) {
      best_covered = covered;
      best_index = static_cast<int>(index);
    }
  }
  return best_index;
}

int PreferredAlphabetIndex(const std::string& directory, const std::string& language) {
  return PreselectedAlphabetIndex(directory, AlphabetDisplayNames(directory, language), language);
}

}  // namespace quarvex
