// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quarvex {

// The figures a search leaves behind and its page reports. A plain value with no other
// dependency, so that the report can take it without the rest of the engine.
struct SearchCounts {
  std::int64_t VariantCount = 0;
  std::int64_t MatchCount = 0;
  std::int64_t MatchesInBestPass = 0;
  std::int64_t MatchesInGoodPass = 0;
  // Matches of the third pass: the rest of MatchCount.
  std::int64_t RestCount() const { return MatchCount - MatchesInBestPass - MatchesInGoodPass; }
};

}  // namespace quarvex
