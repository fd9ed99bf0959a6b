// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quarvex {

// A character and the first character of its canonical decomposition.
struct CanonicalFirst {
  char32_t code;
  char32_t first;
};

// A range of code points, both ends included.
struct CodeRange {
  char32_t first;
  char32_t last;
};

// The first character of the canonical decomposition of `code` (one step: é gives e,
// ᾷ gives ᾶ); `code` itself when Unicode gives it none. Hangul syllables are left alone.
char32_t CanonicalBase(char32_t code);

// Whether `code` is a nonspacing mark (general category Mn): an accent, a breathing,
// a Hebrew point or an Arabic vowel sign typed as a character of its own.
bool IsNonspacingMark(char32_t code);

// Whether `code` is a letter (general category Lu, Ll, Lt, Lm or Lo) in any script.
bool IsLetter(char32_t code);

// The simple uppercase mapping of `code` (σ and ς give Σ, é gives É); `code` itself when
// it has none.
char32_t SimpleUpper(char32_t code);

// The simple lowercase mapping of `code` (Σ gives σ, É gives é); `code` itself when it has
// none.
char32_t SimpleLower(char32_t code);

// UTF-8 `text` with every character mapped by SimpleUpper: the program's one upper-case
// rule, for names, keys and words in any script, compared or stored without regard to
// case. One character gives one (ß stays ß), so a text keeps its length in characters.
// Bytes that are not UTF-8 are kept.
std::string UnicodeUpper(std::string_view text);

}  // namespace quarvex
