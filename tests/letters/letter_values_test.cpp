// SPDX-License-Identifier: GPL-3.0-or-later
#include "letters/letter_values.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex {
namespace {

// Pins how a letter becomes a number from its place in a table of rows and columns, and how that
// number leads back to a 1-based position in the alphabet. A value is the row times the row step
// plus the column, both counted from a given origin, which may be negative. The lookups read the
// alphabet from the tables passed in, so SetActiveAlphabet has to run first.
LetterTables ActiveEnglish() {
  LetterTables tables;
  SetActiveAlphabet(tables, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  return tables;
}

TEST(LetterValuesTest, RowStep) {
  struct Case {
    int columns, first_column, expected;
  };
  // The step depends on how far the columns reach from zero: 0 to 8 gives 10, 1 to 9 already gives
  // 100, and -12 to -10 gives 100 through its negative end.
  for (const Case& c : {Case{6, 0, 10}, Case{9, 0, 10}, Case{9, 1, 100}, Case{10, 0, 100},
                        Case{6, -3, 10}, Case{3, -12, 100}, Case{12, -3, 10}}) {
    EXPECT_EQ(RowStep(c.columns, c.first_column), c.expected) << c.columns << "," << c.first_column;
  }
}

TEST(LetterValuesTest, WorkedTableWithMirroredRow) {
  const LetterTables tables = ActiveEnglish();
  const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  const int expected[] = {1,  2,  3,  4,  5,  6,  16, 15, 14, 13, 12, 11, 21,
                          22, 23, 24, 25, 26, 31, 32, 33, 34, 35, 36, 41, 42};
  for (std::size_t i = 0; i < letters.size(); ++i) {
    EXPECT_EQ(LetterValue(tables, 6, 1, 0, false, 2, letters[i]), expected[i]) << letters[i];
  }
  // J is fourth in mirrored row 1, so its column is 6 - 3 = 3 and its value 13. The next line's 7
  // falls between row 0's 6 and row 1's 11, and 0 means not found.
  EXPECT_EQ(FindLetterByValue(tables, 6, 1, 0, false, 2, 13), 10);  // J
  EXPECT_EQ(FindLetterByValue(tables, 6, 1, 0, false, 2, 7), 0);
  EXPECT_EQ(LetterValue(tables, 6, 1, 0, false, 2, ' '), 0);
}

TEST(LetterValuesTest, NegativeOriginReachesZero) {
  const LetterTables tables = ActiveEnglish();
  EXPECT_EQ(LetterValue(tables, 6, -3, -2, false, 0, 'A'), -23);
  EXPECT_EQ(LetterValue(tables, 6, -3, -2, false, 0, 'F'), -18);
  EXPECT_EQ(LetterValue(tables, 6, -3, -2, false, 0, 'G'), -13);
  // P has rank 16, so its row is 2 - 2 = 0 and its column 3 - 3 = 0. A letter can thus have the
  // same 0 that a character outside the alphabet gets.
  EXPECT_EQ(LetterValue(tables, 6, -3, -2, false, 0, 'P'), 0);
  EXPECT_EQ(LetterValue(tables, 6, -3, -2, false, 0, 'Z'), 18);
}

TEST(LetterValuesTest, MirroredPartialLastRowKeepsLettersRight) {
  const LetterTables tables = ActiveEnglish();
  // Row 4 holds Y and Z; mirrored they take columns 5 and 4.
  EXPECT_EQ(LetterValue(tables, 6, 0, 0, false, 1 << 4, 'Y'), 45);
  EXPECT_EQ(LetterValue(tables, 6, 0, 0, false, 1 << 4, 'Z'), 44);
}

TEST(LetterValuesTest, ReversedSingleRowEqualsMirroredRowZero) {
  const LetterTables tables = ActiveEnglish();
  for (const char c : std::string("AMZ")) {
    EXPECT_EQ(LetterValue(tables, 26, 1, 0, true, 0, c), LetterValue(tables, 26, 1, 0, false, 1, c))
        << c;
  }
}

TEST(LetterValuesTest, MirrorBitsRepeatEvery32Rows) {
  LetterTables tables;
  std::string alphabet;
  // 68 letters in 2 columns make 34 rows, enough to run past the 32 mirror bits.
  for (int i = 0; i < 68; ++i) alphabet.push_back(static_cast<char>(0x80 + i));
  SetActiveAlphabet(tables, alphabet);
  // Columns 2: row 32 starts at rank 65 and is governed by bit 0.
  const auto row32_first = static_cast<unsigned char>(alphabet[64]);
  EXPECT_EQ(LetterValue(tables, 2, 0, 0, false, 1, row32_first), 1 + 32 * 10);
  EXPECT_EQ(LetterValue(tables, 2, 0, 0, false, 0, row32_first), 0 + 32 * 10);
}

TEST(LetterValuesTest, RepeatedValueFindsTheLastPosition) {
  LetterTables tables;
  SetActiveAlphabet(tables, "ABCA");
  // The second A has the first A's rank and so its value; the highest position wins.
  EXPECT_EQ(FindLetterByValue(tables, 4, 0, 0, false, 0, 0), 4);
}

}  // namespace
}  // namespace quarvex
