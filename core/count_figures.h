// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/baseline.h"
#include "core/count_host.h"
#include "core/verdict.h"
#include "core/word_draw.h"
#include "core/word_list.h"
#include "engine/search_session.h"
#include "engine/total_sweep.h"
#include "language/message_table.h"
#include "letters/letter_tables.h"

namespace quarvex {

// The figures that put a count in proportion, as a front end asks for them.
struct FiguresRequest {
  // For every total of this range, how many variants sum to it. Requires
  // SweepRangeAccepted.
  std::optional<TotalRange> sweep;
  // How many random phrases of the phrase's shape to count. Requires BaselineSizeAccepted.
  std::optional<std::int64_t> baseline;
  std::uint64_t seed = kDefaultBaselineSeed;
  // How many phrases of real words of the phrase's shape to count, with the same seed.
  // Requires BaselineSizeAccepted and `word_lists`.
  std::optional<std::int64_t> words;
  // Where the words come from; must outlive the count.
  WordLists* word_lists = nullptr;
  // The most phrases a comparison draws while the verdict is open, unless more were asked
  // for; at most the number asked, it draws no more than that.
  std::int64_t most_phrases = kMaxSettlingPhrases;

  bool Asked() const { return sweep.has_value() || baseline.has_value() || words.has_value(); }
};

// The figures of a count.
struct CountFigures {
  // Whether they were worked out: asked for, and the count was neither refused nor
  // stopped.
  bool worked_out = false;
  // A stop cut them short; what they hold is then incomplete.
  bool stopped = false;
  // The sweep's range as asked; none without a sweep.
  std::optional<TotalRange> range;
  // sweep[i]: the variants summing to range->from + i; empty when not worked out.
  std::vector<std::int64_t> sweep;
  // The counters of the sweep's passes: those of a count without a page.
  SearchCounts sweep_counts;
  // Present once the baseline was worked out, in full or up to a stop.
  std::optional<BaselineFigures> baseline;
  // The phrase holds no letter of its alphabet: nothing else was worked out.
  bool no_letters = false;
  // Present once the phrases of real words were asked for: worked out (in full or up to a
  // stop), or left out with the reason.
  std::optional<WordsFigures> words;
  // The verdict, once the figures are complete (MakeVerdict).
  std::optional<Verdict> verdict;

  // Whether the figures stand to be shown: worked out and not cut short.
  bool Complete() const { return worked_out && !stopped; }
};

// Works out the figures of `phrase` (already checked, under `alphabets` as loaded for its
// count from list entry `alphabet_index`, with `counts`): the sweep with the host's depth
// readings, progress steps and stop, as a count; then, unless a stop cut the sweep
// short, the baseline as RunBaseline does with the host, and then the phrases of real
// words as RunWords does. While their shares' intervals leave the verdict open
// (SettledJudgement), the open ones draw on to SettlingSize, one size at a time. A phrase
// without any letter of the alphabet gets none of them, only no_letters. When complete,
// the verdict in `messages`. `code` is the count's code page, which `alphabets` and
// `phrase` are in.
CountFigures WorkOutFigures(const FiguresRequest& request, const LetterTables& alphabets,
                            int alphabet_index, const ShortString& phrase,
                            const SearchCounts& counts, const MessageTable& messages,
                            CountHost& host, const CountCodePage& code);

}  // namespace quarvex
