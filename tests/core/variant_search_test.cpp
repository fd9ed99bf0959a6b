/*
 * Runs SearchVariants over whole phrases against a recording host and checks its counters,
 * progress steps, depth readings, report and page. The fixture gives each test a fresh session and
 * a page path in its own temporary folder. A test sets depth, alphabets or a stop on the host or
 * session first, then calls Search and reads both.
 */
#include "engine/variant_search.h"

#include <gtest/gtest.h>

#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

using testing::RecordingHost;
using testing::TempDir;

class VariantSearchTest : public ::testing::Test {
 protected:
  VariantSearchTest() {
    session_.tables.UpperAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    session_.tables.LowerAlphabet = "abcdefghijklmnopqrstuvwxyz";
    session_.PagePath = dir_.path() + "result.html";
  }
  int Search(const std::string& phrase) { return SearchVariants(session_, host_, phrase); }

  TempDir dir_;
  SearchSession session_;
  RecordingHost host_;
};

// The report writes a letter's row and column side by side. With the capitals followed by the
// small letters in two columns, W has index 22, so row 11 and column 1 give 111; o has index 40,
// so row 20 and column 1 give 201.
TEST_F(VariantSearchTest, WordAtQuickDepth) {
  host_.depth = SearchDepth::kQuick;
  EXPECT_EQ(Search("WORD"), kFoundResult);
  EXPECT_EQ(session_.VariantCount, 3884584);
  EXPECT_EQ(session_.MatchesInBestPass, 265);
  EXPECT_EQ(session_.MatchesInGoodPass, 1227);
  EXPECT_EQ(session_.MatchCount, 265 + 1227);
  // WORD yields five case forms, and each takes 512 steps at quick depth, or 1024 once the third
  // pass runs.
  EXPECT_EQ(host_.progress2_maximum, 5 * 512);
  ASSERT_EQ(host_.steps.size(), 5u * 512);
  EXPECT_EQ(host_.steps.back().progress2, 5 * 512);
  // The first match: Columns 2, FirstColumn 1, FirstRow 0 over Word.
  EXPECT_NE(session_.report.ReportBody.find("Counting variant # 1</b></font><br><br>Numerical "
                                            "correspondence \"<font color=blue>Word</font>\": "
                                            "<b>(111+201+212+142=666)</b>"),
            std::string::npos);
}

TEST_F(VariantSearchTest, WordAtNormalDepthAddsTheThirdPass) {
  EXPECT_EQ(Search("WORD"), kFoundResult);
  EXPECT_EQ(session_.VariantCount, 6292384);
  // The third pass has no counter of its own, so its matches are what the total holds beyond the
  // other two: 2306 - 265 - 1227 = 814.
  EXPECT_EQ(session_.MatchCount - session_.MatchesInBestPass - session_.MatchesInGoodPass, 814);
  EXPECT_EQ(host_.steps.size(), 5u * 1024);
  // The first reading sets the second bar's maximum, the second decides whether the third pass
  // runs.
  EXPECT_EQ(host_.depth_readings, 2);
  EXPECT_TRUE(session_.PageStatus.ok());
  EXPECT_FALSE(dir_.Read("result.html").empty());
}

TEST_F(VariantSearchTest, FirstBarCyclesThroughItsRange) {
  host_.depth = SearchDepth::kQuick;
  Search("WORD");
  EXPECT_EQ(host_.steps[0].progress1, 1);
  EXPECT_EQ(host_.steps[255].progress1, 256);
  // The bar shows 0 to 256, which is 257 values, so it returns to 0 one step after 256 and not at
  // it.
  EXPECT_EQ(host_.steps[256].progress1, 0);
  EXPECT_EQ(host_.steps[257].progress1, 1);
}

TEST_F(VariantSearchTest, DepthChangedDuringTheSearchCountsAtTheSecondReading) {
  host_.depth = SearchDepth::kQuick;
  host_.on_step = [this](int step) {
    // Step 10 falls between the two depth readings, so the bar's maximum stays at 2560 while 5120
    // steps are taken.
    if (step == 10) host_.depth = SearchDepth::kNormal;
  };
  Search("WORD");
  EXPECT_EQ(host_.progress2_maximum, 5 * 512);
  EXPECT_EQ(host_.steps.size(), 5u * 1024) << "the third pass runs all the same";
  EXPECT_EQ(session_.VariantCount, 6292384);
}

TEST_F(VariantSearchTest, StopTestsNothingMoreButRunsEveryStepAndWritesThePage) {
  host_.depth = SearchDepth::kQuick;
  host_.StopAtStep(session_, 1500);  // in the second pass, after the first
  // A stopped search returns 0 even though matches were already counted.
  EXPECT_EQ(Search("WORD"), 0);
  EXPECT_EQ(host_.steps.size(), 5u * 512);
  EXPECT_GT(session_.MatchCount, 0);
  EXPECT_LT(session_.VariantCount, 3884584);
  // Every counted match has its section in the report.
  std::size_t sections = 0;
  // Stepping one character past each hit keeps find from returning the same section again.
  for (std::size_t at = 0;
       (at = session_.report.ReportBody.find("Counting variant #", at)) != std::string::npos;
       ++at) {
    ++sections;
  }
  EXPECT_EQ(static_cast<std::int64_t>(sections), session_.MatchCount);
  EXPECT_NE(dir_.Read("result.html").find("Found <b>" + std::to_string(session_.MatchCount)),
            std::string::npos);
}

TEST_F(VariantSearchTest, EmptyAlphabetHalfStillTakesItsSteps) {
  session_.tables.LowerAlphabet.clear();
  host_.depth = SearchDepth::kQuick;
  Search("WORD");
  // Without small letters every case form is WORD: four entries, the second of which has
  // an empty alphabet and tests nothing but still takes its 512 steps.
  EXPECT_EQ(host_.steps.size(), 4u * 512);
  EXPECT_GT(session_.VariantCount, 0);
}

TEST_F(VariantSearchTest, ThirtyThreeRowsAdmitOnlyTwoMasks) {
  EXPECT_TRUE(CombinationTried(66, 2, false, 1));
  EXPECT_FALSE(CombinationTried(66, 2, false, 2));
  EXPECT_FALSE(CombinationTried(64, 2, false, 1)) << "32 rows admit MirrorMask 0 only";
  EXPECT_TRUE(CombinationTried(26, 3, false, 255));
  EXPECT_FALSE(CombinationTried(26, 1, false, 1));
  EXPECT_FALSE(CombinationTried(26, 26, true, 0));
}

TEST_F(VariantSearchTest, NoMatchStillWritesThePage) {
  // Neither x nor y is in these alphabets, so each sum stays 0 and cannot reach 666.
  session_.tables.UpperAlphabet = "Q";
  session_.tables.LowerAlphabet = "q";
  host_.depth = SearchDepth::kQuick;
  EXPECT_EQ(Search("xy"), 0);
  EXPECT_EQ(session_.MatchCount, 0);
  EXPECT_NE(dir_.Read("result.html").find("Found <b>0</b>"), std::string::npos);
}

TEST_F(VariantSearchTest, PageThatCannotBeCreatedIsShownAndTheSearchGoesOn) {
  // The folder "missing" does not exist, so creating the page fails. The result is still
  // kFoundResult; the failure shows only in the message box and PageStatus.
  session_.PagePath = dir_.path() + "missing/result.html";
  host_.depth = SearchDepth::kQuick;
  EXPECT_EQ(Search("WORD"), kFoundResult);
  ASSERT_EQ(host_.boxes.size(), 1u);
  EXPECT_EQ(host_.boxes[0].text, "Unable to create file \"" + session_.PagePath);
  EXPECT_EQ(host_.boxes[0].caption, "If such file exists - remove it and try one more time");
  EXPECT_EQ(host_.boxes[0].icon, MessageIcon::kError);
  EXPECT_EQ(session_.PageStatus.code(), Status::Code::kCreateFailed);
}

}  // namespace
}  // namespace quarvex
