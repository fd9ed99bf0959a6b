#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/baseline.h"
#include "core/count_host.h"
#include "engine/search_session.h"
#include "engine/total_sweep.h"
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

  bool Asked() const { return sweep.has_value() || baseline.has_value(); }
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

  // Whether the figures stand to be shown: worked out and not cut short.
  bool Complete() const { return worked_out && !stopped; }
};

// Works out the figures of `phrase` (already checked, under `alphabets` as loaded for its
// count, whose MatchCount was `phrase_matches`): the sweep with the host's depth
// readings, progress steps and stop, as a count; then, unless a stop cut the sweep
// short, the baseline as RunBaseline does with the host.
CountFigures WorkOutFigures(const FiguresRequest& request, const LetterTables& alphabets,
                            const ShortString& phrase, std::int64_t phrase_matches,
                            CountHost& host);

}  // namespace quarvex
