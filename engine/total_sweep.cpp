#include "engine/total_sweep.h"

#include <algorithm>

#include "engine/variant_search.h"
#include "letters/letter_values.h"

namespace quarvex {
namespace {

constexpr std::int64_t kTarget = 666;

// Division rounding toward minus infinity, for a positive divisor.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}

std::int64_t CeilDiv(std::int64_t a, std::int64_t b) { return -FloorDiv(-a, b); }

}  // namespace

bool SweepRangeAccepted(const TotalRange& range) {
  // Unsigned, so that ranges as wide as the whole 64-bit span do not overflow.
  return range.from <= range.to &&
         static_cast<std::uint64_t>(range.to) - static_cast<std::uint64_t>(range.from) <
             static_cast<std::uint64_t>(kMaxSweepWidth);
}

TotalSweepSearcher::TotalSweepSearcher(TotalRange range)
    : range_(range), counts_(static_cast<std::size_t>(range.Width()), 0) {}

void TotalSweepSearcher::BeginStringVariant(SearchSession& session, std::string_view phrase) {
  sums_.BeginStringVariant(session, phrase);
}

void TotalSweepSearcher::SearchForwardBlock(SearchSession& session, std::string_view, int Tier,
                                            std::int32_t MirrorMask) {
  // The stop flag only changes between blocks: a block begun after it tests nothing.
  if (session.StopRequested) return;
  spans_ = PassSpans(Tier);
  const std::int64_t tests = TestsPerShape(spans_);
  const std::int32_t n = sums_.AlphabetLength();
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const bool Reversed : {false, true}) {
      if (!CombinationTried(n, Columns, Reversed, MirrorMask)) continue;
      SearchShape(session, Columns, Reversed, MirrorMask, spans_, tests);
    }
  }
}

void TotalSweepSearcher::SearchBackwardBlock(SearchSession& session, std::string_view,
                                             std::int32_t MirrorMask, bool Reversed,
                                             std::int32_t high, std::int32_t low) {
  if (session.StopRequested) return;
  spans_ = PassSpans(3, high, low);
  const std::int64_t tests = TestsPerShape(spans_);
  const std::int32_t n = sums_.AlphabetLength();
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    if (!CombinationTried(n, Columns, Reversed, MirrorMask)) continue;
    SearchShape(session, Columns, Reversed, MirrorMask, spans_, tests);
  }
}

void TotalSweepSearcher::SearchShape(SearchSession& session, std::int32_t Columns, bool Reversed,
                                     std::int32_t MirrorMask, const std::vector<RowSpan>& spans,
                                     std::int64_t tests) {
  session.VariantCount += tests;
  const FastBlockSearcher::WeightedSums& plain = sums_.Sums(Columns, Reversed, false);
  if (plain.W == 0) {
    // No letter: every variant sums to 0.
    if (range_.Contains(0)) counts_[static_cast<std::size_t>(-range_.from)] += tests;
    return;
  }
  const FastBlockSearcher::WeightedSums& weighted = sums_.Sums(Columns, Reversed, true);
  const std::int64_t plain_a = plain.MirroredA(MirrorMask);
  const std::int64_t weighted_a = weighted.MirroredA(MirrorMask);
  for (const RowSpan& span : spans) {
    if (span.high < span.low) continue;
    const std::int64_t row_step = RowStep(Columns, span.FirstColumn);
    // The sum is FirstColumn*W + A + row_step*B + FirstRow * row_step*W.
    session.MatchCount +=
        AddProgression(span.FirstColumn * plain.W + plain_a + row_step * plain.B,
                       row_step * plain.W, span.low, span.high) +
        AddProgression(span.FirstColumn * weighted.W + weighted_a + row_step * weighted.B,
                       row_step * weighted.W, span.low, span.high);
  }
}

std::int64_t TotalSweepSearcher::AddProgression(std::int64_t first, std::int64_t step,
                                                std::int32_t low, std::int32_t high) {
  std::int64_t matches = 0;
  if (!range_.Contains(kTarget)) {
    const std::int64_t rest = kTarget - first;
    if (rest % step == 0 && rest / step >= low && rest / step <= high) matches = 1;
  }
  std::int64_t row = std::max<std::int64_t>(low, CeilDiv(range_.from - first, step));
  for (std::int64_t total = first + row * step; row <= high && total <= range_.to;
       ++row, total += step) {
    ++counts_[static_cast<std::size_t>(total - range_.from)];
    if (total == kTarget) matches = 1;
  }
  return matches;
}

std::vector<std::int64_t> SweepTotals(SearchSession& session, SearchHost& host,
                                      const ShortString& phrase, TotalRange range) {
  TotalSweepSearcher searcher(range);
  RunSearchPasses(session, host, phrase, searcher);
  return searcher.counts();
}

}  // namespace quarvex
