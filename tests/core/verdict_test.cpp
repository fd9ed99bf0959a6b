// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict: its judgement and wording from the figures alone.
#include "core/verdict.h"

#include <gtest/gtest.h>

#include "core/count_figures.h"

namespace quarvex {
namespace {

// Figures as a count with a sweep over `from`.. leaves them, 666's count at 666 - from.
CountFigures Swept(std::int64_t from, std::vector<std::int64_t> counts) {
  CountFigures figures;
  figures.worked_out = true;
  figures.range = TotalRange{from, from + static_cast<std::int64_t>(counts.size()) - 1};
  figures.sweep = std::move(counts);
  return figures;
}

CountFigures WithComparisons(CountFigures figures, std::optional<std::int64_t> random_at_least,
                             std::optional<std::int64_t> words_at_least,
                             std::int64_t phrases = 100) {
  figures.worked_out = true;
  if (random_at_least) {
    figures.baseline.emplace();
    figures.baseline->phrases = phrases;
    figures.baseline->at_least = *random_at_least;
  }
  if (words_at_least) {
    figures.words.emplace();
    figures.words->phrases = phrases;
    figures.words->at_least = *words_at_least;
  }
  return figures;
}

// Ten totals 660..669; 666 (the seventh) is reached 50 times, more than the other nine.
const std::vector<std::int64_t> kTenTotals = {1, 2, 3, 4, 5, 6, 50, 7, 8, 9};
// A hundred totals 600..699 reached once each, 666 five times.
std::vector<std::int64_t> HundredTotals() {
  std::vector<std::int64_t> counts(100, 1);
  counts[66] = 5;
  return counts;
}

TEST(VerdictTest, JudgementAndWordingFromTheFigures) {
  SearchCounts counts;
  counts.MatchCount = 50;
  counts.VariantCount = 1234567;
  CountFigures no_letters;
  no_letters.worked_out = true;
  no_letters.no_letters = true;
  CountFigures stopped = WithComparisons(Swept(660, kTenTotals), 0, 0);
  stopped.stopped = true;
  CountFigures words_left_out = WithComparisons(Swept(660, kTenTotals), 30, std::nullopt);
  words_left_out.words.emplace();
  words_left_out.words->left_out = WordsLeftOut::kNoList;

  const MessageTable messages;
  struct Case {
    const char* label;
    CountFigures figures;
    std::optional<Judgement> judgement;  // none: no verdict
    std::optional<std::int64_t> percentile;
    std::string text;
  };
  const Case cases[] = {
      {"no letter: that alone, no figures", no_letters, Judgement::kNoLetters, std::nullopt,
       messages.mVerdictNoLetters},
      {"beats every comparison", WithComparisons(Swept(660, kTenTotals), 4, 2), Judgement::kUnusual,
       90,
       "Unusual: 666 comes out in 50 of 1,234,567 counting variants, more often than 90% of the "
       "totals "
       "from 660 to 669; 4 of 100 random phrases and 2 of 100 phrases of real words of the same "
       "shape reach 666 at least as often."},
      {"random phrases reach it often enough", WithComparisons(Swept(660, kTenTotals), 49, 61),
       Judgement::kOrdinary, 90,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants, more often than 90% "
       "of the "
       "totals from 660 to 669; 49 of 100 random phrases and 61 of 100 phrases of real words of "
       "the same shape reach 666 at least as often."},
      {"5% of one comparison is enough", WithComparisons({}, 5, 0), Judgement::kOrdinary,
       std::nullopt,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants; 5 of 100 random "
       "phrases and "
       "0 of 100 phrases of real words of the same shape reach 666 at least as often."},
      {"just under 5% is not", WithComparisons({}, 5, std::nullopt, 101), Judgement::kUnusual,
       std::nullopt,
       "Unusual: 666 comes out in 50 of 1,234,567 counting variants; 5 of 101 random phrases of "
       "the same "
       "shape reach 666 at least as often."},
      {"words alone", WithComparisons({}, std::nullopt, 7), Judgement::kOrdinary, std::nullopt,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants; 7 of 100 phrases of "
       "real "
       "words of the same shape reach 666 at least as often."},
      {"words left out: the random phrases alone", words_left_out, Judgement::kOrdinary, 90,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants, more often than 90% "
       "of the "
       "totals from 660 to 669; 30 of 100 random phrases of the same shape reach 666 at least as "
       "often."},
      // Without comparisons the totals judge: 1 of 100 reach 666's count, 2 of 10 do.
      {"sweep alone, 666 above 99% of the totals", Swept(600, HundredTotals()), Judgement::kUnusual,
       99,
       "Unusual: 666 comes out in 50 of 1,234,567 counting variants, more often than 99% of the "
       "totals "
       "from 600 to 699."},
      {"sweep alone, 666 among the most reached 10%", Swept(660, {1, 2, 3, 4, 5, 6, 50, 7, 8, 50}),
       Judgement::kOrdinary, 80,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants, more often than 80% "
       "of the "
       "totals from 660 to 669."},
      {"a sweep without 666 judges nothing", Swept(1, {1, 2, 3}), std::nullopt, std::nullopt, ""},
      {"cut short", stopped, std::nullopt, std::nullopt, ""},
      {"not worked out", CountFigures{}, std::nullopt, std::nullopt, ""},
  };
  for (const Case& c : cases) {
    const std::optional<Verdict> verdict = MakeVerdict(messages, counts, c.figures);
    ASSERT_EQ(verdict.has_value(), c.judgement.has_value()) << c.label;
    if (!verdict) continue;
    EXPECT_EQ(verdict->judgement, *c.judgement) << c.label;
    EXPECT_EQ(verdict->percentile, c.percentile) << c.label;
    EXPECT_EQ(verdict->text, c.text) << c.label;
  }
}

// The verdict's text in the shipped `language` for 2,306 of 6,292,384 counting variants, at the
// 90th percentile of 660..669, with 49 random and 61 word phrases as often; empty when
// there is none.
std::string VerdictInShippedLanguage(const std::string& language) {
  MessageTable messages;
  LoadMessages(messages, std::string(QUARVEX_SOURCE_DATA_DIR) + "/", language);
  SearchCounts counts;
  counts.MatchCount = 2306;
  counts.VariantCount = 6292384;
  const std::optional<Verdict> verdict =
      MakeVerdict(messages, counts, WithComparisons(Swept(660, kTenTotals), 49, 61));
  return verdict ? verdict->text : std::string();
}

// The shipped Russian file words the verdict in Russian and groups digits with a
// no-break space.
TEST(VerdictTest, InTheInterfaceLanguage) {
  EXPECT_EQ(
      VerdictInShippedLanguage("RUSSIAN"),
      "Ничего особенного: 666 получается в 2\u00a0306 из 6\u00a0292\u00a0384 вариантов подсчёта, "
      "чаще, чем 90% сумм от 660 до 669; 49 из 100 случайных фраз и 61 из 100 фраз из "
      "настоящих слов того же вида дают 666 не реже.");
}

// Greek marks the break with its ano teleia, since its ";" is a question mark.
TEST(VerdictTest, GreekBreaksTheSentenceWithItsOwnMark) {
  const std::string text = VerdictInShippedLanguage("GREEK");
  EXPECT_NE(text.find("669\u0387 49"), std::string::npos) << text;
  EXPECT_EQ(text.find(';'), std::string::npos) << text;
}

TEST(VerdictTest, GroupsDigitsAndFillsInOnce) {
  struct Case {
    std::int64_t number;
    const char* separator;
    const char* grouped;
  };
  const Case cases[] = {{0, ",", "0"},
                        {999, ",", "999"},
                        {1000, ",", "1,000"},
                        {1234567, ".", "1.234.567"},
                        {-1234, ",", "-1,234"},
                        {123456, "", "123456"},
                        {100000, "\u00a0", "100\u00a0000"}};
  for (const Case& c : cases) EXPECT_EQ(GroupDigits(c.number, c.separator), c.grouped) << c.number;

  // A value that holds a placeholder stays as it is; a placeholder without a value too.
  EXPECT_EQ(FillIn("%1 and %2, %3", {"%2", "x"}), "%2 and x, %3");
  EXPECT_EQ(FillIn("100% of %1", {"5"}), "100% of 5");
}

}  // namespace
}  // namespace quarvex
