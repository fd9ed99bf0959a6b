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

// The plain judgement of a count.
enum class Judgement {
  kOrdinary,   // at least kOrdinaryShare % of a comparison reach 666 as often
  kUnusual,    // less than that in every comparison
  kNoLetters,  // the phrase has no letter of its alphabet: nothing to compare
};

// One sentence that says whether 666 is special for a phrase.
struct Verdict {
  Judgement judgement = Judgement::kOrdinary;
  std::string text;  // in the interface language
  // SweepSummary::percentile, when the sweep was worked out with 666 in its range.
  std::optional<std::int64_t> percentile;
};

// The verdict on a count with `counts` and its complete `figures`. The judgement comes
// from the random phrases and the phrases of real words that were counted: ordinary when
// at least kOrdinaryShare % of either reach 666 at least as often as the phrase, unusual
// otherwise; with neither, from the sweep's totals the same way. The text names the
// matches among the variants, the percentile and the comparisons worked out. None when
// the figures hold nothing to judge by (not worked out, cut short, or a sweep without
// 666 and no comparison); a phrase without letters always gets kNoLetters.
std::optional<Verdict> MakeVerdict(const MessageTable& messages, const SearchCounts& counts,
                                   const CountFigures& figures);

struct WordsFigures;

// What the phrases of real words came to, in the interface language: mWordsSentence, or
// when they were left out the reason (mWordsNoList, mWordsUnreadable, mWordsNoLength).
std::string WordsText(const MessageTable& messages, const WordsFigures& words);

// `number` in decimal digits, grouped by threes with `separator` (none when empty).
std::string GroupDigits(std::int64_t number, const std::string& separator);

// `text` with %1, %2, ... replaced by `values` in one pass, so a value that holds "%2"
// is not replaced again.
std::string FillIn(const std::string& text, std::initializer_list<std::string> values);

}  // namespace quarvex
