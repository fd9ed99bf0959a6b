#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/block_searcher.h"
#include "engine/fast_block_searcher.h"
#include "engine/pass_spans.h"

namespace quarvex {

// A count-only searcher: the same VariantCount and MatchCount as the other searchers,
// no sections. It works out the matches of a whole pass at once, per MirrorMask rather
// than per FirstColumn: a phrase sum FirstColumn*W + A + RowStep*(FirstRow*W + B) is 666
// only when 666 - RowStep*B - A is a multiple of W, which rules out almost every mask
// with one division, whatever the depth. The blocks then add up what was worked out, so
// a stop between blocks counts exactly what the other searchers count.
class MatchCountSearcher final : public BlockSearcher {
 public:
  void BeginStringVariant(SearchSession& session, std::string_view phrase) override;
  void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                          std::int32_t MirrorMask) override;
  void SearchBackwardBlock(SearchSession& session, std::string_view phrase, std::int32_t MirrorMask,
                           bool Reversed, std::int32_t high, std::int32_t low) override;

 private:
  static constexpr int kMasks = 256;

  // Works out tests_ and matches_ of the pass whose pairs are `spans`.
  void Tabulate(const std::vector<RowSpan>& spans);
  // The matches of one table shape and weighting, added to matches_ per MirrorMask.
  // `masks`: MirrorMask values 0..masks-1 are tried with this shape.
  void TabulateShape(const FastBlockSearcher::WeightedSums& sums, std::int32_t Columns,
                     bool Reversed, std::int32_t masks, const std::vector<RowSpan>& spans);

  FastBlockSearcher sums_;
  // The pass worked out since the string variant began: 0 none, 1 or 2, 3 (with bounds).
  int tabulated_tier_ = 0;
  std::int32_t tabulated_high_ = 0, tabulated_low_ = 0;
  std::vector<RowSpan> spans_;
  // Per MirrorMask and Reversed: variants tried and matches of the tabulated pass.
  std::array<std::array<std::int64_t, 2>, kMasks> tests_{};
  std::array<std::array<std::int64_t, 2>, kMasks> matches_{};
};

}  // namespace quarvex
