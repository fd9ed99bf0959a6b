// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/sum_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quarvex {
namespace {

// Keeps every match it is handed.
class MatchList final : public MatchSink {
 public:
  // The view is copied into a string of its own, so the list does not depend on how long the
  // searcher's phrase lives. Both vectors grow together: phrases[i] belongs to matches[i].
  void OnMatch(const LetterTables&, std::string_view phrase, const FoundVariant& match) override {
    phrases.emplace_back(phrase);
    matches.push_back(match);
  }
  std::vector<std::string> phrases;
  std::vector<FoundVariant> matches;
};

class SumCheckTest : public ::testing::Test {
 protected:
  // The 26 letters must be active before a sum is taken. found_ is declared before session_ and so
  // outlives it, which keeps the sink pointer valid.
  SumCheckTest() {
    SetActiveAlphabet(session_.tables, "ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    session_.matches = &found_;
  }
  MatchList found_;
  SearchSession session_;
};

TEST_F(SumCheckTest, WorkedSums) {
  // Mask 2 mirrors row 1, G to L: I, G and L count 14, 16 and 11 instead of 13, 11 and 16, so the
  // sum is 59 and not 58. Weighted, each value is multiplied by its place in the phrase, counting
  // from 1 with the space included.
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 2, "FIG LEAF", false), 59);
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 2, "FIG LEAF", true), 222);
  // RowStep is 100 here: 217 + 124 + 212 + 113.
  EXPECT_EQ(VariantSum(session_.tables, 15, 10, 1, false, 0, "WORD", false), 666);
  // The flag lays the alphabet out from its last letter, so C, A and T count 134, 143 and 82, and
  // 134 + 2 * 143 + 3 * 82 = 666.
  EXPECT_EQ(VariantSum(session_.tables, 3, 2, 6, true, 0, "CAT", true), 666);
}

TEST_F(SumCheckTest, NonLettersAddNothingButTakeWeightPositions) {
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 0, "", false), 0);
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 0, "12 -!", true), 0);
  // The leading space moves each weight up by one: 137 against 101.
  EXPECT_NE(VariantSum(session_.tables, 6, 1, 0, false, 0, " CAT", true),
            VariantSum(session_.tables, 6, 1, 0, false, 0, "CAT", true));
  EXPECT_EQ(VariantSum(session_.tables, 6, 1, 0, false, 0, " CAT", false),
            VariantSum(session_.tables, 6, 1, 0, false, 0, "CAT", false));
}

TEST_F(SumCheckTest, OnlyExactly666IsHandedOn) {
  // A count other than zero shows that earlier_matches is taken from the session.
  session_.MatchCount = 7;
  EXPECT_TRUE(TestVariant(session_, 15, 10, 1, false, 0, "WORD", false, 2));
  ASSERT_EQ(found_.matches.size(), 1u);
  const FoundVariant& match = found_.matches[0];
  EXPECT_EQ(found_.phrases[0], "WORD");
  EXPECT_EQ(match.Columns, 15);
  EXPECT_EQ(match.FirstColumn, 10);
  EXPECT_EQ(match.FirstRow, 1);
  EXPECT_EQ(match.Tier, 2);
  EXPECT_EQ(match.earlier_matches, 7);
  // WORD under FirstRow 1 but FirstColumn 9 or 11 misses by the word's letter count.
  EXPECT_FALSE(TestVariant(session_, 15, 9, 1, false, 0, "WORD", false, 1));
  EXPECT_FALSE(TestVariant(session_, 15, 11, 1, false, 0, "WORD", false, 1));
  EXPECT_EQ(found_.matches.size(), 1u);
  EXPECT_EQ(session_.MatchCount, 7) << "the caller counts matches";
}

}  // namespace
}  // namespace quarvex
