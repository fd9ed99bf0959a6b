// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/search_depth.h"
#include "engine/sum_line.h"

namespace quarvex {

// The FirstRow values from `low` to `high` that a pass tries with one FirstColumn
// (none when high < low).
struct RowSpan {
  std::int32_t FirstColumn;
  std::int32_t low;
  std::int32_t high;
};

// The third pass's `high` and `low` at `depth` (not Quick, which has no third pass): 10
// and -3, times 4 for Hard and 8 for Paranoic.
std::pair<std::int32_t, std::int32_t> DeepPassBounds(SearchDepth depth);

// The (FirstColumn, FirstRow) pairs of a pass as one span per FirstColumn: pass 1 or 2
// for Tier 1 or 2, pass 3 between `high` and `low` for Tier 3 (pairs with a negative
// member only).
std::vector<RowSpan> PassSpans(int Tier, std::int32_t high = 0, std::int32_t low = 0);

// The variants a pass tries per table shape: its pairs under both weightings.
std::int64_t TestsPerShape(const std::vector<RowSpan>& spans);

// A pass's pairs laid out by FirstColumn, to count the pairs on a line quickly.
class PassGrid {
 public:
  // No pair at all.
  PassGrid() = default;
  // The pairs of `spans`, one span per FirstColumn with the FirstColumn values
  // consecutive (in any order), as PassSpans gives them; `spans` may be empty.
  explicit PassGrid(const std::vector<RowSpan>& spans);

  // The FirstColumn values of the pass.
  IntSpan Columns() const { return columns_; }
  // The FirstRow values of the pass, from the lowest to the highest of any FirstColumn.
  IntSpan Rows() const { return {lowest_row_, highest_row_}; }
  // Whether (FirstColumn, FirstRow) is one of the pass's pairs.
  bool Holds(std::int64_t FirstColumn, std::int64_t FirstRow) const {
    if (FirstColumn < columns_.low || FirstColumn > columns_.high) return false;
    const RowSpan& rows = rows_[FirstColumn - columns_.low];
    return FirstRow >= rows.low && FirstRow <= rows.high;
  }
  // A span holding every line FirstColumn + row_step * FirstRow of the pass's pairs.
  IntSpan LinesSpanned(std::int64_t row_step) const {
    if (columns_.Empty()) return {};
    return {columns_.low + row_step * lowest_row_, columns_.high + row_step * highest_row_};
  }

  // How many of the pass's pairs lie on `line` with FirstColumn in `columns`. Requires
  // `columns` within Columns() (or empty).
  template <std::int64_t row_step>
  std::int64_t PairsOnLine(std::int64_t line, IntSpan columns) const {
    std::int64_t pairs = 0;
    ForEachPairOnLine<row_step>(line, columns,
                                [&](std::int64_t FirstColumn, std::int64_t FirstRow) {
                                  const RowSpan& rows = rows_[FirstColumn - columns_.low];
                                  if (FirstRow >= rows.low && FirstRow <= rows.high) ++pairs;
                                });
    return pairs;
  }

 private:
  IntSpan columns_;
  std::int64_t lowest_row_ = 0, highest_row_ = -1;
  std::vector<RowSpan> rows_;  // by FirstColumn - columns_.low
};

}  // namespace quarvex
