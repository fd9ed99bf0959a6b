#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/block_searcher.h"
#include "engine/fast_block_searcher.h"
#include "engine/pass_spans.h"

namespace quarvex {

// A count-only searcher: the same VariantCount and MatchCount as the other searchers,
// no sections. A phrase sum FirstColumn*W + A + RowStep*(FirstRow*W + B) is 666 only
// when 666 - RowStep*B - A is a multiple of W, which rules out almost every table shape
// and mask at once, whatever the depth. So each string variant is reduced, once for all
// passes, to the few (shape, mask, RowStep) candidates that pass this test; a pass then
// works out its matches per MirrorMask from them, and the blocks add up what was worked
// out, so a stop between blocks counts exactly what the other searchers count.
class MatchCountSearcher final : public BlockSearcher {
 public:
  void BeginStringVariant(SearchSession& session, std::string_view phrase) override;
  void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                          std::int32_t MirrorMask) override;
  void SearchBackwardBlock(SearchSession& session, std::string_view phrase, std::int32_t MirrorMask,
                           bool Reversed, std::int32_t high, std::int32_t low) override;

 private:
  static constexpr int kMasks = 256;

  // A shape, mask and weighting whose sum is 666 exactly when FirstColumn + RowStep *
  // FirstRow == line, for FirstColumn with this RowStep.
  struct Candidate {
    std::int64_t line;
    std::int32_t Columns;
    std::int32_t row_step;
    std::int32_t MirrorMask;
    bool Reversed;
  };
  // What a string variant is reduced to.
  struct Reduced {
    ShortString alphabet;
    ShortString phrase;
    // How many shapes (Columns) try each MirrorMask, per Reversed.
    std::array<std::array<std::int64_t, 2>, kMasks> shapes{};
    std::vector<Candidate> candidates;
  };

  // Reduces the string variant just installed in `session` (with `phrase`).
  Reduced Reduce(SearchSession& session, std::string_view phrase);
  // Adds the candidates of one shape and weighting.
  static void AddCandidates(const FastBlockSearcher::WeightedSums& sums, std::int32_t Columns,
                            bool Reversed, std::int32_t masks, std::vector<Candidate>& out);
  // Works out tests_ and matches_ of the pass whose pairs are `spans`.
  void Tabulate(const std::vector<RowSpan>& spans);

  // Every string variant met in this search: the driver visits each once per pass.
  std::vector<Reduced> reduced_;
  std::size_t current_ = 0;
  // The pass worked out since the string variant began: 0 none, 1 or 2, 3 (with bounds).
  int tabulated_tier_ = 0;
  std::int32_t tabulated_high_ = 0, tabulated_low_ = 0;
  // Per MirrorMask and Reversed: variants tried and matches of the tabulated pass.
  std::array<std::array<std::int64_t, 2>, kMasks> tests_{};
  std::array<std::array<std::int64_t, 2>, kMasks> matches_{};
};

}  // namespace quarvex
