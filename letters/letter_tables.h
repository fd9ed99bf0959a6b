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

// The capital of `c` by position in LowerAlphabet; `c` itself when it is no small letter
// (or its position lies beyond the end of UpperAlphabet).
unsigned char ToUpperLetter(const LetterTables& tables, unsigned char c);

// The small letter of `c` by position in UpperAlphabet; `c` itself otherwise.
unsigned char ToLowerLetter(const LetterTables& tables, unsigned char c);

// 1-based position of the first occurrence of `c` in ActiveAlphabet; 0 when absent.
std::uint8_t LetterPosition(const LetterTables& tables, unsigned char c);

// Rebuilds LetterRank from ActiveAlphabet.
void BuildLetterRank(LetterTables& tables);

// Installs `alphabet` (cut to 255 bytes) as ActiveAlphabet and rebuilds LetterRank.
void SetActiveAlphabet(LetterTables& tables, const ShortString& alphabet);

}  // namespace quarvex
