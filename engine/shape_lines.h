// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "engine/exact_division.h"
#include "engine/fixed_divisor.h"
#include "engine/sum_line.h"

namespace quarvex {

// Where one table shape's sums reach 666: under each subset of the mask bits that move A
// (the mirrored rows that hold letters), 666 lies on the line (666 - RowStep*B - A) / W
// when W divides that, and the table of the passes' pairs says how many pairs lie there.

// The most mask bits that can move A.
inline constexpr int kMovingBitsMost = 8;

// The letter sums of the phrase under one table shape and one weighting (weight 1, or
// the 1-based position in the phrase); columns before mirroring.
struct ShapeSums {
  std::int64_t W = 0;  // sum of the weights
  std::int64_t A = 0;  // sum of weight * column
  std::int64_t B = 0;  // sum of weight * row
};

// start (as quotient and residue) + the sum of every subset of `by` (subset t takes by[i] when bit
// i of t is set), each as quotient * W + residue, doubled element by element with a carry instead
// of a division. Magnitudes stay far below 2^31: W and every |by| are at most 255 * 32640.
struct HalfSums {
  static constexpr int kMost = 1 << (kMovingBitsMost - kMovingBitsMost / 2);
  // Requires 1 << size <= kMost.
  HalfSums(const FixedDivisor& divisor, std::pair<std::int64_t, std::int64_t> start,
           const std::int64_t* by, int size) {
    assert(size >= 0 && (1 << size) <= kMost);
    const auto [q, r] = start;
    quotient[0] = static_cast<std::int32_t>(q);
    residue[0] = static_cast<std::int32_t>(r);
    const auto W = static_cast<std::int32_t>(divisor.Divisor());
    count = 1;
    for (int i = 0; i < size; ++i, count *= 2) {
      const auto [by_q, by_r] = divisor.Divide(by[i]);
      for (int t = 0; t < count; ++t) {
        const std::int32_t sum = residue[t] + static_cast<std::int32_t>(by_r);
        const std::int32_t carry = sum >= W ? 1 : 0;
        residue[count + t] = sum - carry * W;
        quotient[count + t] = quotient[t] + static_cast<std::int32_t>(by_q) + carry;
      }
    }
  }

  int count = 0;  // 2^size
  std::array<std::int32_t, kMost> residue, quotient;
};

// The most moving bits worth trying one subset at a time: up to 16 subsets cost less than
// the halves' table below.
constexpr int kDirectMost = 4;

// Bit i set when lane i of `values` is below `bound`.
[[gnu::always_inline]] inline unsigned LanesBelow(ExactDivision::Lanes values,
                                                  std::uint32_t bound) {
  const auto below = values < bound;  // all ones or all zeros per lane
#if defined(__SSE2__)
  return static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(reinterpret_cast<__m128i>(below))));
#else
  return static_cast<unsigned>((below[0] & 1) | (below[1] & 2) | (below[2] & 4) | (below[3] & 8));
#endif
}

// FindLinesDirectly for exactly kSize moving bits: the loops' lengths known, and unrolled.
// The subsets' A are kept scaled (ExactDivision::Scaled), so that telling whether W divides
// rest - A takes no multiplication, and is done four subsets at a time.
template <int kSize, typename Table, typename Found>
[[gnu::always_inline]] inline void FindLinesOfSubsets(const ShapeSums& s,
                                                      const ExactDivision& exact,
                                                      const std::int64_t* by,
                                                      const std::array<bool, 2>& may_reach,
                                                      const Table& table, std::int32_t Columns,
                                                      const Found& found) {
  using Lanes = ExactDivision::Lanes;
  constexpr int kSubsets = 1 << kSize;
  constexpr int kGroups = (kSubsets + 3) / 4;
  // Subsets past the last (under fewer than two bits) repeat subset 0, and are not visited.
  alignas(16) std::array<std::uint32_t, 4 * kGroups> scaled_a;
  scaled_a.fill(exact.Scaled(s.A));
#pragma GCC unroll 4
  for (int i = 0; i < kSize; ++i) {
    const std::uint32_t scaled_by = exact.Scaled(by[i]);
#pragma GCC unroll 8
    for (int t = 0; t < 1 << i; ++t) scaled_a[(1 << i) + t] = scaled_a[t] + scaled_by;
  }
  for (int step = 0; step < 2; ++step) {
    if (!may_reach[step]) continue;
    const std::uint32_t scaled_rest = exact.Scaled(kMatchTotal - kRowSteps[step] * s.B);
    const auto width = static_cast<std::uint32_t>(table.Width(step));
    const std::int64_t low = table.lines[step].low;
    // Whether W divides is as good as random: the subsets are tested without a branch,
    // and only those that reach a line are visited.
    alignas(16) std::array<std::uint32_t, 4 * kGroups> offsets;
    unsigned reaching = 0;
#pragma GCC unroll 4
    for (int g = 0; g < kGroups; ++g) {
      Lanes group;
      std::memcpy(&group, &scaled_a[4 * g], sizeof group);
      const Lanes offset = exact.OffsetsOfScaled(scaled_rest - group, low);
      std::memcpy(&offsets[4 * g], &offset, sizeof offset);
      reaching |= LanesBelow(offset, width) << (4 * g);
    }
    reaching &= (1u << kSubsets) - 1;
    if (reaching == 0) continue;
    const auto* row_of_lines = table.Row(step, Columns);
    for (; reaching != 0; reaching &= reaching - 1) {
      const int t = std::countr_zero(reaching);
      found(t, row_of_lines[offsets[t]]);
    }
  }
}

// Calls found(t, pairs on the line) for each subset t of `by` (at most kDirectMost) under
// which the sum of shape `s` is 666 on a line of `table` with RowStep kRowSteps[step], for
// each step that `may_reach`. A subset's A is s.A plus its `by`; 666 lies on the line
// (666 - RowStep*B - A) / W when W divides that. Every magnitude is below 2^30 (W and every
// |by| are at most 255 * 32640, and RowStep*B at most 100 times that). Returns false,
// having called nothing, when `exact` cannot tell apart the lines of a step that may reach
// (`covers`: per step, whether it can, as ExactDivision::Covers says for the table's lines).
// Inlined into its one caller: most shapes test a few subsets only, and a call costs as
// much as they do.
template <typename Table, typename Found>
[[gnu::always_inline]] inline bool FindLinesDirectly(const ShapeSums& s, const ExactDivision& exact,
                                                     const std::array<bool, 2>& covers,
                                                     const std::int64_t* by, int size,
                                                     const std::array<bool, 2>& may_reach,
                                                     const Table& table, std::int32_t Columns,
                                                     const Found& found) {
  assert(size >= 0 && size <= kDirectMost);
  for (int step = 0; step < 2; ++step) {
    if (may_reach[step] && !covers[step]) return false;
  }
  static_assert(kDirectMost == 4);
  switch (size) {
    case 0:
      FindLinesOfSubsets<0>(s, exact, by, may_reach, table, Columns, found);
      break;
    case 1:
      FindLinesOfSubsets<1>(s, exact, by, may_reach, table, Columns, found);
      break;
    case 2:
      FindLinesOfSubsets<2>(s, exact, by, may_reach, table, Columns, found);
      break;
    case 3:
      FindLinesOfSubsets<3>(s, exact, by, may_reach, table, Columns, found);
      break;
    default:
      FindLinesOfSubsets<4>(s, exact, by, may_reach, table, Columns, found);
      break;
  }
  return true;
}

// As FindLinesDirectly for up to kMovingBitsMost moving bits, met in the middle: A = quotient * W
// + residue for every subset of the lower half of `by` (with s.A itself) and of the upper
// half, so that the subsets reaching 666 are the pairs whose residues add up to the
// rest's, found through a table of the lower half's residues: O(16 + 16) per shape and
// weighting, plus the pairs found, instead of O(256).
template <typename Table, typename Found>
void FindLinesInTheMiddle(const ShapeSums& s, const FixedDivisor& divisor, const std::int64_t* by,
                          int size, const std::array<bool, 2>& may_reach, const Table& table,
                          std::int32_t Columns, const Found& found) {
  assert(size >= 0 && size <= kMovingBitsMost);
  const int low_count = (size + 1) / 2;
  const HalfSums low(divisor, divisor.Divide(s.A), by, low_count);
  const HalfSums high(divisor, {0, 0}, by + low_count, size - low_count);
  // The lower half's subsets by residue, chained through buckets of its low bits.
  constexpr int kBuckets = 32;
  std::array<std::int8_t, kBuckets> first_of;
  first_of.fill(-1);
  std::array<std::int8_t, HalfSums::kMost> next_of;
  for (int i = 0; i < low.count; ++i) {
    std::int8_t& head = first_of[low.residue[i] & (kBuckets - 1)];
    next_of[i] = head;
    head = static_cast<std::int8_t>(i);
  }
  const auto W = static_cast<std::int32_t>(s.W);
  for (int step = 0; step < 2; ++step) {
    if (!may_reach[step]) continue;
    const auto [rest_quotient, rest_residue] = divisor.Divide(kMatchTotal - kRowSteps[step] * s.B);
    const auto* row_of_lines = table.Row(step, Columns);
    const auto width = static_cast<std::uint64_t>(table.Width(step));
    const std::int64_t first_line = rest_quotient - table.lines[step].low;
    for (int j = 0; j < high.count; ++j) {
      // The lower half's residue that completes this upper half's.
      std::int32_t wanted = static_cast<std::int32_t>(rest_residue) - high.residue[j];
      if (wanted < 0) wanted += W;
      for (int i = first_of[wanted & (kBuckets - 1)]; i >= 0; i = next_of[i]) {
        if (low.residue[i] != wanted) continue;
        // Residues adding up to W or more carry one into the quotient.
        const std::int32_t carry = low.residue[i] + high.residue[j] >= W ? 1 : 0;
        const auto offset =
            static_cast<std::uint64_t>(first_line - low.quotient[i] - high.quotient[j] - carry);
        if (offset < width) found(i | (j << low_count), row_of_lines[offset]);
      }
    }
  }
}

}  // namespace quarvex
