// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_count.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <tuple>
#include <vector>

#include "core/batch_lines.h"
#include "core/count_run.h"
#include "core/silent_host.h"
#include "core/skeptic_figures.h"
#include "support/event_flag.h"
#include "support/search_comparison.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// Each line keeps its number in the file, empty lines counted, so an error names the
// line a user finds in an editor.
TEST(BatchLinesTest, SplitsLinesOfEveryEndingAndNumbersThem) {
  struct Case {
    const char* label;
    std::string bytes;
    std::vector<ListLine> lines;
  };
  const Case cases[] = {
      {"LF", "one\ntwo\n", {{1, "one"}, {2, "two"}}},
      {"CR LF and BOM", "\xEF\xBB\xBFone\r\ntwo\r\n", {{1, "one"}, {2, "two"}}},
      {"no final line end", "one\ntwo", {{1, "one"}, {2, "two"}}},
      {"empty lines skipped, still counted", "\n\r\none\n\n\r\ntwo\n\n", {{3, "one"}, {6, "two"}}},
      {"a BOM alone", "\xEF\xBB\xBF", {}},
      {"a BOM only at the start",
       "a\n\xEF\xBB\xBF"
       "b",
       {{1, "a"},
        {2,
         "\xEF\xBB\xBF"
         "b"}}},
      {"blanks are a phrase", " \n", {{1, " "}}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitBatchLines(c.bytes), c.lines) << c.label;
}

class BatchCountTest : public ::testing::Test {
 protected:
  BatchCountTest() {
    dir_.Write("1.abc", testing::EnglishAlphabetFile());
    options_.alphabet_index = 0;
    options_.depth = SearchDepth::kQuick;
    options_.messages = &messages_;
  }

  std::vector<BatchRow> Count(const std::vector<std::string>& lines, bool* complete = nullptr) {
    std::vector<BatchRow> rows;
    // The list's host: its threads, and its stop as the flag says.
    SilentHost host(
        SearchDepth::kNormal, [this] { return stop_.load(); }, threads_);
    next_ready_.clear();
    OpenFolder();
    const bool all = CountBatch(lines, options_, host, [&](const BatchRow& row, bool next_ready) {
      rows.push_back(row);
      next_ready_.push_back(next_ready);
      if (on_emit_) on_emit_(rows.size() - 1);
    });
    if (complete != nullptr) *complete = all;
    return rows;
  }

  // Opens the folder as its files now stand: a test writes files after the fixture's.
  void OpenFolder() {
    folder_ = std::make_unique<ProgramFolder>(dir_.path());
    options_.folder = folder_.get();
  }

  testing::TempDir dir_;
  MessageTable messages_;
  std::unique_ptr<ProgramFolder> folder_;
  BatchOptions options_;
  // What the list's host answers for Threads() and StopRequested().
  unsigned threads_ = 0;
  std::atomic<bool> stop_{false};
  // What CountBatch said of each emitted row: whether the next one followed at once.
  std::vector<bool> next_ready_;
  // Runs after each row is emitted, with its index.
  std::function<void(std::size_t row)> on_emit_;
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
  options_.figures = {TotalRange{600, 700}, 5, 1, std::nullopt, nullptr};
  // Five phrases leave the verdict open; here they are not drawn on.
  options_.figures.most_phrases = 5;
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

// The figures a row should have are worked out apart from the list and from RunCount,
// which the list calls: the file each row is to be counted with is stated by hand, and
// its figures come from the plain searcher over that file's letters.
TEST_F(BatchCountTest, RowsUseTheAlphabetsASingleCountWouldRead) {
  const std::string cyrillic_upper = "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ";
  const std::string cyrillic_lower = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя";
  // 2.abc is missing: the choice stops before 3.abc, which a given number still reaches.
  dir_.Write("3.abc",
             "[General]\nbig_abc=" + cyrillic_upper + "\nsmall_abc=" + cyrillic_lower + "\n");
  const testing::SearchCase latin{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", ""};
  const testing::SearchCase cyrillic{ToShortString(cyrillic_upper), ToShortString(cyrillic_lower),
                                     ""};
  struct Case {
    const char* label;
    int alphabet;                        // as asked
    int counted_with;                    // the file's index
    const testing::SearchCase* letters;  // its letters; null: the row is refused
  };
  const Case cases[] = {
      {"chosen: only 1.abc lies before the gap", kChooseAlphabet, 0, &latin},
      {"1.abc", 0, 0, &latin},
      {"2.abc is missing", 1, 1, nullptr},
      {"3.abc is read past the gap", 2, 2, &cyrillic},
  };
  // Each with a letter of either alphabet, so that neither refuses it.
  const std::vector<std::string> lines = {"Лист a", "Fig leaf б"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    options_.alphabet_index = c.alphabet;
    const std::vector<BatchRow> rows = Count(lines);
    ASSERT_EQ(rows.size(), lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
      SCOPED_TRACE(lines[i]);
      EXPECT_EQ(rows[i].alphabet_index, c.counted_with);
      EXPECT_EQ(rows[i].refused, c.letters == nullptr);
      if (c.letters == nullptr) continue;
      testing::SearchCase plain = *c.letters;
      plain.phrase = ToShortString(lines[i]);
      const testing::SearchOutcome expected = testing::RunSearchCase(
          plain, SearchEngine::kPlain, dir_.path() + "plain.html", messages_);
      EXPECT_EQ(rows[i].variants, expected.variants);
      EXPECT_EQ(rows[i].matches, expected.matches);
      EXPECT_EQ(rows[i].best, expected.best);
      EXPECT_EQ(rows[i].good, expected.good);
    }
    if (c.alphabet == 2) {
      EXPECT_GT(rows[0].matches, 0) << "the Cyrillic phrase in the Cyrillic file";
    }
  }
}

// A phrase that two alphabets spell alike goes to the one the interface language prefers,
// in a list as alone: "Hand" to a German-like 2.abc when it is preferred, else to 1.abc.
TEST_F(BatchCountTest, ATieGoesToThePreferredAlphabetInAListAsAlone) {
  dir_.Write("2.abc",
             "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\xC3\x84\xC3\x96\xC3\x9C\n"
             "small_abc=abcdefghijklmnopqrstuvwxyz\xC3\xA4\xC3\xB6\xC3\xBC\n");
  options_.alphabet_index = kChooseAlphabet;
  for (const int preferred : {-1, 0, 1}) {
    SCOPED_TRACE(preferred);
    options_.preferred_alphabet = preferred;
    const int expected = preferred == 1 ? 1 : 0;
    const std::vector<BatchRow> rows = Count({"Hand", "Fig leaf"});
    ASSERT_EQ(rows.size(), 2u);
    for (const BatchRow& row : rows) EXPECT_EQ(row.alphabet_index, expected) << row.phrase;
    SilentHost alone(SearchDepth::kQuick);
    OpenFolder();
    EXPECT_EQ(CountBatchRow("Hand", options_, alone).alphabet_index, expected);
  }
}

// A stop during a row's count ends the list at that row: the rows before it come counted,
// the row itself as stopped, and nothing after it.
TEST_F(BatchCountTest, AStopEndsTheListAtTheRowItCutShort) {
  threads_ = 1;
  std::size_t last_begun = 0;
  options_.on_step = [&](std::size_t row, int phrase, int step) {
    if (phrase < 0 && step == 1) last_begun = std::max(last_begun, row);
    if (row == 2 && phrase < 0 && step == 1) stop_ = true;
  };
  bool complete = true;
  // Long enough that the rows after the stopped one are taken with it in one run.
  const std::vector<BatchRow> rows =
      Count({"WORD", "dog", "WORD", "WORD", "WORD", "WORD", "WORD", "WORD"}, &complete);
  EXPECT_FALSE(complete);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].outcome, CountOutcome::kFound);
  EXPECT_EQ(rows[0].matches, 1492);
  EXPECT_EQ(rows[1].phrase, "dog");
  EXPECT_NE(rows[1].outcome, CountOutcome::kStopped);
  EXPECT_EQ(rows[2].outcome, CountOutcome::kStopped);
  EXPECT_LT(rows[2].variants, 3884584);
  EXPECT_EQ(last_begun, 2u) << "a row began after the stop";
  EXPECT_FALSE(next_ready_.back()) << "the list ends at the stopped row";
}

// Rows after the one a stop cut short are left out even when another thread had counted
// them in full before the stop: what comes out is always a beginning of the list.
TEST_F(BatchCountTest, RowsCountedAheadOfAStoppedRowAreLeftOut) {
  testing::EventFlag third_row_began;
  bool waited = false;
  threads_ = 2;
  options_.on_step = [&](std::size_t row, int phrase, int step) {
    if (phrase >= 0 || step != 1) return;
    // The second thread counts row 1 in full and only then takes row 2.
    if (row == 2) third_row_began.Set();
    if (row == 0) {
      waited = third_row_began.Wait();
      stop_ = true;
    }
  };
  bool complete = true;
  const std::vector<BatchRow> rows = Count({"WORD", "WORD", "WORD", "WORD"}, &complete);
  ASSERT_TRUE(waited) << "row 2 did not begin while row 0 waited";
  EXPECT_FALSE(complete);
  ASSERT_EQ(rows.size(), 1u) << "a row after the stopped one came out";
  EXPECT_EQ(rows[0].outcome, CountOutcome::kStopped);
  EXPECT_FALSE(next_ready_[0]) << "row 1, counted already, does not follow the stopped row";
}

// A row is said to be followed at once only when the next one is done: a front end that
// flushes its output on the others shows a row while the next is still being counted.
TEST_F(BatchCountTest, ARowIsFollowedAtOnceOnlyWhenTheNextIsDone) {
  testing::EventFlag first_row_emitted;
  bool waited = false;
  threads_ = 2;
  options_.on_step = [&](std::size_t row, int phrase, int step) {
    if (row == 1 && phrase < 0 && step == 1) waited = first_row_emitted.Wait();
  };
  on_emit_ = [&](std::size_t row) {
    if (row == 0) first_row_emitted.Set();
  };
  const std::vector<BatchRow> rows = Count({"WORD", "dog"});
  ASSERT_TRUE(waited) << "row 0 was not emitted while row 1 was counted";
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(next_ready_, (std::vector<bool>{false, false})) << "the last row is followed by none";
}

// A stop that comes while a row's baseline is being counted stops the row: it says so
// and carries no baseline, whose figures would be those of the phrases counted so far.
TEST_F(BatchCountTest, AStopDuringARowsBaselineStopsTheRow) {
  bool baseline_reached = false;
  threads_ = 1;
  options_.figures.baseline = 4;
  options_.on_step = [&](std::size_t row, int phrase, int step) {
    if (row == 0 && phrase == 1 && step == 1) {
      baseline_reached = true;
      stop_ = true;
    }
  };
  bool complete = true;
  const std::vector<BatchRow> rows = Count({"WORD", "dog"}, &complete);
  EXPECT_TRUE(baseline_reached);
  EXPECT_FALSE(complete);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].matches, 1492) << "the row's own count ran in full";
  EXPECT_EQ(rows[0].outcome, CountOutcome::kStopped);
  EXPECT_FALSE(rows[0].figures.Complete()) << "its baseline is not shown";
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
            "23 of 100 random phrases of the same shape and the same repeated letters reach 666 "
            "at least as often.");
  messages.mBaselineSentence = "%1 из %2";
  EXPECT_EQ(BaselineSentence(messages, figures), "23 из 100");
}

}  // namespace
}  // namespace quarvex
