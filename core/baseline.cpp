// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/baseline.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cassert>
#include <thread>

#include "core/silent_host.h"
#include "engine/search_session.h"
#include "engine/variant_search.h"
#include "platform/seeded_random.h"

namespace quarvex {
namespace {

// The count's MatchCount, without sections.
// Returns -1 when the count was stopped.
std::int64_t CountMatches(const LetterTables& alphabets, const ShortString& phrase,
                          SearchHost& host) {
  // Every call builds its own session, so no tallies carry over from one phrase to the next and
  // several threads can count at the same time without sharing search state.
  SearchSession session;
  session.tables.UpperAlphabet = alphabets.UpperAlphabet;
  session.tables.LowerAlphabet = alphabets.LowerAlphabet;
  SearchVariants(session, host, phrase, SearchEngine::kCountOnly);
  // A stopped session has tallied only part of the variants, so its MatchCount is withheld; -1
  // can't be mistaken for a real count, which is 0 or more.
  return session.StopRequested ? -1 : session.MatchCount;
}

}  // namespace

bool BaselineSizeAccepted(std::int64_t phrases) {
  return phrases >= 1 && phrases <= kMaxBaselinePhrases;
}

// One generator runs through all the phrases in order, so a draw of 300 begins with the same 100
// phrases as a draw of 100 with that seed. ExtendBaseline depends on this. Changing the number or
// order of the Below calls changes the phrases a seed stands for.
std::vector<ShortString> DrawBaselinePhrases(const LetterTables& alphabets,
                                             const ShortString& phrase, std::int64_t count,
                                             std::uint64_t seed) {
  const ShortString& upper = alphabets.UpperAlphabet;
  const ShortString& lower = alphabets.LowerAlphabet;
  // A letter is the same letter in either case: its capital is its key.
  const CaseMap to_upper = UpperCaseMap(alphabets);
  const CaseMap to_lower = LowerCaseMap(alphabets);
  SeededRandom random(seed);
  std::vector<ShortString> phrases;
  // A negative count cast straight to size_t would ask for an enormous reservation; as 0 it gives
  // an empty list.
  phrases.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
  for (std::int64_t i = 0; i < count; ++i) {
    ShortString drawn = phrase;
    // The letter drawn for each key at its first place; a repeat takes it in its own case,
    // so a phrase of repeated letters is compared with phrases that repeat them alike.
    std::array<int, 256> drawn_for;
    // Reset for each phrase, since repeats are matched only within one phrase; -1 means the key
    // has no letter yet.
    drawn_for.fill(-1);
    for (char& c : drawn) {
      const bool capital = upper.find(c) != ShortString::npos;
      // Bytes outside both alphabets stay as they are and use up no random number.
      if (!capital && lower.find(c) == ShortString::npos) continue;
      // With a Latin alphabet, "Anna" may draw K for A and t for n; the second n takes t again,
      // and the last a shares A's key and becomes k, giving "Kttk".
      const unsigned char key = to_upper[static_cast<unsigned char>(c)];
      if (drawn_for[key] >= 0) {
        const CaseMap& to_case = capital ? to_upper : to_lower;
        c = static_cast<char>(to_case[static_cast<unsigned char>(drawn_for[key])]);
        continue;
      }
      // Below never gets 0 here, because c was just found in the alphabet it draws from. Draws are
      // independent, so two different keys may get the same letter.
      c = capital ? upper[random.Below(upper.size())] : lower[random.Below(lower.size())];
      // Without the cast, a byte above 127 could be stored as a negative number and look like an
      // undrawn key.
      drawn_for[key] = static_cast<unsigned char>(c);
    }
    phrases.push_back(std::move(drawn));
  }
  return phrases;
}

std::vector<std::int64_t> CountPhraseMatches(const LetterTables& alphabets,
                                             const std::vector<ShortString>& phrases,
                                             CountHost& host, const PhraseStepHook& on_step,
                                             std::size_t first) {
  std::vector<std::int64_t> matches;
  unsigned threads = host.Threads();
  if (threads == 1) {
    // One after another with the host itself, which hears the stop at its steps.
    for (std::size_t i = 0; i < phrases.size(); ++i) {
      host.PhraseBegins(first + i);
      const std::int64_t counted = CountMatches(alphabets, phrases[i], host);
      if (counted < 0) break;
      matches.push_back(counted);
    }
    return matches;
  }
  // A slot keeps -1 if its phrase was never started or its count was stopped.
  matches.assign(phrases.size(), -1);
  if (threads == 0) threads = std::max(1u, std::thread::hardware_concurrency());
  // With no phrases this gives 0 threads: the pool stays empty and the calling thread's work()
  // ends at once.
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, phrases.size()));
  const SearchDepth depth = host.CheckedDepth();
  // Each phrase is counted alone into its own slot, so the threads only share the index.
  std::atomic<std::size_t> next{0};
  const auto work = [&] {
    for (std::size_t i = next++; i < phrases.size() && !host.StopRequested(); i = next++) {
      SilentHost::StepHook phrase_step;
      if (on_step) {
        phrase_step = [&on_step, i, first](int, int step) { on_step(first + i, step); };
      }
      SilentHost thread_host = ThreadHost(depth, host, std::move(phrase_step));
      matches[i] = CountMatches(alphabets, phrases[i], thread_host);
    }
  };
  std::vector<std::thread> pool;
  // Starts at 1 because the calling thread works too: 4 threads means 3 in the pool.
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  // The workers write to locals of this call by reference, so they must all end before matches is
  // read or the function returns.
  for (std::thread& thread : pool) thread.join();
  // After a stop, a later phrase may be finished while an earlier one is not, so the remaining
  // entries may no longer line up with the draw order. That is why ExtendBaseline requires figures
  // that were not stopped.
  std::erase(matches, -1);
  return matches;
}

BaselineFigures SummarizeBaseline(std::vector<std::int64_t> matches, std::int64_t phrase_matches,
                                  std::uint64_t seed) {
  BaselineFigures figures;
  figures.seed = seed;
  figures.phrases = static_cast<std::int64_t>(matches.size());
  if (matches.empty()) return figures;
  // Sorts this function's own copy, so a caller that passes its list by copy keeps the draw order.
  std::sort(matches.begin(), matches.end());
  const std::size_t n = matches.size();
  figures.min = matches.front();
  figures.max = matches.back();
  // For n = 4 this is index 1, for n = 5 index 2.
  figures.median = matches[(n - 1) / 2];
  // Nearest rank: the ceil(0.9 n)-th smallest value.
  figures.p90 = matches[(9 * n + 9) / 10 - 1];
  // For sorted matches 2, 5, 5, 9 and phrase_matches 5, lower_bound stops at the first 5, so
  // at_least is 3.
  figures.at_least = static_cast<std::int64_t>(
      matches.end() - std::lower_bound(matches.begin(), matches.end(), phrase_matches));
  return figures;
}

void ExtendBaseline(BaselineFigures& figures, const LetterTables& alphabets,
                    const ShortString& phrase, std::int64_t phrase_matches, std::int64_t count,
                    CountHost& host, const PhraseStepHook& on_step) {
  assert(!figures.stopped && count >= static_cast<std::int64_t>(figures.matches.size()));
  std::vector<ShortString> drawn = DrawBaselinePhrases(alphabets, phrase, count, figures.seed);
  const std::size_t counted = figures.matches.size();
  // Going from 100 to 300 phrases draws all 300 again to bring the generator to the right state,
  // drops the first 100 and counts the other 200, numbered from 100.
  drawn.erase(drawn.begin(), drawn.begin() + static_cast<std::ptrdiff_t>(counted));
  std::vector<std::int64_t> matches = std::move(figures.matches);
  const std::vector<std::int64_t> added =
      CountPhraseMatches(alphabets, drawn, host, on_step, counted);
  matches.insert(matches.end(), added.begin(), added.end());
  // Passes a copy, as the summary sorts its list; the unsorted one is put back into the new
  // figures afterwards.
  figures = SummarizeBaseline(matches, phrase_matches, figures.seed);
  figures.matches = std::move(matches);
  figures.stopped = figures.phrases < count;
}

BaselineFigures RunBaseline(const LetterTables& alphabets, const ShortString& phrase,
                            std::int64_t phrase_matches, std::int64_t count, std::uint64_t seed,
                            CountHost& host, const PhraseStepHook& on_step) {
  BaselineFigures figures;
  figures.seed = seed;
  // Figures with a seed and no matches are a draw of zero phrases, so extending them does the
  // whole job.
  ExtendBaseline(figures, alphabets, phrase, phrase_matches, count, host, on_step);
  return figures;
}

}  // namespace quarvex
