// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/match_sink.h"
#include "engine/search_counts.h"
#include "letters/letter_tables.h"

namespace quarvex {

// The state one search works on and leaves behind: the alphabet tables, the counters,
// the stop flag and where matches go. The caller loads UpperAlphabet and LowerAlphabet
// and clears StopRequested before each search; the search resets the counters.
struct SearchSession {
  LetterTables tables;
  std::int64_t MatchCount = 0;
  std::int64_t MatchesInBestPass = 0;
  std::int64_t MatchesInGoodPass = 0;
  std::int64_t VariantCount = 0;
  // Set when the host reports a stop at a progress step; read by the searchers.
  bool StopRequested = false;
  // Receives every match in the order found; null counts matches only. Not owned.
  MatchSink* matches = nullptr;

  // The counters as the figures of a finished search.
  SearchCounts Counts() const {
    return {VariantCount, MatchCount, MatchesInBestPass, MatchesInGoodPass};
  }
};

}  // namespace quarvex
