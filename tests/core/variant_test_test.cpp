/*
 * Checks VariantSum against sums that can be worked by hand, then TestVariant, which compares such
 * a sum with 666 and adds a report section on a match. The fixture must set the active alphabet
 * first, since letters take their values from it.
 */
#include "engine/variant_test.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

class VariantTestTest : public ::testing::Test {
 protected:
  VariantTestTest() { SetActiveAlphabet(session_.tables, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"); }
  SearchSession session_;
};

TEST_F(VariantTestTest, WorkedSums) {
  // In rows of six with the second row mirrored, F I G L E A F count 6, 14, 16, 11, 5, 1, 6, which
  // makes 59. Weighted by position, with the space taking weight 4, they make 222.
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 2, "FIG LEAF", false), 59);
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 2, "FIG LEAF", true), 222);
  EXPECT_EQ(VariantSum(session_.tables, 15, 10, 1, false, 0, "WORD", false), 666);
  EXPECT_EQ(VariantSum(session_.tables, 3, 2, 6, true, 0, "CAT", true), 666);
}

TEST_F(VariantTestTest, NonLettersAddNothingButTakeWeightPositions) {
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 0, "", false), 0);
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 0, "12 -!", true), 0);
  // The space shifts the weights of C, A, T (3, 1, 32) from 1, 2, 3 to 2, 3, 4, so 101 becomes
  // 137; unweighted, both sums are 36.
  EXPECT_NE(VariantSum(session_.tables, 6, 1, 0, false, 0, " CAT", true),
            VariantSum(session_.tables, 6, 1, 0, false, 0, "CAT", true));
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 0, " CAT", false),
            VariantSum(session_.tables, 6, 1, 0, false, 0, "CAT", false));
}

TEST_F(VariantTestTest, OnlyExactly666AppendsASection) {
  EXPECT_TRUE(TestVariant(session_, 15, 10, 1, false, 0, "WORD", false, 1));
  const std::size_t after_match = session_.report.ReportBody.size();
  EXPECT_GT(after_match, 0u);
  // WORD under FirstRow 1 but FirstColumn 9 or 11 misses by the word's letter count.
  EXPECT_FALSE(TestVariant(session_, 15, 9, 1, false, 0, "WORD", false, 1));
  EXPECT_FALSE(TestVariant(session_, 15, 11, 1, false, 0, "WORD", false, 1));
  EXPECT_EQ(session_.report.ReportBody.size(), after_match);
  EXPECT_EQ(session_.MatchCount, 0) << "the caller counts matches";
}

}  // namespace
}  // namespace quarvex
