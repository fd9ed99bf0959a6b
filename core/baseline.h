// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/count_host.h"
#include "letters/letter_tables.h"

namespace quarvex {

// How many random phrases a baseline may draw.
inline constexpr std::int64_t kMaxBaselinePhrases = 100000;
// The seed when none is given.
inline constexpr std::uint64_t kDefaultBaselineSeed = 1;

// Whether a baseline of `phrases` random phrases is accepted: 1..kMaxBaselinePhrases.
bool BaselineSizeAccepted(std::int64_t phrases);

// `count` random phrases of the shape of `phrase` with its repeated letters: every byte
// found in UpperAlphabet becomes a random capital of it, every other byte found in
// LowerAlphabet a random small letter, every other byte stays; a letter that comes again
// (in either case, by UpperCaseMap) becomes again the letter drawn at its first place, in
// its own case (UpperCaseMap or LowerCaseMap of it). The same seed gives the same phrases
// everywhere.
std::vector<ShortString> DrawBaselinePhrases(const LetterTables& alphabets,
                                             const ShortString& phrase, std::int64_t count,
                                             std::uint64_t seed);

// A test's seam into the counts of random phrases on threads of their own: runs at every
// progress step of a phrase's count, on the thread that counts it and before the stop is
// polled, with the phrase's index among those drawn and the step's number within its
// count (1, 2, ...). On the host's own thread the host sees the steps itself
// (CountHost::PhraseBegins).
using PhraseStepHook = std::function<void(std::size_t phrase, int step)>;

// The MatchCount of a count of each phrase under the alphabets' UpperAlphabet and
// LowerAlphabet, without pages: on as many threads as host.Threads() allows (see there),
// at the depth the host marks. The result does not depend on the number of threads.
// After a stop no further phrase is counted and the phrases not counted in full are
// left out. `on_step` may be empty. `first` is the index of phrases[0] among all the
// phrases drawn, which the host and `on_step` are told (a comparison drawn further counts
// only its new phrases).
std::vector<std::int64_t> CountPhraseMatches(const LetterTables& alphabets,
                                             const std::vector<ShortString>& phrases,
                                             CountHost& host, const PhraseStepHook& on_step = {},
                                             std::size_t first = 0);

// How a phrase's MatchCount stands among those of random phrases of its shape.
struct BaselineFigures {
  std::int64_t phrases = 0;  // how many random phrases were counted
  std::uint64_t seed = kDefaultBaselineSeed;
  std::int64_t min = 0, median = 0, p90 = 0, max = 0;
  // How many random phrases reached 666 at least as often as the phrase.
  std::int64_t at_least = 0;
  bool stopped = false;
  // Each counted phrase's MatchCount, in the order drawn: what a further draw adds to.
  std::vector<std::int64_t> matches = {};
};

// The figures of `matches` against the phrase's `phrase_matches`. The median is the lower
// middle value, p90 the smallest value that at least 90% of the phrases do not exceed.
BaselineFigures SummarizeBaseline(std::vector<std::int64_t> matches, std::int64_t phrase_matches,
                                  std::uint64_t seed);

// Draws `count` phrases of the shape of `phrase` with `seed`, counts them with `host` as
// CountPhraseMatches does and sums them up against `phrase_matches`; `stopped` when a stop
// left phrases uncounted. Requires BaselineSizeAccepted(count).
BaselineFigures RunBaseline(const LetterTables& alphabets, const ShortString& phrase,
                            std::int64_t phrase_matches, std::int64_t count, std::uint64_t seed,
                            CountHost& host, const PhraseStepHook& on_step = {});

// Draws `figures` on to `count` phrases with its seed (the phrases already counted are the
// first ones drawn, so they are not counted again), counts the new ones as RunBaseline
// does and sums all of them up anew; `stopped` when a stop left phrases uncounted.
// Requires figures complete (not stopped) and count >= figures.phrases.
void ExtendBaseline(BaselineFigures& figures, const LetterTables& alphabets,
                    const ShortString& phrase, std::int64_t phrase_matches, std::int64_t count,
                    CountHost& host, const PhraseStepHook& on_step = {});

}  // namespace quarvex
