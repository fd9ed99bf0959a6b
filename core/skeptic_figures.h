// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/baseline.h"
#include "engine/total_sweep.h"
#include "language/message_table.h"

namespace quarvex {

// What a sweep says about 666 among the totals of its range.
struct SweepSummary {
  std::optional<std::int64_t> count_666;  // when 666 lies in the range
  std::int64_t median = 0;                // the lower middle of the counts
  // Up to five (total, count) pairs, most reached first, the smaller total first on a tie.
  std::vector<std::pair<std::int64_t, std::int64_t>> top;
  // 1 + the number of totals with a larger count than 666's, when 666 lies in the range.
  std::optional<std::int64_t> rank;
  // Where 666 stands among the totals, when it lies in the range: the share of them, in
  // whole percent rounded down, that fewer variants sum to than to 666.
  std::optional<std::int64_t> percentile;
};

// Sums up `counts` (counts[i] for range.from + i, as SweepTotals gives them).
SweepSummary SummarizeSweep(const TotalRange& range, const std::vector<std::int64_t>& counts);

// The baseline as one sentence in the interface language: mBaselineSentence with %1 the
// number of random phrases that reached 666 at least as often, %2 the number drawn.
std::string BaselineSentence(const MessageTable& messages, const BaselineFigures& figures);

// Reads "FROM..TO" (two decimal integers, either may be negative) into *range; false when
// the text is not of that form or the range is not one SweepRangeAccepted accepts.
bool ParseSweepRange(const std::string& text, TotalRange* range);

}  // namespace quarvex
