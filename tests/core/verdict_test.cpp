// SPDX-License-Identifier: GPL-3.0-or-later
// The verdict: its judgement and wording from the figures alone.
#include "core/verdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <random>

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
  // 70 of 1,600 random phrases (3.5-5.5 %) and 3 of 400 phrases of real words (0.3-2.2 %).
  CountFigures borderline = WithComparisons({}, 70, 3, 1600);
  borderline.words->phrases = 400;

  const MessageTable messages;
  const std::string above = " A 95 % interval lies at 5 % or above.";
  const std::string below = " Each 95 % interval lies below 5 %.";
  const std::string open =
      " The 95 % intervals settle it neither way: none lies at 5 % or above, and not every one "
      "lies below.";
  struct Case {
    const char* label;
    CountFigures figures;
    std::optional<Judgement> judgement;  // none: no verdict
    std::optional<std::int64_t> percentile;
    std::string text;
  };
  // The intervals are Wilson's at 95 %, worked out by hand from its formula.
  const Case cases[] = {
      {"no letter: that alone, no figures", no_letters, Judgement::kNoLetters, std::nullopt,
       messages.mVerdictNoLetters},
      {"every interval below 5 %", WithComparisons(Swept(660, kTenTotals), 4, 2, 400),
       Judgement::kUnusual, 90,
       "Unusual: 666 comes out in 50 of 1,234,567 counting variants, more often than 90% of the "
       "totals from 660 to 669; 4 of 400 random phrases (0.4\u20132.5 %) and 2 of 400 phrases of "
       "real words (0.1\u20131.8 %) of the same shape reach 666 at least as often." +
           below},
      {"both intervals above 5 %", WithComparisons(Swept(660, kTenTotals), 49, 61),
       Judgement::kOrdinary, 90,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants, more often than 90% "
       "of the totals from 660 to 669; 49 of 100 random phrases (39.4\u201358.7 %) and 61 of 100 "
       "phrases of real words (51.2\u201370.0 %) of the same shape reach 666 at least as often." +
           above},
      // 5 of 100 is 5 %, but its interval reaches down to 2.2 %: that alone decides nothing.
      {"5 of 100 is open, 0 of 100 below", WithComparisons({}, 5, 0), Judgement::kBorderline,
       std::nullopt,
       "Borderline at 100 phrases: 666 comes out in 50 of 1,234,567 counting variants; 5 of 100 "
       "random phrases (2.2\u201311.2 %) and 0 of 100 phrases of real words (0.0\u20133.7 %) of "
       "the same shape reach 666 at least as often." +
           open},
      {"one interval above 5 % outweighs an open one", WithComparisons({}, 2, 10),
       Judgement::kOrdinary, std::nullopt,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants; 2 of 100 random "
       "phrases (0.6\u20137.0 %) and 10 of 100 phrases of real words (5.5\u201317.4 %) of the same "
       "shape reach 666 at least as often." +
           above},
      {"one interval below 5 % does not outweigh an open one", WithComparisons({}, 0, 3),
       Judgement::kBorderline, std::nullopt,
       "Borderline at 100 phrases: 666 comes out in 50 of 1,234,567 counting variants; 0 of 100 "
       "random phrases (0.0\u20133.7 %) and 3 of 100 phrases of real words (1.0\u20138.5 %) of "
       "the same shape reach 666 at least as often." +
           open},
      {"borderline names the most phrases drawn", borderline, Judgement::kBorderline, std::nullopt,
       "Borderline at 1,600 phrases: 666 comes out in 50 of 1,234,567 counting variants; 70 of "
       "1,600 random phrases (3.5\u20135.5 %) and 3 of 400 phrases of real words (0.3\u20132.2 %) "
       "of the same shape reach 666 at least as often." +
           open},
      {"words alone", WithComparisons({}, std::nullopt, 20), Judgement::kOrdinary, std::nullopt,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants; 20 of 100 phrases of "
       "real words (13.3\u201328.9 %) of the same shape reach 666 at least as often." +
           above},
      {"words left out: the random phrases alone", words_left_out, Judgement::kOrdinary, 90,
       "Nothing special: 666 comes out in 50 of 1,234,567 counting variants, more often than 90% "
       "of the totals from 660 to 669; 30 of 100 random phrases (21.9\u201339.6 %) of the same "
       "shape reach 666 at least as often." +
           above},
      // Without comparisons the totals judge: 1 of 100 reach 666's count, 2 of 10 do. They
      // are all counted, not drawn, so no interval is stated.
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

// Wilson's score interval at 95 %: the examples published with the method's comparison
// (Newcombe, Statistics in Medicine 17, 1998, table II, to four places), and the ends at
// none and all reached.
TEST(VerdictTest, WilsonIntervalAgreesWithPublishedValues) {
  struct Case {
    std::int64_t reached, of;
    double low, high;
  };
  const Case cases[] = {{81, 263, 0.2553, 0.3662}, {15, 148, 0.0624, 0.1605}, {0, 20, 0.0, 0.1611},
                        {1, 29, 0.0061, 0.1718},   {2, 100, 0.0055, 0.0700},  {0, 100, 0.0, 0.0370},
                        {100, 100, 0.9630, 1.0},   {1, 1, 0.2065, 1.0}};
  for (const Case& c : cases) {
    const ShareInterval interval = WilsonInterval(c.reached, c.of);
    EXPECT_NEAR(interval.low, c.low, 0.00005) << c.reached << " of " << c.of;
    EXPECT_NEAR(interval.high, c.high, 0.00005) << c.reached << " of " << c.of;
    EXPECT_GE(interval.low, 0.0);
    EXPECT_LE(interval.high, 1.0);
  }
}

TEST(VerdictTest, SharesSettleOnlyWhenTheIntervalLiesOnOneSide) {
  struct Case {
    std::int64_t reached, of;
    std::optional<Judgement> settled;
  };
  // 10 of 100 reaches down to 5.52 %, 9 of 100 to 4.8 %; 12 of 400 reaches up to 5.17 %, 11 of
  // 400 to 4.84 %.
  const Case cases[] = {{10, 100, Judgement::kOrdinary}, {9, 100, std::nullopt},
                        {12, 400, std::nullopt},         {11, 400, Judgement::kUnusual},
                        {0, 100, Judgement::kUnusual},   {0, 50, std::nullopt},
                        {1, 1, Judgement::kOrdinary},    {0, 1, std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(SettleShare(c.reached, c.of), c.settled) << c.reached << " of " << c.of;
  }
}

TEST(VerdictTest, SettlingSizesGrowFourfoldUpToTheirLimit) {
  struct Case {
    std::int64_t drawn, most, next;
  };
  const Case cases[] = {{100, 1600, 400},   {400, 1600, 1600},  {1600, 1600, 1600},
                        {20, 1600, 100},    {1, 1600, 100},     {99, 1600, 100},
                        {1000, 1600, 1600}, {2000, 2000, 2000}, {6400, 100000, 25600},
                        {100, 100, 100},    {100, 250, 250},    {30, 50, 50}};
  for (const Case& c : cases) {
    EXPECT_EQ(SettlingSize(c.drawn, c.most), c.next) << c.drawn << " of at most " << c.most;
  }
}

// The example of the phrases of real words is one of those that reach 666 at least as
// often only when some do; otherwise it is only the drawn phrase that reaches it most.
TEST(VerdictTest, WordsExampleIsOneOfThoseAtLeastAsOftenOnlyWhenSomeAre) {
  const MessageTable messages;
  WordsFigures words;
  words.list = "greek.txt";
  words.phrases = 100;
  words.top = {{"\u0394\u0395\u0399\u03a0\u039d\u0399\u0396\u0395", 2273}};
  words.at_least = 0;
  EXPECT_EQ(WordsText(messages, words),
            "0 of 100 phrases of real words of the same shape (greek.txt) reach 666 at least as "
            "often; the drawn phrase that reaches it most, \"\u0394\u0395\u0399\u03a0\u039d\u0399"
            "\u0396\u0395\", does so in 2,273 counting variants.");
  words.at_least = 3;
  EXPECT_EQ(WordsText(messages, words),
            "3 of 100 phrases of real words of the same shape (greek.txt) reach 666 at least as "
            "often; for instance \"\u0394\u0395\u0399\u03a0\u039d\u0399\u0396\u0395\" reaches it "
            "in 2,273 counting variants.");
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
      "чаще, чем 90% сумм от 660 до 669; 49 из 100 случайных фраз (39,4\u201358,7%) и 61 из 100 "
      "фраз из настоящих слов (51,2\u201370,0%) того же вида дают 666 не реже. Один "
      "95-процентный интервал лежит на 5% или выше.");
}

// Greek marks the break with its ano teleia, since its ";" is a question mark.
TEST(VerdictTest, GreekBreaksTheSentenceWithItsOwnMark) {
  const std::string text = VerdictInShippedLanguage("GREEK");
  EXPECT_NE(text.find("669\u0387 49"), std::string::npos) << text;
  EXPECT_EQ(text.find(';'), std::string::npos) << text;
}

// What the stopping rule does with comparisons whose phrases each reach 666 at least as
// often with the chance `share`: 100 drawn, then on to 400 and 1,600 while the verdict
// stays open, as the figures draw them. Each comparison's draws are simulated, not
// counted, with a fixed seed.
struct SettlingOutcome {
  double ordinary = 0, unusual = 0, borderline = 0;  // shares of the runs
  double mean_phrases = 0;                           // most phrases drawn, on average
};

SettlingOutcome SimulateSettling(const std::vector<double>& shares, int runs, unsigned seed) {
  std::mt19937_64 random(seed);
  SettlingOutcome outcome;
  for (int run = 0; run < runs; ++run) {
    CountFigures figures;
    figures.worked_out = true;
    std::vector<std::int64_t*> at_least, phrases;
    figures.baseline.emplace();
    at_least.push_back(&figures.baseline->at_least);
    phrases.push_back(&figures.baseline->phrases);
    if (shares.size() > 1) {
      figures.words.emplace();
      at_least.push_back(&figures.words->at_least);
      phrases.push_back(&figures.words->phrases);
    }
    const auto draw_to = [&](std::size_t c, std::int64_t size) {
      std::binomial_distribution<std::int64_t> more(size - *phrases[c], shares[c]);
      *at_least[c] += more(random);
      *phrases[c] = size;
    };
    for (std::size_t c = 0; c < shares.size(); ++c) draw_to(c, 100);
    while (!SettledJudgement(figures)) {
      bool drew = false;
      for (std::size_t c = 0; c < shares.size(); ++c) {
        const std::int64_t size = SettlingSize(*phrases[c], kMaxSettlingPhrases);
        if (SettleShare(*at_least[c], *phrases[c]) || size == *phrases[c]) continue;
        draw_to(c, size);
        drew = true;
      }
      if (!drew) break;
    }
    const std::optional<Judgement> judgement = SettledJudgement(figures);
    (judgement == Judgement::kOrdinary  ? outcome.ordinary
     : judgement == Judgement::kUnusual ? outcome.unusual
                                        : outcome.borderline) += 1.0 / runs;
    std::int64_t most = 0;
    for (const std::int64_t* n : phrases) most = std::max(most, *n);
    outcome.mean_phrases += static_cast<double>(most) / runs;
  }
  return outcome;
}

// The stopping rule's error: how often it settles on the wrong side of 5 %, with one
// comparison and with two alike. The rule looks three times, each at 95 %, so its error
// may exceed 2.5 % a side; it is held to 5 % at the threshold itself (the worst case:
// there "unusual" is the error) and to far less a little away from it. The figures are
// printed.
TEST(VerdictTest, StoppingRuleRarelySettlesOnTheWrongSide) {
  struct Case {
    std::vector<double> shares;
    double most_wrong;  // the largest share of runs that may settle on the wrong side
  };
  const Case cases[] = {
      {{0.01}, 0.001},      {{0.03}, 0.005},        {{0.04}, 0.02},       {{0.045}, 0.03},
      {{0.05}, 0.05},       {{0.055}, 0.03},        {{0.06}, 0.02},       {{0.08}, 0.005},
      {{0.04, 0.04}, 0.04}, {{0.045, 0.045}, 0.06}, {{0.05, 0.05}, 0.05}, {{0.02, 0.08}, 0.005},
  };
  for (const Case& c : cases) {
    const SettlingOutcome outcome = SimulateSettling(c.shares, 20000, 7);
    double highest = 0;
    for (const double share : c.shares) highest = std::max(highest, share);
    // Nothing special is right when one comparison's share is 5 % or more.
    const double wrong = highest >= 0.05 ? outcome.unusual : outcome.ordinary;
    std::string label;
    for (const double share : c.shares) label += std::to_string(share) + " ";
    std::printf("shares %s: ordinary %.4f, unusual %.4f, borderline %.4f, mean phrases %.0f\n",
                label.c_str(), outcome.ordinary, outcome.unusual, outcome.borderline,
                outcome.mean_phrases);
    EXPECT_LE(wrong, c.most_wrong) << label;
    EXPECT_NEAR(outcome.ordinary + outcome.unusual + outcome.borderline, 1.0, 1e-9) << label;
  }
}

}  // namespace
}  // namespace quarvex
