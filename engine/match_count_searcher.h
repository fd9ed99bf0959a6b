#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/block_searcher.h"
#include "engine/pass_spans.h"

namespace quarvex {

// A count-only searcher: the same VariantCount and MatchCount as the other searchers,
// no sections. A phrase sum FirstColumn*W + A + RowStep*(FirstRow*W + B) is 666 only on
// the line (666 - RowStep*B - A) / W, and how many of a pass's pairs lie on a line is
// looked up in a table made once per pass. A MirrorMask changes only A, and only through
// the rows it mirrors that hold a letter of the phrase: so per table shape the masks are
// walked over those rows alone, each in O(1) from the one before. Each string variant is
// reduced this way, once for all passes, to its matches per pass, MirrorMask and
// Reversed; the blocks add up what was worked out, so a stop between blocks counts
// exactly what the other searchers count.
class MatchCountSearcher final : public BlockSearcher {
 public:
  MatchCountSearcher();
  ~MatchCountSearcher() override;

  void BeginSearch(SearchDepth depth) override;
  bool StepsBeforeBlocks() const override { return true; }
  void BeginStringVariant(SearchSession& session, std::string_view phrase) override;
  void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                          std::int32_t MirrorMask) override;
  void SearchBackwardBlock(SearchSession& session, std::string_view phrase, std::int32_t MirrorMask,
                           bool Reversed, std::int32_t high, std::int32_t low) override;

  static constexpr int kMasks = 256;
  // Per MirrorMask and Reversed.
  using MaskCounts = std::array<std::array<std::int64_t, 2>, kMasks>;

  // A phrase as the sums see it: each letter's rank with how often it occurs and the sum
  // of its 1-based positions, ranks ascending, and the alphabet's length. Two string
  // variants with the same one (a phrase in capitals under the capitals, in small letters
  // under the small letters) have the same counts.
  struct Letters {
    std::int32_t n = 0;
    std::vector<std::array<std::int64_t, 3>> ranks;  // rank, occurrences, position sum
    bool operator==(const Letters&) const = default;
  };
  static Letters LettersOf(const LetterTables& tables, std::string_view phrase);

 private:
  struct PassTable;
  // What a string variant is reduced to.
  struct Reduced {
    Letters letters;
    // How many shapes (Columns) try each MirrorMask, per Reversed.
    MaskCounts shapes{};
    // Matches of passes 1, 2 and 3 (the last with deep_bounds).
    std::array<MaskCounts, 3> matches{};
    std::optional<std::pair<std::int32_t, std::int32_t>> deep_bounds;
  };

  // Reduces `letters`: its shapes, and the matches of the passes of `tables` (null: not
  // that pass).
  static void Reduce(const Letters& letters, const std::array<const PassTable*, 3>& tables,
                     Reduced& reduced);
  // The table of a pass's pairs per line, made once per process.
  static const PassTable& TableOf(int Tier, std::int32_t high = 0, std::int32_t low = 0);
  // Tests per shape of the pass, cached.
  std::int64_t TestsPerShapeOf(int Tier, std::int32_t high, std::int32_t low);

  // The third pass's bounds that the depth marked at the start gives; none for Quick.
  std::optional<std::pair<std::int32_t, std::int32_t>> expected_deep_;
  // Every string variant met in this search: the driver visits each once per pass.
  std::vector<std::unique_ptr<Reduced>> reduced_;
  Reduced* current_ = nullptr;
  std::array<std::int64_t, 3> tests_per_shape_{};
  std::pair<std::int32_t, std::int32_t> tests_deep_bounds_{0, 0};
  bool tests_deep_known_ = false;
};

}  // namespace quarvex
