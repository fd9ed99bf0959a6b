// SPDX-License-Identifier: GPL-3.0-or-later
#include "letters/letter_values.h"

namespace quarvex {

// Values letters by their place in a grid of the active alphabet, and searches back from a value
// by trying LetterValue at one position after another, so LetterRank must already match
// ActiveAlphabet.
std::int32_t RowStep(std::int32_t Columns, std::int32_t FirstColumn) {
  // Columns 9 with FirstColumn 1 gives 10 / 10 = 1, so 100; with FirstColumn 0 it gives 9 / 10 =
  // 0, so 10.
  return ((Columns + FirstColumn) / 10 != 0 || FirstColumn / 10 != 0) ? 100 : 10;
}

std::int32_t LetterValue(const LetterTables& tables, std::int32_t Columns, std::int32_t FirstColumn,
                         std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask,
                         unsigned char letter) {
  const std::int32_t rank = tables.LetterRank[letter];
  if (rank == 0) return 0;
  return RankValue(rank, static_cast<std::int32_t>(tables.ActiveAlphabet.size()), Columns,
                   FirstColumn, FirstRow, Reversed, MirrorMask, RowStep(Columns, FirstColumn));
}

std::uint8_t FindLetterByValue(const LetterTables& tables, std::int32_t Columns,
                               std::int32_t FirstColumn, std::int32_t FirstRow, bool Reversed,
                               std::int32_t MirrorMask, std::int32_t value) {
  // A repeated letter is valued by its first position, but the search from the end returns its
  // last.
  for (std::size_t i = tables.ActiveAlphabet.size(); i >= 1; --i) {
    const auto letter = static_cast<unsigned char>(tables.ActiveAlphabet[i - 1]);
    if (LetterValue(tables, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, letter) ==
        value) {
      return static_cast<std::uint8_t>(i);
    }
  }
  return 0;
}

}  // namespace quarvex
