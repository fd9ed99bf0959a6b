// SPDX-License-Identifier: GPL-3.0-or-later
// The line finders against a plain loop over every subset: on small random shapes and
// tables, each subset whose sum reaches 666 on a line of the table is reported once, with
// that line's pairs, and no other; under both RowSteps, with either step left out, when W
// divides nothing and when it divides everything. HalfSums against the sums it stands for.

#include "engine/shape_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <tuple>
#include <vector>

namespace quarvex {
namespace {

using Pairs = std::array<std::int16_t, 3>;

// The shape of the table the finders read: per step, the lines low..high of one Columns.
struct LineTable {
  std::array<IntSpan, 2> lines;
  std::array<std::vector<Pairs>, 2> pairs;
  std::int64_t Width(int step) const { return lines[step].high - lines[step].low + 1; }
  const Pairs* Row(int step, std::int32_t) const { return pairs[step].data(); }
};

// A subset reported: (subset, step, offset of its line).
using Reported = std::tuple<int, int, std::int64_t>;

struct Shape {
  ShapeSums s;
  std::vector<std::int64_t> by;
  std::array<bool, 2> may_reach;
  LineTable table;
};

// What a finder should report, subset by subset.
std::vector<Reported> ByEverySubset(const Shape& shape) {
  std::vector<Reported> expected;
  for (int step = 0; step < 2; ++step) {
    if (!shape.may_reach[step]) continue;
    for (int t = 0; t < 1 << shape.by.size(); ++t) {
      std::int64_t A = shape.s.A;
      for (std::size_t k = 0; k < shape.by.size(); ++k) {
        if ((t >> k) & 1) A += shape.by[k];
      }
      const std::int64_t rest = kMatchTotal - kRowSteps[step] * shape.s.B - A;
      if (rest % shape.s.W != 0) continue;
      const std::int64_t offset = rest / shape.s.W - shape.table.lines[step].low;
      if (offset >= 0 && offset < shape.table.Width(step)) expected.emplace_back(t, step, offset);
    }
  }
  std::sort(expected.begin(), expected.end());
  return expected;
}

// Collects what a finder reports, telling the step and line by the row it points into.
struct Collector {
  const LineTable& table;
  // The finders take it as const, as they take the searcher's.
  mutable std::vector<Reported> reported;
  void operator()(int t, const Pairs& on_line) const {
    for (int step = 0; step < 2; ++step) {
      const Pairs* row = table.Row(step, 1);
      if (&on_line >= row && &on_line < row + table.Width(step)) {
        reported.emplace_back(t, step, &on_line - row);
        return;
      }
    }
    ADD_FAILURE() << "subset " << t << " reported a line outside the table";
  }
  std::vector<Reported> Sorted() {
    std::sort(reported.begin(), reported.end());
    return reported;
  }
};

struct Family {
  const char* label;
  std::int64_t most_W;       // W in 1..most_W
  std::int64_t most_sum;     // |A|, |by| up to this
  std::int64_t most_B;       // |B| up to this
  std::int64_t line_spread;  // the tables' lines start in [-spread, spread]
  int most_bits;             // moving bits 0..most_bits
};

constexpr Family kFamilies[] = {
    {"divisor 1: every subset divides", 1, 400, 4, 300, 8},
    {"small divisors, many hits", 7, 700, 6, 120, 8},
    {"divisors up to 60", 60, 4000, 20, 200, 8},
    {"divisor and sums as wide as a phrase makes them", 255 * 32640, 255 * 32640, 255 * 20, 2000,
     8},
    {"no moving bit", 12, 900, 6, 100, 0},
};

Shape RandomShape(const Family& family, std::mt19937& random, int most_bits) {
  const auto in = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  Shape shape;
  shape.s.W = in(1, family.most_W);
  shape.s.A = in(-family.most_sum, family.most_sum);
  shape.s.B = in(-family.most_B, family.most_B);
  shape.by.resize(static_cast<std::size_t>(in(0, most_bits)));
  for (std::int64_t& by : shape.by) by = in(-family.most_sum, family.most_sum);
  shape.may_reach = {in(0, 3) != 0, in(0, 3) != 0};
  for (int step = 0; step < 2; ++step) {
    const std::int64_t low = in(-family.line_spread, family.line_spread);
    shape.table.lines[step] = {low, low + in(0, 250)};
    for (std::int64_t i = 0; i < shape.table.Width(step); ++i) {
      shape.table.pairs[step].push_back({static_cast<std::int16_t>(i), 0, 0});
    }
  }
  // Every other shape is made to reach a line near a step's first under some subset, as
  // wide divisors seldom would by chance.
  if (in(0, 1) == 0) {
    const auto step = static_cast<int>(in(0, 1));
    const std::int64_t line = shape.table.lines[step].low + in(0, 3);
    const std::int64_t t = in(0, (std::int64_t{1} << shape.by.size()) - 1);
    shape.s.A = kMatchTotal - kRowSteps[step] * shape.s.B - shape.s.W * line;
    for (std::size_t k = 0; k < shape.by.size(); ++k) {
      if ((t >> k) & 1) shape.s.A -= shape.by[k];
    }
  }
  return shape;
}

TEST(ShapeLinesTest, FindersReportTheSubsetsThatReach666) {
  for (const Family& family : kFamilies) {
    SCOPED_TRACE(family.label);
    std::mt19937 random(7);
    std::size_t reached = 0, direct_declined = 0;
    for (int trial = 0; trial < 3000; ++trial) {
      SCOPED_TRACE(::testing::Message() << "trial " << trial);
      const Shape shape = RandomShape(family, random, family.most_bits);
      const std::vector<Reported> expected = ByEverySubset(shape);
      reached += expected.size();
      const int size = static_cast<int>(shape.by.size());

      Collector middle{shape.table, {}};
      FindLinesInTheMiddle(shape.s, FixedDivisor(shape.s.W), shape.by.data(), size, shape.may_reach,
                           shape.table, 1, middle);
      EXPECT_EQ(middle.Sorted(), expected) << "met in the middle";

      if (size > kDirectMost) continue;
      const ExactDivision exact(shape.s.W);
      const std::array<bool, 2> covers = {
          exact.Covers(shape.table.lines[0].low, shape.table.Width(0)),
          exact.Covers(shape.table.lines[1].low, shape.table.Width(1))};
      Collector direct{shape.table, {}};
      if (FindLinesDirectly(shape.s, exact, covers, shape.by.data(), size, shape.may_reach,
                            shape.table, 1, direct)) {
        EXPECT_EQ(direct.Sorted(), expected) << "directly";
      } else {
        // Declined only where a step that may reach is not covered, having reported nothing.
        EXPECT_TRUE((shape.may_reach[0] && !covers[0]) || (shape.may_reach[1] && !covers[1]));
        EXPECT_TRUE(direct.reported.empty());
        ++direct_declined;
      }
    }
    // The trials must reach lines, or the comparison proves little.
    EXPECT_GT(reached, 300u);
    if (family.most_W < 1000) EXPECT_EQ(direct_declined, 0u);
  }
}

TEST(ShapeLinesTest, HalfSumsAreTheSubsetSumsAsQuotientAndResidue) {
  std::mt19937 random(11);
  const auto in = [&](std::int64_t low, std::int64_t high) {
    return std::uniform_int_distribution<std::int64_t>(low, high)(random);
  };
  for (const std::int64_t most_W : {std::int64_t{1}, std::int64_t{9}, std::int64_t{255 * 32640}}) {
    for (int trial = 0; trial < 2000; ++trial) {
      const std::int64_t W = in(1, most_W);
      const std::int64_t start = in(-255 * 32640, 255 * 32640);
      std::vector<std::int64_t> by(static_cast<std::size_t>(in(0, 4)));
      for (std::int64_t& b : by) b = in(-255 * 32640, 255 * 32640);
      const FixedDivisor divisor(W);
      const HalfSums sums(divisor, divisor.Divide(start), by.data(), static_cast<int>(by.size()));
      ASSERT_EQ(sums.count, 1 << by.size());
      for (int t = 0; t < sums.count; ++t) {
        SCOPED_TRACE(::testing::Message() << "W " << W << ", trial " << trial << ", subset " << t);
        std::int64_t sum = start;
        for (std::size_t k = 0; k < by.size(); ++k) {
          if ((t >> k) & 1) sum += by[k];
        }
        EXPECT_EQ(std::int64_t{sums.quotient[t]} * W + sums.residue[t], sum);
        EXPECT_GE(sums.residue[t], 0);
        EXPECT_LT(sums.residue[t], W);
      }
    }
  }
}

}  // namespace
}  // namespace quarvex
