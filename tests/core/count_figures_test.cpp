// SPDX-License-Identifier: GPL-3.0-or-later
// The count with its figures: the sweep and the baseline that RunCount works out after
// the count when asked, with the count's own phrase, alphabet and host.
#include "core/count_figures.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "core/alphabet_files.h"
#include "core/count_run.h"
#include "core/silent_host.h"
#include "report/page_file.h"
#include "support/recording_host.h"
#include "support/shipped_data.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

using testing::RecordingHost;

class CountFiguresTest : public ::testing::Test {
 protected:
  CountFiguresTest() { dir_.Write("1.abc", testing::EnglishAlphabetFile()); }

  CountReport Count(const std::string& phrase, const FiguresRequest& figures, CountHost& host,
                    int alphabet_index = 0, PageTarget* page = nullptr) {
    ProgramFolder folder(dir_.path());
    return RunCount(
        {&folder, phrase, alphabet_index, &messages_, page, SearchEngine::kFast, figures}, host);
  }

  static LetterTables English() {
    LetterTables alphabets;
    alphabets.UpperAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    alphabets.LowerAlphabet = "abcdefghijklmnopqrstuvwxyz";
    return alphabets;
  }

  testing::TempDir dir_;
  MessageTable messages_;
};

// At the quick depth, which no default is: the sweep follows the host.
TEST_F(CountFiguresTest, SweepFollowsTheCountWithItsOwnPhraseAndAlphabet) {
  RecordingHost host(SearchDepth::kQuick);
  // The alphabet file is gone once the count is done: the figures use the one it loaded.
  host.on_done = [&](const CountReport&) { dir_.Write("1.abc", ""); };
  const CountReport report =
      Count("Fig leaf", {TotalRange{600, 700}, std::nullopt, 1, std::nullopt, nullptr}, host);
  ASSERT_EQ(report.outcome, CountOutcome::kFound);
  ASSERT_EQ(host.done_reports.size(), 1u);
  EXPECT_FALSE(host.done_reports[0].figures.worked_out) << "the count is told before its figures";
  EXPECT_EQ(host.done_reports[0].boxes.back().box.caption.rfind(messages_.mFound, 0), 0u);

  const CountFigures& figures = report.figures;
  EXPECT_TRUE(figures.Complete());
  ASSERT_EQ(figures.sweep.size(), 101u);
  EXPECT_EQ(figures.sweep[66], report.counts.MatchCount);
  EXPECT_EQ(figures.sweep_counts.VariantCount, report.counts.VariantCount);
  EXPECT_EQ(figures.sweep_counts.MatchesInGoodPass, report.counts.MatchesInGoodPass);
  EXPECT_EQ(host.steps.size(), 2 * host.steps_at_done) << "the sweep steps as the count does";
  EXPECT_FALSE(figures.baseline.has_value());
}

TEST_F(CountFiguresTest, BaselineOnTheHostOrOnThreadsGivesTheSameFigures) {
  const FiguresRequest asked{std::nullopt, 12, 5, std::nullopt, nullptr};
  RecordingHost on_host(SearchDepth::kQuick);
  const CountReport report = Count("Fig leaf", asked, on_host);
  ASSERT_TRUE(report.figures.baseline.has_value());
  EXPECT_GT(on_host.steps.size(), on_host.steps_at_done) << "counted with the host's steps";

  RecordingHost threaded(SearchDepth::kQuick);
  threaded.threads = 3;
  const CountReport on_threads = Count("Fig leaf", asked, threaded);
  EXPECT_EQ(threaded.steps.size(), threaded.steps_at_done) << "the threads have hosts of their own";

  SilentHost direct_host(SearchDepth::kQuick, {}, 2);
  const BaselineFigures direct =
      RunBaseline(English(), "Fig leaf", report.counts.MatchCount, 12, 5, direct_host);
  for (const CountReport* r : {&report, &on_threads}) {
    ASSERT_TRUE(r->figures.Complete() && r->figures.baseline);
    const BaselineFigures& b = *r->figures.baseline;
    EXPECT_EQ(std::tie(b.phrases, b.min, b.median, b.p90, b.max, b.at_least),
              std::tie(direct.phrases, direct.min, direct.median, direct.p90, direct.max,
                       direct.at_least));
  }
}

// The real words are measured against the phrase's own matches over every pass, not
// those of one pass: at Normal the two differ, and so do the verdicts they give.
TEST_F(CountFiguresTest, RealWordsMeasuredAgainstThePhrasesMatchCount) {
  WordLists lists("own.txt", "fig\nfog\nbag\nleaf\nloaf\nlead\nread\nhelp\nyes\nzoo\n");
  const FiguresRequest asked{std::nullopt, std::nullopt, 3, 40, &lists};
  RecordingHost host(SearchDepth::kNormal);
  const CountReport report = Count("Fig leaf", asked, host);
  ASSERT_TRUE(report.figures.Complete() && report.figures.words);
  const SearchCounts& counts = report.counts;
  ASSERT_NE(counts.MatchCount, counts.MatchesInBestPass);

  const auto at_least = [&](std::int64_t phrase_matches) {
    SilentHost direct_host(SearchDepth::kNormal, {}, 1);
    return RunWords(English(), *lists.For(0, English()).list, "own.txt", "Fig leaf", phrase_matches,
                    40, 3, direct_host, {})
        .at_least;
  };
  const std::int64_t against_all = at_least(counts.MatchCount);
  ASSERT_NE(against_all, at_least(counts.MatchesInBestPass)) << "the fixture tells them apart";
  EXPECT_EQ(report.figures.words->phrases, 40);
  EXPECT_EQ(report.figures.words->at_least, against_all);
}

TEST_F(CountFiguresTest, StopDuringTheFiguresMakesTheOutcomeStopped) {
  PageFile page(dir_.path() + "result.html");
  RecordingHost host(SearchDepth::kQuick);
  // Halfway through the sweep, whose steps are the count's.
  host.on_done = [&](const CountReport&) {
    host.stop_at_step = static_cast<int>(host.steps.size() + host.steps.size() / 2);
  };
  const CountReport report =
      Count("WORD", {TotalRange{1, 999}, 10, 1, std::nullopt, nullptr}, host, 0, &page);
  EXPECT_EQ(host.done_reports.at(0).outcome, CountOutcome::kFound);
  EXPECT_EQ(report.outcome, CountOutcome::kStopped);
  EXPECT_TRUE(report.page_written) << "the page was done before the figures";
  EXPECT_TRUE(report.figures.stopped);
  EXPECT_FALSE(report.figures.baseline.has_value()) << "a stop in the sweep skips the baseline";
  ASSERT_EQ(report.boxes.size(), 1u);
  EXPECT_EQ(report.boxes[0].kind, CountBoxKind::kOutcome);
  EXPECT_EQ(report.boxes[0].box.caption, messages_.mSearchNotComplete);
  EXPECT_EQ(report.boxes[0].box.text, messages_.mExecutionTerminatedByUser);
}

TEST_F(CountFiguresTest, BaselineHearsTheStopOnTheHostAndOnThreads) {
  const FiguresRequest asked{std::nullopt, 12, 5, std::nullopt, nullptr};
  RecordingHost measure(SearchDepth::kQuick);
  Count("Fig leaf", asked, measure);
  const std::size_t steps_per_phrase = (measure.steps.size() - measure.steps_at_done) / 12;

  // On the host: a stop in the third phrase leaves two counted.
  RecordingHost host(SearchDepth::kQuick);
  host.on_done = [&](const CountReport&) {
    host.stop_at_step = static_cast<int>(host.steps.size() + 2 * steps_per_phrase + 1);
  };
  const CountReport on_host = Count("Fig leaf", asked, host);
  EXPECT_EQ(on_host.outcome, CountOutcome::kStopped);
  ASSERT_TRUE(on_host.figures.baseline.has_value());
  EXPECT_EQ(on_host.figures.baseline->phrases, 2);

  // On threads: the host's stop request, asked from each thread, counts no phrase.
  RecordingHost threaded(SearchDepth::kQuick);
  threaded.threads = 2;
  threaded.on_done = [&](const CountReport&) { threaded.stop_requested = true; };
  const CountReport on_threads = Count("Fig leaf", asked, threaded);
  EXPECT_EQ(on_threads.outcome, CountOutcome::kStopped);
  ASSERT_TRUE(on_threads.figures.baseline.has_value());
  EXPECT_EQ(on_threads.figures.baseline->phrases, 0);
}

// A comparison whose interval is open draws on, one settling size at a time, and its
// figures are then those of one draw of that many: each smaller size left the share open,
// and the last settles the verdict or is the limit, where it is borderline.
TEST_F(CountFiguresTest, AnOpenShareDrawsOnUntilSettled) {
  // 2 of 20 at first (3-30 %), then 100 and 400.
  const std::string phrase = "Nero";
  const FiguresRequest asked{std::nullopt, 20, 1, std::nullopt, nullptr};
  RecordingHost host(SearchDepth::kQuick);
  const CountReport report = Count(phrase, asked, host);
  ASSERT_TRUE(report.figures.Complete() && report.figures.baseline && report.figures.verdict);
  const BaselineFigures& b = *report.figures.baseline;
  ASSERT_GT(b.phrases, 20) << "the fixture's share is open at 20";
  const auto draw = [&](std::int64_t size) {
    SilentHost direct_host(SearchDepth::kQuick, {}, 2);
    return RunBaseline(English(), phrase, report.counts.MatchCount, size, 1, direct_host);
  };
  const BaselineFigures direct = draw(b.phrases);
  EXPECT_EQ(std::tie(b.min, b.median, b.p90, b.max, b.at_least),
            std::tie(direct.min, direct.median, direct.p90, direct.max, direct.at_least));
  // The sizes on the way: 20 asked, then 100, 400 and 1,600.
  const std::int64_t sizes[] = {20, 100, 400, 1600};
  for (const std::int64_t size : sizes) {
    if (size >= b.phrases) break;
    const BaselineFigures smaller = draw(size);
    EXPECT_FALSE(SettleShare(smaller.at_least, size)) << size << ": settled already";
  }
  const std::optional<Judgement> settled = SettleShare(b.at_least, b.phrases);
  EXPECT_EQ(report.figures.verdict->judgement, settled.value_or(Judgement::kBorderline));
  EXPECT_TRUE(settled || b.phrases == 1600) << b.at_least << " of " << b.phrases;
}

// The verdict on phrases near and far from the threshold does not turn from "Unusual" to
// "Nothing special" with the seed: the shipped Greek alphabet and word list at Normal,
// 100 random phrases and 100 of real words asked, ten seeds each.
TEST(CountFiguresSeedsTest, NoVerdictFlipsWithTheSeed) {
  const std::vector<std::string> phrases = {
      "\u039b\u0391\u039c\u03a0\u0395\u03a4\u0399\u03a3",        // ΛΑΜΠΕΤΙΣ
      "\u03a4\u0395\u0399\u03a4\u0391\u039d",                    // ΤΕΙΤΑΝ
      "\u039b\u0391\u03a4\u0395\u0399\u039d\u039f\u03a3",        // ΛΑΤΕΙΝΟΣ
      "\u039d\u0395\u03a1\u03a9\u039d",                          // ΝΕΡΩΝ
      "\u0398\u0395\u039f\u03a3",                                // ΘΕΟΣ
      "\u039b\u039f\u0393\u039f\u03a3",                          // ΛΟΓΟΣ
      "\u0399\u0397\u03a3\u039f\u03a5\u03a3",                    // ΙΗΣΟΥΣ
      "\u039a\u0391\u0399\u03a3\u0391\u03a1",                    // ΚΑΙΣΑΡ
      "\u0391\u039d\u03a4\u0395\u039c\u039f\u03a3",              // ΑΝΤΕΜΟΣ
      "\u0394\u0395\u0399\u03a0\u039d\u0399\u0396\u0395",        // ΔΕΙΠΝΙΖΕ
      "\u0398\u0397\u03a1\u0399\u039f\u039d",                    // ΘΗΡΙΟΝ
      "\u0391\u03a1\u039d\u039f\u03a5\u039c\u0395",              // ΑΡΝΟΥΜΕ
      "\u039a\u0391\u039a\u0397",                                // ΚΑΚΗ
      "\u03a3\u039f\u03a6\u0399\u0391",                          // ΣΟΦΙΑ
      "\u0391\u0393\u0391\u03a0\u0397",                          // ΑΓΑΠΗ
      "\u0395\u0399\u03a1\u0397\u039d\u0397",                    // ΕΙΡΗΝΗ
      "\u03a0\u039f\u039b\u0395\u039c\u039f\u03a3",              // ΠΟΛΕΜΟΣ
      "\u0398\u0391\u039b\u0391\u03a3\u03a3\u0391",              // ΘΑΛΑΣΣΑ
      "\u0391\u0398\u0397\u039d\u0391",                          // ΑΘΗΝΑ
      "\u039c\u0391\u039a\u0395\u0394\u039f\u039d\u0399\u0391",  // ΜΑΚΕΔΟΝΙΑ
  };
  const std::string& data = testing::kShippedDataFolder;
  const MessageTable messages;
  ProgramFolder folder(data);
  for (const std::string& phrase : phrases) {
    std::set<Judgement> judgements;
    std::string seen;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
      SilentHost host(SearchDepth::kNormal, {}, 0);
      CountRequest request{&folder, phrase, kChooseAlphabet, &messages};
      request.figures = {std::nullopt, 100, seed, 100, &folder.Words()};
      const CountReport report = RunCount(request, host);
      ASSERT_TRUE(report.figures.verdict) << phrase << " seed " << seed;
      judgements.insert(report.figures.verdict->judgement);
      seen += "\n  seed " + std::to_string(seed) + ": " + report.figures.verdict->text;
    }
    EXPECT_FALSE(judgements.count(Judgement::kUnusual) && judgements.count(Judgement::kOrdinary))
        << phrase << seen;
  }
}

TEST_F(CountFiguresTest, RefusedOrStoppedCountsWorkOutNoFigures) {
  const FiguresRequest asked{TotalRange{1, 10}, 3, 1, std::nullopt, nullptr};
  struct Case {
    const char* label;
    std::string phrase;
    int alphabet_index;
    int stop_at_step;
  };
  const Case cases[] = {
      {"refused phrase", "x", 0, 0},
      {"missing alphabet", "WORD", 5, 0},
      {"stopped count", "WORD", 0, 3},
  };
  for (const Case& c : cases) {
    RecordingHost host(SearchDepth::kQuick);
    host.stop_at_step = c.stop_at_step;
    const CountReport report = Count(c.phrase, asked, host, c.alphabet_index);
    EXPECT_EQ(host.done_reports.size(), 1u) << c.label;
    EXPECT_FALSE(report.figures.worked_out) << c.label;
    EXPECT_EQ(host.steps.size(), host.steps_at_done) << c.label;
  }
}

}  // namespace
}  // namespace quarvex
