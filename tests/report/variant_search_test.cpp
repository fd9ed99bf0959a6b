// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/variant_search.h"

#include <gtest/gtest.h>

#include "report/match_section.h"
#include "support/recording_host.h"

namespace quarvex {
namespace {

using testing::RecordingHost;

// Writes the section of every match it is handed, as the page would.
class SectionCollector final : public MatchSink {
 public:
  void OnMatch(const LetterTables& tables, std::string_view phrase,
               const FoundVariant& match) override {
    AppendMatchSection(report, tables, messages_, phrase, match);
  }
  ReportState report;

 private:
  MessageTable messages_;
};

class VariantSearchTest : public ::testing::Test {
 protected:
  VariantSearchTest() {
    session_.tables.UpperAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    session_.tables.LowerAlphabet = "abcdefghijklmnopqrstuvwxyz";
    session_.matches = &sections_;
  }
  int Search(const std::string& phrase) { return SearchVariants(session_, host_, phrase); }

  SectionCollector sections_;
  SearchSession session_;
  RecordingHost host_;
};

TEST_F(VariantSearchTest, WordAtQuickDepth) {
  host_.depth = SearchDepth::kQuick;
  EXPECT_EQ(Search("WORD"), kFoundResult);
  EXPECT_EQ(session_.VariantCount, 3884584);
  EXPECT_EQ(session_.MatchesInBestPass, 265);
  EXPECT_EQ(session_.MatchesInGoodPass, 1227);
  EXPECT_EQ(session_.MatchCount, 265 + 1227);
  EXPECT_EQ(host_.progress2_maximum, 5 * 512);
  ASSERT_EQ(host_.steps.size(), 5u * 512);
  EXPECT_EQ(host_.steps.back().progress2, 5 * 512);
  // The first match: Columns 2, FirstColumn 1, FirstRow 0 over Word.
  EXPECT_NE(sections_.report.ReportBody.find("Counting variant # 1</b></font><br><br>Numerical "
                                             "correspondence \"<font color=blue>Word</font>\": "
                                             "<b>(111+201+212+142=666)</b>"),
            std::string::npos);
}

TEST_F(VariantSearchTest, WordAtNormalDepthAddsTheThirdPass) {
  EXPECT_EQ(Search("WORD"), kFoundResult);
  EXPECT_EQ(session_.VariantCount, 6292384);
  EXPECT_EQ(session_.MatchCount - session_.MatchesInBestPass - session_.MatchesInGoodPass, 814);
  EXPECT_EQ(host_.steps.size(), 5u * 1024);
  EXPECT_EQ(host_.depth_readings, 2);
}

TEST_F(VariantSearchTest, FirstBarCyclesThroughItsRange) {
  host_.depth = SearchDepth::kQuick;
  Search("WORD");
  EXPECT_EQ(host_.steps[0].progress1, 1);
  EXPECT_EQ(host_.steps[255].progress1, 256);
  EXPECT_EQ(host_.steps[256].progress1, 0);
  EXPECT_EQ(host_.steps[257].progress1, 1);
}

TEST_F(VariantSearchTest, DepthChangedDuringTheSearchCountsAtTheSecondReading) {
  host_.depth = SearchDepth::kQuick;
  host_.on_step = [this](int step) {
    if (step == 10) host_.depth = SearchDepth::kNormal;
  };
  Search("WORD");
  EXPECT_EQ(host_.progress2_maximum, 5 * 512);
  EXPECT_EQ(host_.steps.size(), 5u * 1024) << "the third pass runs all the same";
  EXPECT_EQ(session_.VariantCount, 6292384);
}

TEST_F(VariantSearchTest, StopTestsNothingMoreButRunsEveryStep) {
  host_.depth = SearchDepth::kQuick;
  host_.stop_at_step = 1500;  // in the second pass, after the first
  EXPECT_EQ(Search("WORD"), 0);
  EXPECT_EQ(host_.steps.size(), 5u * 512);
  EXPECT_GT(session_.MatchCount, 0);
  EXPECT_LT(session_.VariantCount, 3884584);
  // Every counted match has its section in the report.
  std::size_t sections = 0;
  for (std::size_t at = 0;
       (at = sections_.report.ReportBody.find("Counting variant #", at)) != std::string::npos;
       ++at) {
    ++sections;
  }
  EXPECT_EQ(static_cast<std::int64_t>(sections), session_.MatchCount);
}

TEST_F(VariantSearchTest, EmptyAlphabetHalfStillTakesItsSteps) {
  session_.tables.LowerAlphabet.clear();
  host_.depth = SearchDepth::kQuick;
  Search("WORD");
  // Without small letters every case form is WORD: the capitals' entry, and the small
  // letters' entry, which has an empty alphabet and tests nothing but still takes its 512
  // steps. Upper+Lower and Lower+Upper are the capitals again and are not searched twice.
  EXPECT_EQ(host_.steps.size(), 2u * 512);
  // The 26-letter entry tries 1708 (Columns, Reversed, MirrorMask) shapes: per
  // Columns 1..26 that is 2, 512, 512, 256, 128, 64, 32, 32, 16, 16 x 3, 8, 8 x 12 and 2
  // (masks below 2^rows, capped at 256; Columns 1 takes mask 0 only, Columns 26 is not
  // reversed). The first two passes cover FirstColumn and FirstRow 0..10 once (11 x 11
  // pairs), each plain and weighted; the empty entry tries nothing.
  EXPECT_EQ(session_.VariantCount, 1708 * 11 * 11 * 2);
}

TEST_F(VariantSearchTest, ThirtyThreeRowsAdmitOnlyTwoMasks) {
  EXPECT_TRUE(CombinationTried(66, 2, false, 1));
  EXPECT_FALSE(CombinationTried(66, 2, false, 2));
  EXPECT_FALSE(CombinationTried(64, 2, false, 1)) << "32 rows admit MirrorMask 0 only";
  EXPECT_TRUE(CombinationTried(26, 3, false, 255));
  EXPECT_FALSE(CombinationTried(26, 1, false, 1));
  EXPECT_FALSE(CombinationTried(26, 26, true, 0));
}

}  // namespace
}  // namespace quarvex
