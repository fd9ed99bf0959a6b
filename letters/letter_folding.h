// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvex {

// One pair of an alphabet file's own: FROM counts as TO when the alphabet lists TO and
// not FROM.
struct CountsAsPair {
  char32_t from;
  char32_t to;
};

// An alphabet as its file gives it, kept as UTF-8 until a count chooses its table.
struct AlphabetText {
  std::string upper;  // capital letters, in alphabet order, at most kMaxAlphabetLetters
  std::string lower;  // small letters in the same order
  std::vector<CountsAsPair> counts_as;

  bool empty() const { return upper.empty() && lower.empty(); }
};

// The most letters an alphabet string keeps; later ones are cut, as the engine's 8-bit
// strings are cut at 255 bytes.
inline constexpr std::size_t kMaxAlphabetLetters = 255;

// The pairs of a `counts_as` value: space-separated words `FROM=TO` of one character
// each (UTF-8). A word of any other form is passed over.
std::vector<CountsAsPair> ParseCountsAs(std::string_view text);

// Whether `code` is one of the alphabet's capitals or small letters (a well-formed
// character of `upper` or `lower`). Reads the text in place: nothing is built.
bool ListsLetter(const AlphabetText& alphabet, char32_t code);

// The phrase as the alphabet counts it. A character the alphabet lists stays. Any other
// counts as the first listed of: its canonical decomposition's base, step by step (é as
// e, ᾶ as α, أ as ا), each with the final forms (ς as σ, ך ם ן ף ץ as כ מ נ פ צ) and the
// alphabet's own pairs; a nonspacing mark that is not listed is dropped; anything else
// stays as typed. Case is kept. Bytes that are not UTF-8 are kept as they are.
std::string FoldPhrase(std::string_view phrase, const AlphabetText& alphabet);

// The letter a final form is written for (ς gives σ, ך ם ן ף ץ give כ מ נ פ צ): a spelling
// rule, not a fold; `code` itself for any other character.
char32_t LetterOfFinalForm(char32_t code);

// The phrase as FoldPhrase counts it, written for its readers: a final form stays a final
// form (ς, ך ם ן ף ץ are spelling, not accents), though it counts as its ordinary letter.
// Equal to `phrase` exactly when folding changed no letter but final forms.
std::string ShownFold(std::string_view phrase, const AlphabetText& alphabet);

// The number of characters (code points) of UTF-8 `text`; a stray byte counts as one.
std::size_t CharacterCount(std::string_view text);

}  // namespace quarvex
