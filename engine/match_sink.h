// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "letters/letter_tables.h"

namespace quarvex {

// One counting variant under which the phrase sums to exactly 666.
struct FoundVariant {
  std::int32_t Columns = 0;
  std::int32_t FirstColumn = 0;
  std::int32_t FirstRow = 0;
  bool Reversed = false;
  std::int32_t MirrorMask = 0;
  bool Weighted = false;
  int Tier = 0;
  // How many matches this search found before this one.
  std::int64_t earlier_matches = 0;
};

// Receives the matches of a search in the order found. The search only counts them;
// whoever runs it decides what a match becomes (a page section, nothing at all).
class MatchSink {
 public:
  virtual ~MatchSink() = default;

  // `tables` hold the alphabet of the string variant that matched, `phrase` is that
  // string variant; both are valid only during the call.
  virtual void OnMatch(const LetterTables& tables, std::string_view phrase,
                       const FoundVariant& match) = 0;
};

}  // namespace quarvex
