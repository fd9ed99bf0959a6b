// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sum_check.h"

#include "letters/letter_values.h"

namespace quarvex {

// Tests a single counting variant by adding up the phrase's letter values directly. VariantSum
// looks up each character's rank and turns it into a value through RankValue; TestVariant compares
// the sum with 666 and reports a hit to the session's sink.
std::int32_t VariantSum(const LetterTables& tables, std::int32_t Columns, std::int32_t FirstColumn,
                        std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask,
                        std::string_view phrase, bool Weighted) {
  const std::int32_t row_step = RowStep(Columns, FirstColumn);
  const auto n = static_cast<std::int32_t>(tables.ActiveAlphabet.size());
  std::int32_t sum = 0;
  for (std::size_t p = 0; p < phrase.size(); ++p) {
    const std::int32_t rank = tables.LetterRank[static_cast<unsigned char>(phrase[p])];
    // A character of rank 0 adds nothing but still takes up a position: in a three-character
    // phrase whose middle one has rank 0, the last letter weighs 3, not 2.
    if (rank == 0) continue;
    const std::int32_t value =
        RankValue(rank, n, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, row_step);
    sum += Weighted ? value * static_cast<std::int32_t>(p + 1) : value;
  }
  return sum;
}

bool TestVariant(SearchSession& session, std::int32_t Columns, std::int32_t FirstColumn,
                 std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask,
                 std::string_view phrase, bool Weighted, int Tier) {
  if (VariantSum(session.tables, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, phrase,
                 Weighted) != 666) {
    return false;
  }
  if (session.matches != nullptr) {
    // MatchCount goes along as it stands, before this match is counted.
    session.matches->OnMatch(
        session.tables, phrase,
        {Columns, FirstColumn, FirstRow, Reversed, MirrorMask, Weighted, Tier, session.MatchCount});
  }
  return true;
}

}  // namespace quarvex
