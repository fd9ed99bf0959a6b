#pragma once

#include <cstdint>
#include <vector>

namespace quarvex {

// The FirstRow values from `low` to `high` that a pass tries with one FirstColumn
// (none when high < low).
struct RowSpan {
  std::int32_t FirstColumn;
  std::int32_t low;
  std::int32_t high;
};

// The (FirstColumn, FirstRow) pairs of a pass as one span per FirstColumn: pass 1 or 2
// for Tier 1 or 2, pass 3 between `high` and `low` for Tier 3 (pairs with a negative
// member only).
std::vector<RowSpan> PassSpans(int Tier, std::int32_t high = 0, std::int32_t low = 0);

// The variants a pass tries per table shape: its pairs under both weightings.
std::int64_t TestsPerShape(const std::vector<RowSpan>& spans);

}  // namespace quarvex
