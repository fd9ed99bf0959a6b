#include "core/batch_count.h"

#include <gtest/gtest.h>

#include <tuple>

#include "core/batch_lines.h"
#include "core/count_run.h"
#include "core/silent_host.h"
#include "core/skeptic_figures.h"
#include "fuzz/search_comparison.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

TEST(BatchLinesTest, SplitsLinesOfEveryEnding) {
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"LF", "one\ntwo\n", {"one", "two"}},
      {"CR LF and BOM", "\xEF\xBB\xBFone\r\ntwo\r\n", {"one", "two"}},
      {"no final line end", "one\ntwo", {"one", "two"}},
      {"empty lines skipped", "\n\r\none\n\n\r\ntwo\n\n", {"one", "two"}},
      {"a BOM alone", "\xEF\xBB\xBF", {}},
      {"a BOM only at the start",
       "a\n\xEF\xBB\xBF"
       "b",
       {"a",
        "\xEF\xBB\xBF"
        "b"}},
      {"blanks are a phrase", " \n", {" "}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitBatchLines(c.bytes), c.lines) << c.label;
}

class BatchCountTest : public ::testing::Test {
 protected:
  BatchCountTest() {
    dir_.Write("1.abc", testing::EnglishAlphabetFile());
    options_.directory = dir_.path();
    options_.alphabet_index = 0;
    options_.depth = SearchDepth::kQuick;
    options_.messages = &messages_;
  }

  std::vector<BatchRow> Count(const std::vector<std::string>& lines, bool* complete = nullptr) {
    std::vector<BatchRow> rows;
    SilentHost host(
        SearchDepth::kNormal, [this] { return stop_.load(); }, threads_);
    const bool all =
        CountBatch(lines, options_, host, [&](const BatchRow& row) { rows.push_back(row); });
    if (complete != nullptr) *complete = all;
    return rows;
  }

  testing::TempDir dir_;
  MessageTable messages_;
  BatchOptions options_;
  // The list host's threads and stop.
  unsigned threads_ = 0;
  std::atomic<bool> stop_{false};
};

TEST_F(BatchCountTest, RowsComeInInputOrderWithTheFiguresOfTheirCount) {
  const std::vector<std::string> lines = {"WORD", "x", "Fig leaf", "dog", "WORD", "fig"};
  threads_ = 3;
  bool complete = false;
  const std::vector<BatchRow> rows = Count(lines, &complete);
  EXPECT_TRUE(complete);
  ASSERT_EQ(rows.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    SCOPED_TRACE(lines[i]);
    EXPECT_EQ(rows[i].phrase, lines[i]);
    if (lines[i] == "x") {
      EXPECT_TRUE(rows[i].refused);
      EXPECT_EQ(rows[i].message, messages_.mTooShort);
      continue;
    }
    const testing::SearchOutcome count = testing::RunSearchCase(
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", lines[i]}, SearchEngine::kFast,
        dir_.path() + "result.html", messages_);
    EXPECT_FALSE(rows[i].refused);
    EXPECT_EQ(rows[i].variants, count.variants);
    EXPECT_EQ(rows[i].matches, count.matches);
    EXPECT_EQ(rows[i].best, count.best);
    EXPECT_EQ(rows[i].good, count.good);
    EXPECT_EQ(rows[i].outcome, count.matches > 0 ? CountOutcome::kFound : CountOutcome::kNotFound);
  }
  EXPECT_EQ(rows[0].matches, 1492);  // WORD at the quick depth
}

TEST_F(BatchCountTest, SweepAndBaselineApplyToEveryRow) {
  options_.figures = {TotalRange{600, 700}, 5, 1};
  const std::vector<BatchRow> rows = Count({"WORD", "dog"});
  ASSERT_EQ(rows.size(), 2u);
  for (const BatchRow& row : rows) {
    EXPECT_TRUE(row.figures.Complete());
    ASSERT_EQ(row.figures.sweep.size(), 101u);
    EXPECT_EQ(row.figures.sweep[66], row.matches);
    ASSERT_TRUE(row.figures.baseline.has_value());
    EXPECT_EQ(row.figures.baseline->phrases, 5);
  }
}

TEST_F(BatchCountTest, AMissingAlphabetRefusesEveryRow) {
  options_.alphabet_index = 4;
  const std::vector<BatchRow> rows = Count({"WORD", "dog"});
  ASSERT_EQ(rows.size(), 2u);
  for (const BatchRow& row : rows) {
    EXPECT_TRUE(row.refused);
    EXPECT_EQ(row.message, messages_.mUnableToGetAlphabeticalInformation);
  }
}

TEST_F(BatchCountTest, RowsUseTheAlphabetsASingleCountWouldRead) {
  // 2.abc is missing: the choice stops before 3.abc, which a given number still reaches.
  dir_.Write("3.abc",
             "[General]\nbig_abc=АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n"
             "small_abc=абвгдеёжзийклмнопрстуфхцчшщъыьэюя\n");
  const std::vector<std::string> lines = {"Лист", "Fig leaf"};
  for (const int alphabet : {kChooseAlphabet, 0, 1, 2}) {
    SCOPED_TRACE(alphabet);
    options_.alphabet_index = alphabet;
    const std::vector<BatchRow> rows = Count(lines);
    ASSERT_EQ(rows.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SilentHost host(options_.depth);
      const CountReport single =
          RunCount({dir_.path(), lines[i], alphabet, &messages_, nullptr}, host);
      EXPECT_EQ(rows[i].refused, single.stage != CountStage::kCounted) << lines[i];
      EXPECT_EQ(rows[i].alphabet_index, single.alphabet_index) << lines[i];
      EXPECT_EQ(rows[i].variants, single.counts.VariantCount) << lines[i];
      EXPECT_EQ(rows[i].matches, single.counts.MatchCount) << lines[i];
    }
    if (alphabet == 2) {
      EXPECT_GT(rows[0].matches, 0) << "3.abc is read past the gap";
    }
    if (alphabet == 1) {
      EXPECT_TRUE(rows[0].refused) << "2.abc is missing";
    }
  }
}

TEST_F(BatchCountTest, StopEmitsNoFurtherRow) {
  stop_ = true;
  bool complete = true;
  EXPECT_TRUE(Count({"WORD", "dog"}, &complete).empty());
  EXPECT_FALSE(complete);
}

TEST(SkepticFiguresTest, SummarizesASweep) {
  const TotalRange range{664, 669};
  const SweepSummary summary = SummarizeSweep(range, {4, 9, 6, 9, 1, 6});  // 666 has 6
  EXPECT_EQ(summary.count_666, 6);
  EXPECT_EQ(summary.rank, 3);  // 665 and 667 are reached more often
  EXPECT_EQ(summary.median, 6);
  const std::vector<std::pair<std::int64_t, std::int64_t>> top = {
      {665, 9}, {667, 9}, {666, 6}, {669, 6}, {664, 4}};
  EXPECT_EQ(summary.top, top);
  EXPECT_FALSE(SummarizeSweep({1, 3}, {1, 2, 3}).rank.has_value());
}

TEST(SkepticFiguresTest, ParsesSweepRanges) {
  struct Case {
    const char* text;
    bool accepted;
    TotalRange range;
  };
  const Case cases[] = {
      {"1..999", true, {1, 999}},
      {"-20..-3", true, {-20, -3}},
      {"5..5", true, {5, 5}},
      {"1..100000", true, {1, 100000}},
      {"0..100000", false, {}},
      {"9..1", false, {}},
      {"1...9", false, {}},
      {"1-9", false, {}},
      {"..9", false, {}},
      {"1..", false, {}},
      {" 1..9", false, {}},
      {"1..9x", false, {}},
      {"99999999999999999999..1", false, {}},
  };
  for (const Case& c : cases) {
    TotalRange range{-1, -1};
    EXPECT_EQ(ParseSweepRange(c.text, &range), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_EQ(std::tie(range.from, range.to), std::tie(c.range.from, c.range.to)) << c.text;
    }
  }
}

TEST(SkepticFiguresTest, BaselineSentenceFillsItsNumbers) {
  MessageTable messages;
  BaselineFigures figures;
  figures.phrases = 100;
  figures.at_least = 23;
  EXPECT_EQ(BaselineSentence(messages, figures),
            "23 of 100 random phrases of the same shape reach 666 at least as often.");
  messages.mBaselineSentence = "%1 из %2";
  EXPECT_EQ(BaselineSentence(messages, figures), "23 из 100");
}

}  // namespace
}  // namespace quarvex
