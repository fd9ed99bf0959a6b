// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/block_searcher.h"
#include "engine/pass_spans.h"

namespace quarvex {

// A searcher that solves for the matches instead of trying every variant. Under one
// string variant and one table shape (MirrorMask, Columns, Reversed) each letter's column
// and row are fixed, so the phrase's sum is FirstColumn*W + A + RowStep*(FirstRow*W + B)
// with W, A, B sums over the phrase's letters; for each FirstColumn at most one FirstRow
// gives 666, and one division per RowStep finds them all. It counts the variants the
// plain searcher would test, arithmetically, and hands on the matches in the plain
// searcher's order, so counters and report are the same.
class FastBlockSearcher final : public BlockSearcher {
 public:
  // Sums the phrase's letters per table shape (Columns, Reversed) for both weightings.
  void BeginStringVariant(SearchSession& session, std::string_view phrase) override;
  void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                          std::int32_t MirrorMask) override;
  void SearchBackwardBlock(SearchSession& session, std::string_view phrase, std::int32_t MirrorMask,
                           bool Reversed, std::int32_t high, std::int32_t low) override;

  // Only MirrorMask bits 0..7 exist (MirrorMask runs to 255), so only rows whose
  // number mod 32 is below 8 can be mirrored.
  static constexpr int kMaskBits = 8;

  // The letter sums of the phrase under one table shape and one weighting (weight 1, or
  // the 1-based position in the phrase). Columns are counted before mirroring.
  struct WeightedSums {
    std::int64_t W = 0;  // sum of the weights
    std::int64_t A = 0;  // sum of weight * column, no row mirrored
    std::int64_t B = 0;  // sum of weight * row
    // What mirroring the rows of bit b adds to A: (Columns - 1) * W_b - 2 * A_b.
    std::array<std::int64_t, kMaskBits> mirror{};

    // A after the rows of the set MirrorMask bits are numbered right to left.
    std::int64_t MirroredA(std::int32_t MirrorMask) const {
      std::int64_t mirrored = A;
      for (int bit = 0; bit < kMaskBits; ++bit) {
        if ((MirrorMask >> bit) & 1) mirrored += mirror[bit];
      }
      return mirrored;
    }
  };

  // A variant of one table shape at which the phrase sums to 666.
  struct Solution {
    std::int32_t FirstColumn;
    std::int32_t FirstRow;
    bool Weighted;
  };

  // The sums of the string variant last begun, for Columns 1..AlphabetLength().
  const WeightedSums& Sums(std::int32_t Columns, bool Reversed, bool Weighted) const {
    return shapes_[ShapeIndex(Columns, Reversed, Weighted)];
  }
  // The length of ActiveAlphabet when the string variant began.
  std::int32_t AlphabetLength() const { return n_; }

  // A pass's pairs as PassSpans lays them out (`high` and `low` as the third pass was
  // given them), and how many variants it tries per shape.
  struct PassLayout {
    std::int32_t high;
    std::int32_t low;
    PassGrid grid;
    std::int64_t tests_per_shape;
  };

 private:
  // Index of the shape (Columns, Reversed) in shapes_; two weightings follow each other.
  static std::size_t ShapeIndex(std::int32_t Columns, bool Reversed, bool Weighted) {
    return (static_cast<std::size_t>(Columns - 1) * 2 + (Reversed ? 1 : 0)) * 2 +
           (Weighted ? 1 : 0);
  }

  std::int32_t n_ = 0;
  std::vector<WeightedSums> shapes_;
  // Scratch space for the matches of one table shape.
  std::vector<Solution> solutions_;
  // The third pass at the bounds it last had.
  std::optional<PassLayout> deep_pass_;
};

}  // namespace quarvex
