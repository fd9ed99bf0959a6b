// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/search_counts.h"
#include "language/message_table.h"

namespace quarvex {

struct CountFigures;

// The share, in percent, of a comparison that must reach 666 at least as often as the
// phrase for the phrase to be nothing special.
inline constexpr std::int64_t kOrdinaryShare = 5;

// A comparison's drawn phrases are a sample, so its share is judged by its 95% interval
// (WilsonInterval). While no interval settles the verdict (SettledJudgement), each open
// comparison draws on, with the same seed, to the next of the sizes
// kFirstSettlingPhrases * kSettlingGrowth^k (100, 400, 1,600), up to kMaxSettlingPhrases
// (FiguresRequest::most_phrases) or the number asked when that is more (SettlingSize).
inline constexpr std::int64_t kFirstSettlingPhrases = 100;
inline constexpr std::int64_t kSettlingGrowth = 4;
inline constexpr std::int64_t kMaxSettlingPhrases = 1600;

// The plain judgement of a count.
enum class Judgement {
  kOrdinary,    // a comparison's interval lies at kOrdinaryShare % or above
  kUnusual,     // every comparison's interval lies below kOrdinaryShare %
  kNoLetters,   // the phrase has no letter of its alphabet: nothing to compare
  kBorderline,  // the intervals settle neither, with all the phrases a comparison may draw
};

// A share's 95% interval, as fractions of 1.
struct ShareInterval {
  double low = 0;
  double high = 1;
};

// The Wilson score interval at 95% (z = 1.959964) of `reached` of `of`. Requires
// 0 <= reached <= of and of > 0.
ShareInterval WilsonInterval(std::int64_t reached, std::int64_t of);

// Where `reached` of `of` stands against kOrdinaryShare %: kOrdinary when its interval
// lies at it or above, kUnusual when it lies wholly below, none while the interval spans
// it. Requires of > 0.
std::optional<Judgement> SettleShare(std::int64_t reached, std::int64_t of);

// How many phrases a comparison of `drawn` phrases draws next to settle the verdict: the
// next settling size above `drawn`, at most `most`; `drawn` when it may draw no more.
std::int64_t SettlingSize(std::int64_t drawn, std::int64_t most);

// One sentence that says whether 666 is special for a phrase.
struct Verdict {
  Judgement judgement = Judgement::kOrdinary;
  std::string text;  // in the interface language
  // SweepSummary::percentile, when the sweep was worked out with 666 in its range.
  std::optional<std::int64_t> percentile;
};

// What the comparisons counted in `figures` (the random phrases and the phrases of real
// words) settle so far: kOrdinary when one share settles at kOrdinaryShare % or above,
// kUnusual when every share settles below it; none while that is open, or without a
// comparison.
std::optional<Judgement> SettledJudgement(const CountFigures& figures);

// The verdict on a count with `counts` and its complete `figures`. The judgement comes
// from the random phrases and the phrases of real words that were counted, as
// SettledJudgement has it, kBorderline when they leave it open; with neither, from the
// sweep's totals: ordinary when at least kOrdinaryShare % of them are reached at least as
// often as 666. The text names the matches among the variants, the percentile and the
// comparisons worked out, each with its 95% interval, and how the intervals settle it.
// None when the figures hold nothing to judge by (not worked out, cut short, or a sweep
// without 666 and no comparison); a phrase without letters always gets kNoLetters.
std::optional<Verdict> MakeVerdict(const MessageTable& messages, const SearchCounts& counts,
                                   const CountFigures& figures);

struct WordsFigures;

// What the phrases of real words came to, in the interface language: mWordsSentence (or,
// when none of them reached 666 as often, mWordsSentenceMost, whose example is the drawn
// phrase that reaches it most), or when they were left out the reason (mWordsNoList,
// mWordsUnreadable, mWordsNoLength).
std::string WordsText(const MessageTable& messages, const WordsFigures& words);

}  // namespace quarvex
