// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

#include "engine/block_searcher.h"
#include "engine/fast_block_searcher.h"
#include "engine/pass_spans.h"
#include "engine/search_host.h"
#include "engine/search_session.h"
#include "engine/sum_line.h"

namespace quarvex {

// A closed range of totals, both ends included.
struct TotalRange {
  std::int64_t from = 0;
  std::int64_t to = 0;

  std::int64_t Width() const { return to - from + 1; }
  bool Contains(std::int64_t total) const { return from <= total && total <= to; }
};

// The widest range a sweep accepts.
inline constexpr std::int64_t kMaxSweepWidth = 100000;
// The largest magnitude of a total a sweep accepts. No variant comes near it, and it keeps
// the sweep's arithmetic on totals far from the ends of the 64-bit range.
inline constexpr std::int64_t kMaxSweepTotal = 1'000'000'000'000'000'000;

// Whether a sweep accepts `range`: from <= to, at most kMaxSweepWidth totals, and both
// ends within [-kMaxSweepTotal, kMaxSweepTotal].
bool SweepRangeAccepted(const TotalRange& range);

// A searcher that tests no variant one by one: for every variant the passes try it adds
// 1 to the count of the variant's total when the total lies in the range. It keeps
// VariantCount and MatchCount as the other searchers do (so the driver derives the pass
// counts), but hands no match on. Under one table shape, weighting and RowStep the sum
// is A + RowStep*B + W*(FirstColumn + RowStep*FirstRow), so the totals lie W apart and
// only those inside the range cost time.
class TotalSweepSearcher final : public BlockSearcher {
 public:
  // Requires SweepRangeAccepted(range).
  explicit TotalSweepSearcher(TotalRange range);

  void BeginStringVariant(SearchSession& session, std::string_view phrase) override;
  void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                          std::int32_t MirrorMask) override;
  void SearchBackwardBlock(SearchSession& session, std::string_view phrase, std::int32_t MirrorMask,
                           bool Reversed, std::int32_t high, std::int32_t low) override;

  // counts()[i]: how many variants tried so far summed to range.from + i.
  const std::vector<std::int64_t>& counts() const { return counts_; }

 private:
  // The pass last prepared and its pairs.
  struct Pass {
    int tier = 0;
    std::int32_t high = 0, low = 0;  // the third pass's bounds
    std::int64_t tests = 0;          // variants per table shape
    PassGrid grid;
  };

  void PreparePass(int Tier, std::int32_t high, std::int32_t low);
  // Counts the totals of one table shape under both weightings.
  void SearchShape(SearchSession& session, std::int32_t Columns, bool Reversed,
                   std::int32_t MirrorMask);
  // Counts the totals of the pairs with this RowStep, whose sums are `sum`'s.
  template <std::int64_t row_step>
  void SearchLines(SearchSession& session, std::int32_t Columns, const SumLine& sum);

  TotalRange range_;
  std::vector<std::int64_t> counts_;
  FastBlockSearcher sums_;
  Pass pass_;
};

// Runs the passes of a count of `phrase` at the depth `host` marks, with its progress
// steps and its stop, and returns for every total of `range` how many variants summed to
// it (element i for range.from + i). Leaves in `session` the counters a count-only search
// leaves (variants, matches and the pass counts) and no report. Requires UpperAlphabet
// and LowerAlphabet loaded, StopRequested cleared and SweepRangeAccepted(range).
std::vector<std::int64_t> SweepTotals(SearchSession& session, SearchHost& host,
                                      const ShortString& phrase, TotalRange range);

}  // namespace quarvex
