#pragma once

#include <cstdint>
#include <string>

#include "engine/total_sweep.h"
#include "web/web_count.h"

namespace quarvex {

// The totals the page's chart shows and the random phrases its sentence counts.
inline constexpr TotalRange kWebSweepRange{1, 999};
inline constexpr std::int64_t kWebBaselinePhrases = 100;

// The skeptic's figures of a phrase the page has just counted.
struct WebSkepticRequest {
  // The count as it was asked for; its stop_at_step applies to the figures' work.
  WebCountRequest count;
  // The count's MatchCount.
  std::int64_t matches = 0;
};

// Works out the sweep over kWebSweepRange and the baseline of kWebBaselinePhrases random
// phrases (the default seed) on this thread, yielding to the page as a count does.
// Returns one JSON object: counted, stopped, and when counted and not stopped also
// "sweep": {from, to, counts}, "rank" (of 666), "baseline": {phrases, seed, min, median,
// p90, max, at_least} and "sentence" (the baseline in the interface language).
std::string RunWebSkeptic(const WebSkepticRequest& request);

}  // namespace quarvex
