// SPDX-License-Identifier: GPL-3.0-or-later
// The line helpers: the divisions on both sides of zero, and against brute force the
// RowStep split of FirstColumn (against RowStep itself), the solved lines (against trying
// every line) and the pairs of a line (against every pair of a box), with negative lines,
// empty spans and a letterless phrase.

#include "engine/sum_line.h"

#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "letters/letter_values.h"

namespace quarvex {
namespace {

using Pairs = std::set<std::pair<std::int64_t, std::int64_t>>;

// The built-in division rounds toward zero, so the negative values are what tells these helpers
// apart from it: -7 / 3 would give -2 with remainder -1, while the floor is -3 with residue 2.
TEST(SumLineTest, DivisionsRoundTowardTheirSide) {
  struct Case {
    std::int64_t value, divisor, floor, ceil, mod;
  };
  for (const Case c :
       {Case{7, 3, 2, 3, 1}, Case{-7, 3, -3, -2, 2}, Case{-6, 3, -2, -2, 0}, Case{0, 5, 0, 0, 0},
        Case{-1, 100, -1, 0, 99}, Case{-1234, 10, -124, -123, 6}}) {
    SCOPED_TRACE(::testing::Message() << c.value << " / " << c.divisor);
    EXPECT_EQ(FloorDiv(c.value, c.divisor), c.floor);
    EXPECT_EQ(CeilDiv(c.value, c.divisor), c.ceil);
    EXPECT_EQ(FloorMod(c.value, c.divisor), c.mod);
  }
}

// The spans of one RowStep, listed column by column, must give the same FirstColumns as asking
// RowStep about each column of the box. An empty box must give no span at all, since each span
// returned has to be non-empty.
TEST(RowStepColumnsTest, CoverExactlyTheColumnsOfTheirRowStep) {
  // Columns 18 leaves one column at RowStep 10, 19 and above none.
  const IntSpan boxes[] = {{-120, 120}, {0, 1}, {0, 10}, {-9, -9}, {-30, -10}, {5, 4}};
  for (const std::int32_t Columns : {1, 2, 9, 17, 18, 19, 26, 60}) {
    for (const IntSpan box : boxes) {
      for (const std::int64_t row_step : kRowSteps) {
        SCOPED_TRACE(::testing::Message() << "Columns " << Columns << ", box " << box.low << ".."
                                          << box.high << ", step " << row_step);
        std::vector<std::int64_t> expected, listed;
        for (std::int64_t FirstColumn = box.low; FirstColumn <= box.high; ++FirstColumn) {
          if (RowStep(Columns, static_cast<std::int32_t>(FirstColumn)) == row_step) {
            expected.push_back(FirstColumn);
          }
        }
        // Starting one below the box lets the first span begin at box.low but no earlier. A span
        // running past box.high would show up as extra columns in the list.
        std::int64_t previous_high = box.low - 1;
        for (const IntSpan& span : RowStepColumns(Columns, row_step, box)) {
          ASSERT_FALSE(span.Empty());
          ASSERT_GT(span.low, previous_high);  // ascending, not overlapping
          previous_high = span.high;
          for (std::int64_t FirstColumn = span.low; FirstColumn <= span.high; ++FirstColumn) {
            listed.push_back(FirstColumn);
          }
        }
        EXPECT_EQ(listed, expected);
      }
    }
  }
}

struct LineCase {
  const char* label;
  // A line's total is A + row_step * B + W * line.
  std::int64_t W, A, B;
};

constexpr LineCase kLineCases[] = {
    {"plain letters", 7, 20, 3},
    {"weighted letters", 45, 130, 61},
    {"negative A from mirrored rows", 6, -40, 2},
    {"base above every total", 5, 900, 10},
    {"one letter", 1, 0, 0},
};

TEST(SumLineTest, SolvesOneTotalAndARangeAsTryingEveryLine) {
  for (const LineCase& c : kLineCases) {
    for (const std::int64_t row_step : kRowSteps) {
      SCOPED_TRACE(::testing::Message() << c.label << ", step " << row_step);
      const SumLine sum(c.W, c.A, c.B, row_step);
      EXPECT_EQ(sum.SumAt(3), c.A + row_step * c.B + c.W * 3);
      for (const auto& [from, to] : {std::pair<std::int64_t, std::int64_t>{650, 700},
                                     {-300, -250},
                                     {666, 666},
                                     {-5, 5},
                                     {10, 9}}) {
        // The lines found by trying each.
        std::optional<std::int64_t> exact;
        // Low above high means nothing found yet; the first hit sets both, later ones move high
        // alone. One span is enough because W is positive here and the totals rise with the line.
        std::int64_t low = 0, high = -1;
        // Wide enough for these cases: no total asked for lies on a line further out than 700.
        for (std::int64_t line = -3000; line <= 3000; ++line) {
          const std::int64_t total = sum.SumAt(line);
          // Must come before the range test: in the reversed range 10..9 a total of 10 is skipped
          // by the next line, yet LineOf(10) still has to find it.
          if (total == from) exact = line;
          if (total < from || total > to) continue;
          if (low > high) low = line;
          high = line;
        }
        EXPECT_EQ(sum.LineOf(from), exact) << from;
        const IntSpan lines = sum.LinesWithin(from, to);
        // An empty span may have any bounds, so these are compared only when there are lines.
        if (low > high) {
          EXPECT_TRUE(lines.Empty()) << from << ".." << to;
        } else {
          EXPECT_EQ(lines.low, low) << from << ".." << to;
          EXPECT_EQ(lines.high, high) << from << ".." << to;
        }
      }
    }
  }
}

// With W 0 there is nothing to divide by, and the line does not change the total. LinesWithin is
// empty even though 0 lies within -5..5.
TEST(SumLineTest, LetterlessPhraseHasNoLine) {
  const SumLine sum(0, 0, 0, 10);
  EXPECT_EQ(sum.LineOf(666), std::nullopt);
  EXPECT_EQ(sum.LineOf(0), std::nullopt);  // every line sums to 0: none is the line
  EXPECT_TRUE(sum.LinesWithin(-5, 5).Empty());
}

TEST(SumLineTest, PairsOfALineAsInTheBox) {
  const IntSpan boxes[] = {{-120, 120}, {0, 10}, {-9, -1}, {3, 3}, {7, 2}};
  for (const std::int64_t line : {-1234, -100, -11, -1, 0, 1, 9, 10, 99, 666, 1234}) {
    for (const IntSpan box : boxes) {
      SCOPED_TRACE(::testing::Message()
                   << "line " << line << ", box " << box.low << ".." << box.high);
      Pairs expected10, expected100, walked10, walked100, by_rows10;
      for (std::int64_t FirstColumn = box.low; FirstColumn <= box.high; ++FirstColumn) {
        for (std::int64_t FirstRow = -200; FirstRow <= 200; ++FirstRow) {
          if (FirstColumn + 10 * FirstRow == line) expected10.insert({FirstColumn, FirstRow});
          if (FirstColumn + 100 * FirstRow == line) expected100.insert({FirstColumn, FirstRow});
        }
      }
      std::int64_t previous = box.low - 1;
      ForEachPairOnLine<10>(line, box, [&](std::int64_t FirstColumn, std::int64_t FirstRow) {
        // The sets hide order and repeats, so a strict rise is checked during the walk itself.
        EXPECT_GT(FirstColumn, previous);  // ascending
        previous = FirstColumn;
        walked10.insert({FirstColumn, FirstRow});
      });
      ForEachPairOnLine<100>(line, box, [&](std::int64_t FirstColumn, std::int64_t FirstRow) {
        walked100.insert({FirstColumn, FirstRow});
      });
      // Rows alone are enough, as each fixes its column. Columns fall by 10 as rows rise, an order
      // the set does not mind.
      const IntSpan rows = RowsOnLine(line, 10, box);
      for (std::int64_t FirstRow = rows.low; FirstRow <= rows.high; ++FirstRow) {
        by_rows10.insert({line - 10 * FirstRow, FirstRow});
      }
      EXPECT_EQ(walked10, expected10);
      EXPECT_EQ(walked100, expected100);
      EXPECT_EQ(by_rows10, expected10);
    }
  }
}

}  // namespace
}  // namespace quarvex
