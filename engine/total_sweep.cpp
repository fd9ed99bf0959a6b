// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/total_sweep.h"

#include "engine/variant_search.h"

namespace quarvex {

// Counts how many variants reach each total of a range, without testing them one by one. Each
// block prepares its pass, then walks the table shapes; for each shape, weighting and RowStep the
// totals lie on evenly spaced lines, and the number of pairs on a line is added to that total's
// slot. The prepared pass is kept between blocks and rebuilt only when its tier or bounds change.
bool SweepRangeAccepted(const TotalRange& range) {
  // The ends are bounded before the subtraction, so the difference cannot overflow. It is one less
  // than the width, hence the strict comparison: 0 to 99999 passes, 0 to 100000 does not.
  return -kMaxSweepTotal <= range.from && range.from <= range.to && range.to <= kMaxSweepTotal &&
         range.to - range.from < kMaxSweepWidth;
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
  PreparePass(Tier, 0, 0);
  const std::int32_t n = sums_.AlphabetLength();
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const bool Reversed : {false, true}) {
      if (!CombinationTried(n, Columns, Reversed, MirrorMask)) continue;
      SearchShape(session, Columns, Reversed, MirrorMask);
    }
  }
}

void TotalSweepSearcher::SearchBackwardBlock(SearchSession& session, std::string_view,
                                             std::int32_t MirrorMask, bool Reversed,
                                             std::int32_t high, std::int32_t low) {
  if (session.StopRequested) return;
  PreparePass(3, high, low);
  const std::int32_t n = sums_.AlphabetLength();
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    if (!CombinationTried(n, Columns, Reversed, MirrorMask)) continue;
    SearchShape(session, Columns, Reversed, MirrorMask);
  }
}

void TotalSweepSearcher::PreparePass(int Tier, std::int32_t high, std::int32_t low) {
  // A new searcher's pass has tier 0, so the first call with another tier builds the grid.
  if (pass_.tier == Tier && pass_.high == high && pass_.low == low) return;
  const std::vector<RowSpan> spans = PassSpans(Tier, high, low);
  pass_ = {Tier, high, low, TestsPerShape(spans), PassGrid(spans)};
}

void TotalSweepSearcher::SearchShape(SearchSession& session, std::int32_t Columns, bool Reversed,
                                     std::int32_t MirrorMask) {
  // Added whole for the shape, so variants whose totals fall outside the range are counted too.
  session.VariantCount += pass_.tests;
  // Must be handled apart: with W 0 the line solving finds no lines, and these variants would be
  // missing from the slot of total 0.
  if (sums_.Sums(Columns, Reversed, false).W == 0) {
    // No letter: every variant sums to 0.
    if (range_.Contains(0)) counts_[static_cast<std::size_t>(-range_.from)] += pass_.tests;
    return;
  }
  for (const bool Weighted : {false, true}) {
    const FastBlockSearcher::WeightedSums& sums = sums_.Sums(Columns, Reversed, Weighted);
    // Mirroring changes A alone; W and B serve every mask.
    const std::int64_t A = sums.MirroredA(MirrorMask);
    SearchLines<10>(session, Columns, SumLine(sums.W, A, sums.B, 10));
    SearchLines<100>(session, Columns, SumLine(sums.W, A, sums.B, 100));
  }
}

template <std::int64_t row_step>
void TotalSweepSearcher::SearchLines(SearchSession& session, std::int32_t Columns,
                                     const SumLine& sum) {
  const RowStepColumns pieces(Columns, row_step, pass_.grid.Columns());
  const auto pairs_on = [&](std::int64_t line) {
    std::int64_t pairs = 0;
    for (const IntSpan& piece : pieces) pairs += pass_.grid.PairsOnLine<row_step>(line, piece);
    return pairs;
  };
  // Only the lines whose totals fall in the range cost time.
  const IntSpan lines =
      sum.LinesWithin(range_.from, range_.to).Within(pass_.grid.LinesSpanned(row_step));
  // With W 7, base 100 and the range 660 to 670, the lines are 80 and 81, for totals 660 and 667.
  // Clipping to the range also keeps the slot index within counts_.
  for (std::int64_t line = lines.low; line <= lines.high; ++line) {
    const std::int64_t pairs = pairs_on(line);
    const std::int64_t total = sum.SumAt(line);
    counts_[static_cast<std::size_t>(total - range_.from)] += pairs;
    if (total == kMatchTotal) session.MatchCount += pairs;
  }
  // MatchCount must not depend on the range chosen. When 666 lies inside, the loop has already
  // counted it, and solving for it again would count it twice.
  if (!range_.Contains(kMatchTotal)) {
    if (const auto line = sum.LineOf(kMatchTotal)) session.MatchCount += pairs_on(*line);
  }
}

std::vector<std::int64_t> SweepTotals(SearchSession& session, SearchHost& host,
                                      const ShortString& phrase, TotalRange range) {
  TotalSweepSearcher searcher(range);
  // After a stop the remaining blocks return at once, so the counts cover only the blocks searched
  // before it.
  RunSearchPasses(session, host, phrase, searcher);
  return searcher.counts();
}

}  // namespace quarvex
