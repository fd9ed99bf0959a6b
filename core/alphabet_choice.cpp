// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/alphabet_choice.h"

#include <array>
#include <compare>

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

// How much of a phrase an alphabet holds: the characters it counts (after folding, when the
// count folds), then, among alphabets that count as many, those it holds as typed, so that
// Ñ goes to the alphabet that has Ñ before one that counts it as N.
struct Coverage {
  std::size_t counted = 0;
  std::size_t as_written = 0;

  auto operator<=>(const Coverage&) const = default;
};

// The number of characters of UTF-8 `text` (with repeats) that `alphabet` lists.
std::size_t ListedCharacters(const AlphabetText& alphabet, std::string_view text) {
  std::size_t listed = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    listed += ListsLetter(alphabet, NextCodePoint(text, pos)) ? 1 : 0;
  }
  return listed;
}

// The number of characters of the phrase as typed that `alphabet` lists as they are written.
// A final form is the spelling of its letter, not a fold of it: Hebrew ם is held as written
// by an alphabet of מ as much as by the numerals' own ם.
std::size_t WrittenCharacters(const AlphabetText& alphabet, std::string_view phrase) {
  std::size_t listed = 0;
  for (std::size_t pos = 0; pos < phrase.size();) {
    const char32_t code = NextCodePoint(phrase, pos);
    listed += ListsLetter(alphabet, code) || ListsLetter(alphabet, LetterOfFinalForm(code)) ? 1 : 0;
  }
  return listed;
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
  Coverage best;
  for (std::size_t index = 0; index < alphabets.size(); ++index) {
    const AlphabetText& alphabet = alphabets[index];
    if (alphabet.empty() || !AlphabetReadable(alphabet)) continue;
    Coverage coverage;
    coverage.counted =
        ListedCharacters(alphabet, fold ? FoldPhrase(phrase, alphabet) : std::string(phrase));
    coverage.as_written = fold ? WrittenCharacters(alphabet, phrase) : coverage.counted;
    if (best_index < 0 || best < coverage ||
        (coverage == best && static_cast<int>(index) == preferred_index)) {
      best = coverage;
      best_index = static_cast<int>(index);
    }
  }
  return best_index;
}

int PreferredAlphabetIndex(const std::string& directory, const std::string& language) {
  return PreselectedAlphabetIndex(directory, AlphabetDisplayNames(directory, language), language);
}

}  // namespace quarvex
