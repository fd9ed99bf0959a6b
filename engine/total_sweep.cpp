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
  if (pass_.tier == Tier && pass_.high == high && pass_.low == low) return;
  pass_ = {Tier, high, low};
  const std::vector<RowSpan> spans = PassSpans(Tier, high, low);
  pass_.tests = TestsPerShape(spans);
  pass_.first = spans.front().FirstColumn;
  for (const RowSpan& span : spans) pass_.first = std::min(pass_.first, span.FirstColumn);
  pass_.last = pass_.first + static_cast<std::int32_t>(spans.size()) - 1;
  pass_.rows.assign(spans.size(), {});
  pass_.lowest_row = spans.front().low;
  pass_.highest_row = spans.front().high;
  for (const RowSpan& span : spans) {
    pass_.rows[span.FirstColumn - pass_.first] = span;
    pass_.lowest_row = std::min(pass_.lowest_row, span.low);
    pass_.highest_row = std::max(pass_.highest_row, span.high);
  }
}

template <std::int64_t row_step>
std::int64_t TotalSweepSearcher::PairsOnLine(std::int64_t line, std::int64_t low,
                                             std::int64_t high) const {
  std::int64_t pairs = 0;
  low = std::max<std::int64_t>(low, pass_.first);
  high = std::min<std::int64_t>(high, pass_.last);
  if (low > high) return 0;
  // FirstColumn = line mod row_step, in steps of row_step, with FirstRow one lower each step.
  std::int64_t offset = (line - low) % row_step;
  if (offset < 0) offset += row_step;
  std::int64_t FirstColumn = low + offset;
  std::int64_t FirstRow = (line - FirstColumn) / row_step;
  for (; FirstColumn <= high; FirstColumn += row_step, --FirstRow) {
    const RowSpan& rows = pass_.rows[FirstColumn - pass_.first];
    if (FirstRow >= rows.low && FirstRow <= rows.high) ++pairs;
  }
  return pairs;
}

std::int64_t TotalSweepSearcher::PairsOn(std::int64_t line, std::int64_t row_step, std::int64_t low,
                                         std::int64_t high) const {
  // Constant steps let the compiler divide without a division instruction.
  return row_step == 10 ? PairsOnLine<10>(line, low, high) : PairsOnLine<100>(line, low, high);
}

void TotalSweepSearcher::SearchShape(SearchSession& session, std::int32_t Columns, bool Reversed,
                                     std::int32_t MirrorMask) {
  session.VariantCount += pass_.tests;
  const FastBlockSearcher::WeightedSums& plain = sums_.Sums(Columns, Reversed, false);
  if (plain.W == 0) {
    // No letter: every variant sums to 0.
    if (range_.Contains(0)) counts_[static_cast<std::size_t>(-range_.from)] += pass_.tests;
    return;
  }
  for (const bool Weighted : {false, true}) {
    const FastBlockSearcher::WeightedSums& sums = sums_.Sums(Columns, Reversed, Weighted);
    const std::int64_t W = sums.W;
    const std::int64_t A = sums.MirroredA(MirrorMask);
    for (const std::int64_t row_step : {10, 100}) {
      // The sum is A + row_step*B + W*line with line = FirstColumn + row_step*FirstRow.
      // RowStep is 10 for FirstColumn in -9..9 - Columns, 100 elsewhere.
      struct Piece {
        std::int64_t low, high;
      };
      Piece pieces[2];
      int piece_count = 0;
      if (row_step == 10) {
        pieces[piece_count++] = {-9, 9 - std::int64_t{Columns}};
      } else {
        pieces[piece_count++] = {pass_.first, -10};
        pieces[piece_count++] = {std::max<std::int64_t>(-9, 10 - std::int64_t{Columns}),
                                 pass_.last};
      }
      const std::int64_t base = A + row_step * sums.B;
      const std::int64_t line_low =
          std::max(CeilDiv(range_.from - base, W), pass_.first + row_step * pass_.lowest_row);
      const std::int64_t line_high =
          std::min(FloorDiv(range_.to - base, W), pass_.last + row_step * pass_.highest_row);
      for (std::int64_t line = line_low; line <= line_high; ++line) {
        std::int64_t pairs = 0;
        for (int i = 0; i < piece_count; ++i) {
          pairs += PairsOn(line, row_step, pieces[i].low, pieces[i].high);
        }
        const std::int64_t total = base + W * line;
        counts_[static_cast<std::size_t>(total - range_.from)] += pairs;
        if (total == kTarget) session.MatchCount += pairs;
      }
      if (!range_.Contains(kTarget) && (kTarget - base) % W == 0) {
        for (int i = 0; i < piece_count; ++i) {
          session.MatchCount +=
              PairsOn((kTarget - base) / W, row_step, pieces[i].low, pieces[i].high);
        }
      }
    }
  }
}

std::vector<std::int64_t> SweepTotals(SearchSession& session, SearchHost& host,
                                      const ShortString& phrase, TotalRange range) {
  TotalSweepSearcher searcher(range);
  RunSearchPasses(session, host, phrase, searcher);
  return searcher.counts();
}

}  // namespace quarvex
