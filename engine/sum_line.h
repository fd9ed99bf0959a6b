// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <optional>

#include "letters/floor_division.h"

namespace quarvex {

// Under one table shape, weighting and RowStep the phrase's sum is
//   A + RowStep * B + W * (FirstColumn + RowStep * FirstRow)
// with W, A (after mirroring) and B sums over the phrase's letters. It depends on the
// pair only through its line, FirstColumn + RowStep * FirstRow, so solving for a total
// is one division and the pairs of a line lie RowStep columns apart. These helpers are
// inline because the searchers call them in their innermost loops.

// The total a match sums to.
inline constexpr std::int64_t kMatchTotal = 666;

// The two values RowStep takes.
inline constexpr std::array<std::int64_t, 2> kRowSteps = {10, 100};

// A run of consecutive integers, both ends included; empty when high < low.
struct IntSpan {
  std::int64_t low = 0;
  std::int64_t high = -1;

  bool Empty() const { return high < low; }
  // The integers in both spans.
  IntSpan Within(IntSpan other) const {
    return {std::max(low, other.low), std::min(high, other.high)};
  }
};

// `value` mod `divisor`, in [0, divisor). Requires divisor > 0.
inline std::int64_t FloorMod(std::int64_t value, std::int64_t divisor) {
  assert(divisor > 0);
  const std::int64_t rest = value % divisor;
  return rest < 0 ? rest + divisor : rest;
}

// The FirstColumn values of `columns` at which RowStep(Columns, FirstColumn) is
// `row_step`, as at most two non-empty spans in ascending order. RowStep is 10 exactly for
// FirstColumn in [-9, 9 - Columns] and 100 elsewhere. Requires Columns >= 1 and
// row_step 10 or 100.
class RowStepColumns {
 public:
  RowStepColumns(std::int32_t Columns, std::int64_t row_step, IntSpan columns) {
    assert(Columns >= 1 && (row_step == 10 || row_step == 100));
    const IntSpan ten_band{-9, 9 - std::int64_t{Columns}};
    if (row_step == 10) {
      Add(columns.Within(ten_band));
    } else if (ten_band.Empty()) {
      Add(columns);
    } else {
      Add(columns.Within({columns.low, ten_band.low - 1}));
      Add(columns.Within({ten_band.high + 1, columns.high}));
    }
  }

  const IntSpan* begin() const { return spans_.data(); }
  const IntSpan* end() const { return spans_.data() + count_; }

 private:
  void Add(IntSpan span) {
    if (!span.Empty()) spans_[count_++] = span;
  }

  std::array<IntSpan, 2> spans_{};
  int count_ = 0;
};

// The sums of one table shape, weighting and RowStep: SumAt(line) for the pairs on `line`.
// W is 0 only for a phrase without letters, whose every sum is `base`.
struct SumLine {
  std::int64_t W = 0;
  std::int64_t base = 0;  // A + RowStep * B

  SumLine(std::int64_t W_in, std::int64_t A, std::int64_t B, std::int64_t row_step)
      : W(W_in), base(A + row_step * B) {}

  std::int64_t SumAt(std::int64_t line) const { return base + W * line; }

  // The line whose pairs sum to `total`; none when W does not divide total - base, and
  // none when W is 0 (then no line, or every line, sums to it).
  std::optional<std::int64_t> LineOf(std::int64_t total) const {
    if (W == 0) return std::nullopt;
    const std::int64_t rest = total - base;
    if (rest % W != 0) return std::nullopt;
    return rest / W;
  }

  // The lines whose sums lie in [from, to]; empty when W is 0. Requires W >= 0 and
  // from - base, to - base within the 64-bit range.
  IntSpan LinesWithin(std::int64_t from, std::int64_t to) const {
    assert(W >= 0);
    if (W == 0) return {};
    return {CeilDiv(from - base, W), FloorDiv(to - base, W)};
  }
};

// The FirstRow values of the pairs on `line` whose FirstColumn (line - row_step *
// FirstRow) lies in `columns`; empty when `columns` is. Requires row_step > 0.
inline IntSpan RowsOnLine(std::int64_t line, std::int64_t row_step, IntSpan columns) {
  assert(row_step > 0);
  return {CeilDiv(line - columns.high, row_step), FloorDiv(line - columns.low, row_step)};
}

// Calls visit(FirstColumn, FirstRow) for each pair on `line` with FirstColumn in
// `columns`, FirstColumn ascending. A template step lets the compiler divide by a
// constant.
template <std::int64_t row_step, typename Visit>
inline void ForEachPairOnLine(std::int64_t line, IntSpan columns, Visit&& visit) {
  if (columns.Empty()) return;
  std::int64_t FirstRow = FloorDiv(line - columns.low, row_step);
  for (std::int64_t FirstColumn = line - row_step * FirstRow; FirstColumn <= columns.high;
       FirstColumn += row_step, --FirstRow) {
    visit(FirstColumn, FirstRow);
  }
}

}  // namespace quarvex
