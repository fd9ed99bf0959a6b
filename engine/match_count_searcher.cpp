#include "engine/match_count_searcher.h"

#include <bit>

#include "engine/letter_values.h"

namespace quarvex {
namespace {

// The masks CombinationTried admits for a shape are always 0 up to a limit: this limit.
std::int32_t MasksTried(std::int32_t n, std::int32_t Columns, bool Reversed) {
  if (Columns == n && Reversed) return 0;
  if (Columns == 1) return 1;
  const std::int32_t rows = (n + Columns - 1) / Columns;
  return rows % 32 >= 8 ? 256 : 1 << (rows % 32);
}

}  // namespace

void MatchCountSearcher::BeginStringVariant(SearchSession& session, std::string_view phrase) {
  sums_.BeginStringVariant(session, phrase);
  tabulated_tier_ = 0;
}

void MatchCountSearcher::SearchForwardBlock(SearchSession& session, std::string_view, int Tier,
                                            std::int32_t MirrorMask) {
  // The stop flag only changes between blocks: a block begun after it tests nothing.
  if (session.StopRequested) return;
  if (tabulated_tier_ != Tier) {
    spans_ = PassSpans(Tier);
    Tabulate(spans_);
    tabulated_tier_ = Tier;
  }
  for (const int reversed : {0, 1}) {
    session.VariantCount += tests_[MirrorMask][reversed];
    session.MatchCount += matches_[MirrorMask][reversed];
  }
}

void MatchCountSearcher::SearchBackwardBlock(SearchSession& session, std::string_view,
                                             std::int32_t MirrorMask, bool Reversed,
                                             std::int32_t high, std::int32_t low) {
  if (session.StopRequested) return;
  if (tabulated_tier_ != 3 || tabulated_high_ != high || tabulated_low_ != low) {
    spans_ = PassSpans(3, high, low);
    Tabulate(spans_);
    tabulated_tier_ = 3;
    tabulated_high_ = high;
    tabulated_low_ = low;
  }
  session.VariantCount += tests_[MirrorMask][Reversed ? 1 : 0];
  session.MatchCount += matches_[MirrorMask][Reversed ? 1 : 0];
}

void MatchCountSearcher::Tabulate(const std::vector<RowSpan>& spans) {
  const std::int64_t tests_per_shape = TestsPerShape(spans);
  for (auto& row : tests_) row = {0, 0};
  for (auto& row : matches_) row = {0, 0};
  const std::int32_t n = sums_.AlphabetLength();
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const bool Reversed : {false, true}) {
      const std::int32_t masks = MasksTried(n, Columns, Reversed);
      for (std::int32_t mask = 0; mask < masks; ++mask) {
        tests_[mask][Reversed ? 1 : 0] += tests_per_shape;
      }
      for (const bool Weighted : {false, true}) {
        TabulateShape(sums_.Sums(Columns, Reversed, Weighted), Columns, Reversed, masks, spans);
      }
    }
  }
}

void MatchCountSearcher::TabulateShape(const FastBlockSearcher::WeightedSums& sums,
                                       std::int32_t Columns, bool Reversed, std::int32_t masks,
                                       const std::vector<RowSpan>& spans) {
  if (sums.W == 0 || masks == 0) return;  // no letter: every sum is 0
  // A for every mask, each from the mask without its lowest bit.
  std::array<std::int64_t, kMasks> mirrored_a;
  mirrored_a[0] = sums.A;
  for (int mask = 1; mask < masks; ++mask) {
    mirrored_a[mask] =
        mirrored_a[mask & (mask - 1)] + sums.mirror[std::countr_zero(static_cast<unsigned>(mask))];
  }
  bool steps_used[2] = {false, false};
  for (const RowSpan& span : spans) {
    if (span.high >= span.low) steps_used[RowStep(Columns, span.FirstColumn) == 100 ? 1 : 0] = true;
  }
  for (const std::int64_t row_step : {10, 100}) {
    if (!steps_used[row_step == 100 ? 1 : 0]) continue;
    const std::int64_t rest = 666 - row_step * sums.B;
    for (std::int32_t mask = 0; mask < masks; ++mask) {
      // 666 = FirstColumn*W + A + row_step*(FirstRow*W + B) needs W | 666 - row_step*B - A,
      // and then q = FirstColumn + row_step*FirstRow.
      const std::int64_t x = rest - mirrored_a[mask];
      if (x % sums.W != 0) continue;
      const std::int64_t q = x / sums.W;
      for (const RowSpan& span : spans) {
        if (RowStep(Columns, span.FirstColumn) != row_step) continue;
        const std::int64_t rows = q - span.FirstColumn;
        if (rows % row_step != 0) continue;
        const std::int64_t FirstRow = rows / row_step;
        if (FirstRow >= span.low && FirstRow <= span.high) ++matches_[mask][Reversed ? 1 : 0];
      }
    }
  }
}

}  // namespace quarvex
