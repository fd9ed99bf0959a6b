// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/verdict.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "core/count_figures.h"
#include "core/skeptic_figures.h"
#include "core/word_draw.h"
#include "language/message_format.h"
#include "platform/code_page.h"

namespace quarvex {
namespace {

// Whether at least kOrdinaryShare % of `of` reach 666 as often: `reached` of them.
bool OrdinaryShare(std::int64_t reached, std::int64_t of) {
  // Multiplied out, so no division rounds the share: 5 of 100 gives 500 >= 500 and passes, 4 of
  // 100 gives 400 and does not.
  return 100 * reached >= kOrdinaryShare * of;
}

// One comparison that was counted: how many reached 666 at least as often, of how many.
struct Comparison {
  std::int64_t at_least;
  std::int64_t phrases;
};

// The comparisons counted in `figures`: the random phrases, then the phrases of real words.
std::vector<Comparison> CountedComparisons(const CountFigures& figures) {
  std::vector<Comparison> counted;
  // A comparison without counted phrases is left out here, because WilsonInterval divides by the
  // number of phrases.
  if (const std::optional<BaselineFigures>& b = figures.baseline; b && b->phrases > 0) {
    counted.push_back({b->at_least, b->phrases});
  }
  if (const std::optional<WordsFigures>& w = figures.words; w && w->phrases > 0) {
    counted.push_back({w->at_least, w->phrases});
  }
  return counted;
}

}  // namespace

ShareInterval WilsonInterval(std::int64_t reached, std::int64_t of) {
  assert(of > 0 && reached >= 0 && reached <= of);
  constexpr double kZ = 1.959963984540054;  // the normal quantile of 97.5%
  const double n = static_cast<double>(of);
  const double p = static_cast<double>(reached) / n;
  const double z2n = kZ * kZ / n;
  // The centre is drawn from p towards one half, the more so the smaller the sample, so even a
  // share of 0 gets an interval with some width. For 2 of 100, p is 0.02 and z2n about 0.0384,
  // which puts the centre near 0.0378 and half near 0.0323: an interval of 0.0055 to 0.0700. For 0
  // of 100 it runs from 0 to about 0.037.
  const double centre = (p + z2n / 2) / (1 + z2n);
  const double half = kZ / (1 + z2n) * std::sqrt(p * (1 - p) / n + z2n / (4 * n));
  // At a share of 0 the lower end is 0 on paper, and at a share of 1 the upper end is 1; the clamp
  // takes off a rounding error that would carry either past its limit.
  return {std::max(0.0, centre - half), std::min(1.0, centre + half)};
}

std::optional<Judgement> SettleShare(std::int64_t reached, std::int64_t of) {
  const ShareInterval interval = WilsonInterval(reached, of);
  const double threshold = static_cast<double>(kOrdinaryShare) / 100;
  // The two tests cannot both hold, and an end exactly on the threshold counts as ordinary when it
  // is the low one and as open when it is the high one. Against 5%, 10 of 100 has a low end near
  // 5.5% and is ordinary, 0 of 100 has a high end near 3.7% and is unusual, and 2 of 100 spans the
  // threshold and stays open.
  if (interval.low >= threshold) return Judgement::kOrdinary;
  if (interval.high < threshold) return Judgement::kUnusual;
  return std::nullopt;
}

std::int64_t SettlingSize(std::int64_t drawn, std::int64_t most) {
  // Sizes come from the fixed ladder, not from multiplying `drawn`, so an odd starting number
  // joins it: 100 drawn leads to 400, and so does 250. With `most` at 300, 100 leads to 300. At
  // 1,600 of 1,600 the ladder gives 6,400, which is cut back to 1,600, and a result equal to
  // `drawn` tells the caller that there is nothing more to draw.
  std::int64_t size = kFirstSettlingPhrases;
  while (size <= drawn) size *= kSettlingGrowth;
  return std::max(drawn, std::min(size, most));
}

std::optional<Judgement> SettledJudgement(const CountFigures& figures) {
  const std::vector<Comparison> counted = CountedComparisons(figures);
  if (counted.empty()) return std::nullopt;
  bool all_unusual = true;
  for (const Comparison& c : counted) {
    const std::optional<Judgement> settled = SettleShare(c.at_least, c.phrases);
    // One ordinary share decides at once, whatever the other comparison says or leaves open.
    if (settled == Judgement::kOrdinary) return Judgement::kOrdinary;
    // An open share is an empty optional, which never equals kUnusual, so a single open comparison
    // keeps the whole from settling as unusual: 0 of 100 beside 2 of 100 gives none.
    all_unusual = all_unusual && settled == Judgement::kUnusual;
  }
  if (all_unusual) return Judgement::kUnusual;
  return std::nullopt;
}

std::string WordsText(const MessageTable& messages, const WordsFigures& words) {
  const auto number = [&](std::int64_t n) { return GroupDigits(n, messages.mDigitGroupSeparator); };
  // Each reason for leaving the words out returns its own message; only kNone goes on to the
  // figures.
  switch (words.left_out) {
    case WordsLeftOut::kNoList:
      return messages.mWordsNoList;
    case WordsLeftOut::kUnreadable:
      return FillIn(messages.mWordsUnreadable, {words.list});
    case WordsLeftOut::kNoWordLength:
      return FillIn(messages.mWordsNoLength,
                    {words.list, number(static_cast<std::int64_t>(words.missing_length))});
    case WordsLeftOut::kNone:
      break;
  }
  // The choice makes a temporary pair, which the reference keeps alive to the end of the function.
  // With no drawn phrase to show, the example is empty and its matches 0.
  const auto& [top_phrase, top_matches] =
      words.top.empty() ? std::pair<std::string, std::int64_t>() : words.top.front();
  // The example is the drawn phrase that reaches 666 most: one of those that reach it at
  // least as often as the phrase only when some do.
  return FillIn(
      words.at_least > 0 ? messages.mWordsSentence : messages.mWordsSentenceMost,
      {number(words.at_least), number(words.phrases), words.list, top_phrase, number(top_matches)});
}

std::optional<Verdict> MakeVerdict(const MessageTable& messages, const SearchCounts& counts,
                                   const CountFigures& figures) {
  // Asked before Complete(), so a phrase without letters gets its verdict even when its figures
  // are not complete.
  if (figures.no_letters) return Verdict{Judgement::kNoLetters, messages.mVerdictNoLetters, {}};
  if (!figures.Complete()) return std::nullopt;
  const auto number = [&](std::int64_t n) { return GroupDigits(n, messages.mDigitGroupSeparator); };
  // A comparison with its share's interval: "2 of 100 random phrases (0.6–7.0 %)".
  const auto compared = [&](const std::string& wording, const Comparison& c) {
    const ShareInterval interval = WilsonInterval(c.at_least, c.phrases);
    return FillIn(wording, {number(c.at_least), number(c.phrases)}) + " " +
           FillIn(messages.mVerdictInterval, {PercentTenths(interval.low, messages.mDecimalMark),
                                              PercentTenths(interval.high, messages.mDecimalMark)});
  };

  Verdict verdict;
  std::vector<std::string> comparisons;
  // The larger of the two samples; only the borderline label names it.
  std::int64_t most_phrases = 0;
  if (const std::optional<BaselineFigures>& b = figures.baseline; b && b->phrases > 0) {
    comparisons.push_back(compared(messages.mVerdictRandom, {b->at_least, b->phrases}));
    most_phrases = std::max(most_phrases, b->phrases);
  }
  if (const std::optional<WordsFigures>& w = figures.words; w && w->phrases > 0) {
    comparisons.push_back(compared(messages.mVerdictWords, {w->at_least, w->phrases}));
    most_phrases = std::max(most_phrases, w->phrases);
  }
  // The judgement; with comparisons, the sentence that says how their intervals settle it.
  std::optional<Judgement> judgement;
  std::string settled_by;
  if (!comparisons.empty()) {
    // Shares that are still open become kBorderline here, so from now on `judgement` is empty only
    // when there was no comparison at all.
    judgement = SettledJudgement(figures).value_or(Judgement::kBorderline);
    settled_by = *judgement == Judgement::kOrdinary  ? messages.mVerdictIntervalAbove
                 : *judgement == Judgement::kUnusual ? messages.mVerdictIntervalsBelow
                                                     : messages.mVerdictIntervalsOpen;
  }
  std::string text =
      FillIn(messages.mVerdictCount, {number(counts.MatchCount), number(counts.VariantCount)});
  if (figures.range) {
    const SweepSummary summary = SummarizeSweep(*figures.range, figures.sweep);
    // The percentile and count_666 are both set just when 666 lies in the range, so this test also
    // covers the use of count_666 below.
    if (summary.percentile) {
      verdict.percentile = summary.percentile;
      text += ", " + FillIn(messages.mVerdictPercentile,
                            {std::to_string(*summary.percentile), number(figures.range->from),
                             number(figures.range->to)});
      if (!judgement) {
        // Without a comparison the totals are the comparison: how many of them are
        // reached at least as often as 666. They are all counted, not drawn, so there is
        // no interval to state.
        const auto totals = static_cast<std::int64_t>(figures.sweep.size());
        // The total 666 is itself among those counted, so `reached` is at least 1. In a range of
        // 100 totals, four others reached as often make it 5, which is just enough for ordinary.
        std::int64_t reached = 0;
        for (const std::int64_t c : figures.sweep) reached += c >= *summary.count_666 ? 1 : 0;
        judgement = OrdinaryShare(reached, totals) ? Judgement::kOrdinary : Judgement::kUnusual;
      }
    }
  }
  // Neither a comparison nor a sweep with 666 in its range: there is nothing to judge by.
  if (!judgement) return std::nullopt;

  if (!comparisons.empty()) {
    std::string joined = comparisons[0];
    // At most two entries exist, the random phrases before the real words, so one joining word is
    // enough.
    if (comparisons.size() > 1) joined += " " + messages.mVerdictAnd + " " + comparisons[1];
    text += messages.mVerdictClauseMark + " " + FillIn(messages.mVerdictAsOften, {joined});
  }
  verdict.judgement = *judgement;
  const std::string label = *judgement == Judgement::kOrdinary ? messages.mVerdictOrdinary
                            : *judgement == Judgement::kUnusual
                                ? messages.mVerdictUnusual
                                : FillIn(messages.mVerdictBorderline, {number(most_phrases)});
  verdict.text = label + ": " + text + ".";
  // Empty when the sweep's totals gave the judgement, since there is then no interval to explain.
  if (!settled_by.empty()) verdict.text += " " + settled_by;
  return verdict;
}

}  // namespace quarvex
