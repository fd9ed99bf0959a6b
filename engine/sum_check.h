// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/search_session.h"

namespace quarvex {

// Sums the letter values of `phrase` under one counting variant (each value times its
// 1-based position in the phrase when Weighted). At exactly 666 hands the match to
// session.matches (when set) and returns true. Changes no counter. Requires LetterRank
// built for ActiveAlphabet.
bool TestVariant(SearchSession& session, std::int32_t Columns, std::int32_t FirstColumn,
                 std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask,
                 std::string_view phrase, bool Weighted, int Tier);

// The sum alone, without any side effect.
std::int32_t VariantSum(const LetterTables& tables, std::int32_t Columns, std::int32_t FirstColumn,
                        std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask,
                        std::string_view phrase, bool Weighted);

}  // namespace quarvex
