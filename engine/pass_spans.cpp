// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/pass_spans.h"

#include <algorithm>

#include "engine/block_searcher.h"

namespace quarvex {

// Lays out the (FirstColumn, FirstRow) pairs of a pass as one span of rows per FirstColumn.
// DeepPassBounds gives the high and low that PassSpans takes for Tier 3, while Tiers 1 and 2 use
// fixed limits. The resulting list is what TestsPerShape totals and what PassGrid indexes for
// look-ups by FirstColumn.
std::pair<std::int32_t, std::int32_t> DeepPassBounds(SearchDepth depth) {
  constexpr std::int32_t kDeepPassHigh = 10;
  constexpr std::int32_t kDeepPassLow = -3;
  const std::int32_t factor =
      depth == SearchDepth::kParanoic ? 8 : (depth == SearchDepth::kHard ? 4 : 1);
  return {kDeepPassHigh * factor, kDeepPassLow * factor};
}

std::vector<RowSpan> PassSpans(int Tier, std::int32_t high, std::int32_t low) {
  std::vector<RowSpan> spans;
  if (Tier == 3) {
    spans.reserve(static_cast<std::size_t>(std::max(high - low + 1, 0)));
    // Every row for a negative FirstColumn, the negative rows for the others.
    for (std::int32_t FirstColumn = high; FirstColumn >= low; --FirstColumn) {
      spans.push_back({FirstColumn, low, FirstColumn < 0 ? high : std::min(high, -1)});
    }
    return spans;
  }
  const std::int32_t top = Tier == 1 ? kBestPassHigh : kGoodPassHigh;
  spans.reserve(static_cast<std::size_t>(top + 1));
  for (std::int32_t FirstColumn = 0; FirstColumn <= top; ++FirstColumn) {
    // The second pass leaves out the pairs of the first.
    const std::int32_t bottom = Tier == 2 && FirstColumn <= kBestPassHigh ? kBestPassHigh + 1 : 0;
    spans.push_back({FirstColumn, bottom, top});
  }
  return spans;
}

std::int64_t TestsPerShape(const std::vector<RowSpan>& spans) {
  std::int64_t tests = 0;
  for (const RowSpan& span : spans) {
    // Doubled because each pair is tried under both weightings. With high 10 and low -3, the 3
    // negative FirstColumn values have 14 rows each and the other 11 have 3, so 75 pairs make 150
    // tests.
    if (span.high >= span.low) tests += 2 * (std::int64_t{span.high} - span.low + 1);
  }
  return tests;
}

PassGrid::PassGrid(const std::vector<RowSpan>& spans) {
  if (spans.empty()) return;
  std::int32_t first = spans.front().FirstColumn;
  for (const RowSpan& span : spans) first = std::min(first, span.FirstColumn);
  columns_ = {first, first + static_cast<std::int64_t>(spans.size()) - 1};
  rows_.assign(spans.size(), {});
  lowest_row_ = spans.front().low;
  highest_row_ = spans.front().high;
  for (const RowSpan& span : spans) {
    // Tier 3 spans arrive with FirstColumn descending, and the offset from the smallest stores
    // them ascending. A gap in the values would index past the end of rows_.
    rows_[span.FirstColumn - first] = span;
    lowest_row_ = std::min<std::int64_t>(lowest_row_, span.low);
    highest_row_ = std::max<std::int64_t>(highest_row_, span.high);
  }
}

}  // namespace quarvex
