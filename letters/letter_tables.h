// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>

#include "platform/code_page.h"

namespace quarvex {

// The alphabet tables the engine works on. All text is 8-bit (windows-1251).
struct LetterTables {
  // Capital letters of the selected alphabet, in alphabet order.
  ShortString UpperAlphabet;
  // Small letters in the same order: position i of both is the same letter.
  ShortString LowerAlphabet;
  // The letter sequence in force for the string variant being searched.
  ShortString ActiveAlphabet;
  // Character code -> 1-based position of its first occurrence in ActiveAlphabet, 0 if none.
  std::array<std::uint8_t, 256> LetterRank{};
};

// Character code -> character code, for turning a phrase into one case.
using CaseMap = std::array<unsigned char, 256>;

// Small letters -> capitals: a character of LowerAlphabet maps to the character at the
// same position of UpperAlphabet (a repeated one by its first position); any other
// character, or one whose position lies beyond the end of UpperAlphabet, to itself.
// Made from the alphabets as they stand at the call; nothing is kept in `tables`.
CaseMap UpperCaseMap(const LetterTables& tables);

// Capitals -> small letters: UpperCaseMap with the two alphabets' roles swapped.
CaseMap LowerCaseMap(const LetterTables& tables);

// 1-based position of the first occurrence of `c` in ActiveAlphabet; 0 when absent.
std::uint8_t LetterPosition(const LetterTables& tables, unsigned char c);

// Rebuilds LetterRank from ActiveAlphabet.
void BuildLetterRank(LetterTables& tables);

// Installs `alphabet` (cut to 255 bytes) as ActiveAlphabet and rebuilds LetterRank.
void SetActiveAlphabet(LetterTables& tables, const ShortString& alphabet);

// Installs `alphabet` (cut to 255 bytes) as ActiveAlphabet with `rank` as LetterRank.
// `rank` must be the LetterRank that SetActiveAlphabet(tables, alphabet) would leave: a
// caller that switches among a few alphabets ranks each once and installs it many times.
void SetActiveAlphabet(LetterTables& tables, const ShortString& alphabet,
                       const std::array<std::uint8_t, 256>& rank);

}  // namespace quarvex
