// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "letters/letter_tables.h"

namespace quarvex {

// 100 when (Columns + FirstColumn) / 10 or FirstColumn / 10 is not 0 (truncating), else 10.
std::int32_t RowStep(std::int32_t Columns, std::int32_t FirstColumn);

// The value of `letter` under a counting variant: FirstColumn + col + (FirstRow + row) *
// RowStep, with the alphabet laid out Columns letters per row (from its end when
// Reversed), and row r numbered right to left when bit (r mod 32) of MirrorMask is set.
// 0 for a character that is not in ActiveAlphabet. Requires LetterRank to be built.
std::int32_t LetterValue(const LetterTables& tables, std::int32_t Columns, std::int32_t FirstColumn,
                         std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask,
                         unsigned char letter);

// The highest 1-based position in ActiveAlphabet whose letter has `value` under the
// variant; 0 when no letter has it.
std::uint8_t FindLetterByValue(const LetterTables& tables, std::int32_t Columns,
                               std::int32_t FirstColumn, std::int32_t FirstRow, bool Reversed,
                               std::int32_t MirrorMask, std::int32_t value);

// The value of the letter at 1-based `rank` (before reversal), the arithmetic that
// LetterValue and the variant test share. `alphabet_length` is ActiveAlphabet's length.
inline std::int32_t RankValue(std::int32_t rank, std::int32_t alphabet_length, std::int32_t Columns,
                              std::int32_t FirstColumn, std::int32_t FirstRow, bool Reversed,
                              std::int32_t MirrorMask, std::int32_t row_step) {
  if (Reversed) rank = alphabet_length + 1 - rank;
  const std::int32_t row = (rank - 1) / Columns;
  std::int32_t col = (rank - 1) % Columns;
  if ((static_cast<std::uint32_t>(MirrorMask) >> (row % 32)) & 1u) col = Columns - 1 - col;
  return FirstColumn + col + (FirstRow + row) * row_step;
}

}  // namespace quarvex
