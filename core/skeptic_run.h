#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/baseline.h"
#include "engine/search_host.h"
#include "engine/search_session.h"
#include "engine/total_sweep.h"

namespace quarvex {

// The skeptic's figures to work out for a phrase that was counted.
struct SkepticRequest {
  // As in the phrase's CountRequest.
  std::string directory;
  std::string phrase;  // as typed (UTF-8)
  int alphabet_index = -1;
  // For every total of this range, how many variants sum to it.
  std::optional<TotalRange> sweep;
  // How many random phrases of the phrase's shape to count (1..kMaxBaselinePhrases).
  std::optional<std::int64_t> baseline;
  std::uint64_t seed = kDefaultBaselineSeed;
  // The phrase's MatchCount, which the random phrases are measured against.
  std::int64_t phrase_matches = 0;
  // Threads for the baseline; 0: one per core.
  unsigned threads = 0;
  // Once set, the baseline counts no further phrase; may be null.
  const std::atomic<bool>* stop = nullptr;
  // Counts the random phrases one after another with the host (its progress steps and
  // its stop) instead of on `threads` threads watching `stop`: for a host without threads.
  bool baseline_on_host = false;
  // A test's seam into the baseline's counts on threads (see PhraseStepHook); may be empty.
  PhraseStepHook on_baseline_step = nullptr;
};

// The skeptic's figures.
struct SkepticReport {
  // False when the phrase or the alphabet was refused (RunCount has said why).
  bool counted = false;
  // counts[i]: the variants summing to sweep.from + i; empty without a sweep.
  std::vector<std::int64_t> sweep;
  // The counters of the sweep's passes: those of a count without a page.
  SearchCounts sweep_counts;
  std::optional<BaselineFigures> baseline;
  // A stop cut the sweep or the baseline short; their figures are then incomplete.
  bool stopped = false;
};

// Works out the sweep (with the host's depth readings, progress steps and stop, as a
// count) and the baseline (at the depth the host marks when it starts) of a phrase that
// RunCount has counted. Requires the request's range and size to be accepted
// (SweepRangeAccepted, BaselineSizeAccepted).
SkepticReport RunSkeptic(const SkepticRequest& request, SearchHost& host);

}  // namespace quarvex
