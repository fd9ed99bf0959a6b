/*
 * Runs a phrase through RunSkeptic and checks its two optional parts, a sweep over a range of
 * totals and a baseline of other phrases, against RunCount and RunBaseline called directly. Each
 * test adjusts a request from the fixture, whose temporary folder holds a single alphabet, and
 * passes a recording host that sets the depth, logs the steps and can ask for a stop. The sweep
 * comes before the baseline, so where a stop lands decides which figures the report still holds.
 */
#include "core/skeptic_run.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/count_run.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

class SkepticRunTest : public ::testing::Test {
 protected:
  SkepticRunTest() { dir_.Write("1.abc", testing::EnglishAlphabetFile()); }

  // Sweep, baseline and seed stay at their defaults, so each test turns on just the part it needs.
  // Index 0 is 1.abc.
  SkepticRequest Request(const std::string& phrase) {
    SkepticRequest request;
    request.directory = dir_.path();
    request.phrase = phrase;
    request.alphabet_index = 0;
    return request;
  }

  testing::TempDir dir_;
};

// At the quick depth, which no default is: the sweep and the baseline follow the host.
TEST_F(SkepticRunTest, SweepAndBaselineOfACountedPhrase) {
  MessageTable messages;
  testing::RecordingHost count_host(SearchDepth::kQuick);
  const CountReport count = RunCount({dir_.path(), "Fig leaf", 0, &messages, nullptr}, count_host);
  ASSERT_EQ(count.stage, CountStage::kCounted);

  SkepticRequest request = Request("Fig leaf");
  // Both ends are included, which makes 101 entries; total 666 sits at index 666 - 600 = 66.
  request.sweep = TotalRange{600, 700};
  request.baseline = 8;
  request.seed = 3;
  request.phrase_matches = count.counts.MatchCount;
  testing::RecordingHost host(SearchDepth::kQuick);
  const SkepticReport report = RunSkeptic(request, host);
  EXPECT_TRUE(report.counted);
  EXPECT_FALSE(report.stopped);
  ASSERT_EQ(report.sweep.size(), 101u);
  EXPECT_EQ(report.sweep[66], count.counts.MatchCount);
  EXPECT_EQ(report.sweep_counts.VariantCount, count.counts.VariantCount);
  EXPECT_EQ(report.sweep_counts.MatchesInGoodPass, count.counts.MatchesInGoodPass);
  EXPECT_EQ(host.steps.size(), count_host.steps.size()) << "the sweep steps as the count does";

  LetterTables alphabets;
  alphabets.UpperAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  alphabets.LowerAlphabet = "abcdefghijklmnopqrstuvwxyz";
  // Same depth, match count, number of phrases (8) and seed (3) as the request, so the same
  // phrases are drawn and the figures can be compared exactly.
  const BaselineFigures direct = RunBaseline(alphabets, "Fig leaf", SearchDepth::kQuick,
                                             count.counts.MatchCount, 8, 3, 1, nullptr);
  ASSERT_TRUE(report.baseline.has_value());
  EXPECT_EQ(
      std::tie(report.baseline->phrases, report.baseline->min, report.baseline->median,
               report.baseline->p90, report.baseline->max, report.baseline->at_least),
      std::tie(direct.phrases, direct.min, direct.median, direct.p90, direct.max, direct.at_least));
}

TEST_F(SkepticRunTest, RefusedPhraseOrAlphabetGivesNoFigures) {
  testing::RecordingHost host;
  SkepticRequest request = Request("x");
  request.sweep = TotalRange{1, 10};
  EXPECT_FALSE(RunSkeptic(request, host).counted);
  request = Request("WORD");
  // Index 5 would be 6.abc, which the folder lacks, so here the alphabet is refused and not the
  // phrase.
  request.alphabet_index = 5;
  request.baseline = 3;
  EXPECT_FALSE(RunSkeptic(request, host).counted);
  EXPECT_TRUE(host.steps.empty());
}

TEST_F(SkepticRunTest, StopInTheSweepSkipsTheBaseline) {
  SkepticRequest request = Request("WORD");
  request.sweep = TotalRange{1, 999};
  request.baseline = 10;
  testing::RecordingHost host(SearchDepth::kQuick);
  host.stop_at_step = 100;
  const SkepticReport report = RunSkeptic(request, host);
  // A stopped run still says counted: the flag tells that phrase and alphabet were accepted, not
  // that the run finished.
  EXPECT_TRUE(report.counted);
  EXPECT_TRUE(report.stopped);
  EXPECT_FALSE(report.baseline.has_value());
}

TEST_F(SkepticRunTest, BaselineOnTheHostGivesTheSameFiguresAndHearsItsStop) {
  SkepticRequest request = Request("Fig leaf");
  request.baseline = 12;
  request.seed = 5;
  request.phrase_matches = 3;
  testing::RecordingHost threads_host(SearchDepth::kQuick);
  const SkepticReport on_threads = RunSkeptic(request, threads_host);
  EXPECT_TRUE(threads_host.steps.empty()) << "the threads count on hosts of their own";

  // Nothing else in the request changes, so any difference in the figures comes from where the
  // baseline is counted.
  request.baseline_on_host = true;
  testing::RecordingHost host(SearchDepth::kQuick);
  const SkepticReport on_host = RunSkeptic(request, host);
  ASSERT_TRUE(on_threads.baseline && on_host.baseline);
  const BaselineFigures& a = *on_threads.baseline;
  const BaselineFigures& b = *on_host.baseline;
  EXPECT_EQ(std::tie(a.phrases, a.min, a.median, a.p90, a.max, a.at_least),
            std::tie(b.phrases, b.min, b.median, b.p90, b.max, b.at_least));
  EXPECT_FALSE(on_host.stopped);
  EXPECT_FALSE(host.steps.empty());

  // A stop in the third phrase leaves two counted.
  testing::RecordingHost stopping(SearchDepth::kQuick);
  // One phrase takes a twelfth of the full run's steps; two phrases' worth plus one falls in the
  // third. With 240 steps that is 240 / 12 * 2 + 1 = 41.
  stopping.stop_at_step = static_cast<int>(host.steps.size() / 12 * 2 + 1);
  const SkepticReport stopped = RunSkeptic(request, stopping);
  EXPECT_TRUE(stopped.stopped);
  // Unlike a stop in the sweep, one in the baseline keeps the figures of the phrases already
  // finished.
  ASSERT_TRUE(stopped.baseline.has_value());
  EXPECT_EQ(stopped.baseline->phrases, 2);
}

}  // namespace
}  // namespace quarvex
