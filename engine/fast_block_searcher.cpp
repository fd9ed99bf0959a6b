#include "engine/fast_block_searcher.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/letter_values.h"
#include "report/match_section.h"

namespace quarvex {
namespace {

constexpr std::int64_t kTarget = 666;

// The FirstRow at which the sum FirstColumn*W + A + row_step*(FirstRow*W + B) is 666,
// when there is an integral one. Without letters (W == 0) the sum is 0 and never 666.
// 64-bit throughout: with at most 255 letters of value below 40,000 and weights up to
// 255 no term comes near the 64-bit range, so this equals the 32-bit sum of the variant
// test, which stays below 2^31 for every variant the passes try.
std::optional<std::int64_t> SolveFirstRow(std::int64_t W, std::int64_t A, std::int64_t B,
                                          std::int64_t FirstColumn, std::int64_t row_step) {
  if (W == 0) return std::nullopt;
  const std::int64_t rest = kTarget - FirstColumn * W - A - row_step * B;
  const std::int64_t divisor = row_step * W;
  if (rest % divisor != 0) return std::nullopt;
  return rest / divisor;
}

// A found FirstRow with its weighting.
struct Solution {
  std::int64_t FirstRow;
  bool Weighted;
};

// Up to two solutions for one FirstColumn, one per weighting.
struct Solutions {
  Solution items[2];
  int count = 0;
  void Add(std::int64_t FirstRow, bool Weighted) { items[count++] = {FirstRow, Weighted}; }
  // The loops run FirstRow outside Weighted, so solutions go by FirstRow in the loop's
  // direction and, at the same FirstRow, the unweighted one first (it was added first).
  void Order(bool ascending) {
    if (count != 2) return;
    const bool swap =
        ascending ? items[1].FirstRow < items[0].FirstRow : items[1].FirstRow > items[0].FirstRow;
    if (swap) std::swap(items[0], items[1]);
  }
};

// A after the rows of the set MirrorMask bits are numbered right to left.
std::int64_t MirroredA(const FastBlockSearcher::WeightedSums& sums, std::int32_t MirrorMask) {
  std::int64_t A = sums.A;
  for (int bit = 0; bit < FastBlockSearcher::kMaskBits; ++bit) {
    if ((MirrorMask >> bit) & 1) A += sums.mirror[bit];
  }
  return A;
}

void AppendAll(SearchSession& session, const Solutions& solutions, std::string_view phrase,
               std::int32_t Columns, std::int32_t FirstColumn, bool Reversed,
               std::int32_t MirrorMask, int Tier) {
  for (int i = 0; i < solutions.count; ++i) {
    const Solution& found = solutions.items[i];
    // MatchCount still holds the number of earlier matches while the section is written.
    AppendMatchSection(session.report, session.tables, *session.messages, session.MatchCount,
                       Columns, FirstColumn, static_cast<std::int32_t>(found.FirstRow), Reversed,
                       MirrorMask, phrase, found.Weighted, Tier);
    ++session.MatchCount;
  }
}

// The sums of one table shape under both weightings, MirrorMask already applied to A.
struct ShapeSums {
  const FastBlockSearcher::WeightedSums& plain;
  std::int64_t plain_a;
  const FastBlockSearcher::WeightedSums& weighted;
  std::int64_t weighted_a;
};

// Appends, in the loops' order, the matches of one FirstColumn: for each weighting the one
// FirstRow that gives 666, when `allowed` (the pass's range and excluded pairs) admits it.
template <typename Allowed>
void AppendFirstColumnMatches(SearchSession& session, const ShapeSums& sums,
                              std::string_view phrase, std::int32_t Columns,
                              std::int32_t FirstColumn, bool Reversed, std::int32_t MirrorMask,
                              int Tier, bool ascending, const Allowed& allowed) {
  const std::int64_t row_step = RowStep(Columns, FirstColumn);
  Solutions solutions;
  if (const auto row =
          SolveFirstRow(sums.plain.W, sums.plain_a, sums.plain.B, FirstColumn, row_step);
      row && allowed(*row)) {
    solutions.Add(*row, false);
  }
  if (const auto row =
          SolveFirstRow(sums.weighted.W, sums.weighted_a, sums.weighted.B, FirstColumn, row_step);
      row && allowed(*row)) {
    solutions.Add(*row, true);
  }
  solutions.Order(ascending);
  AppendAll(session, solutions, phrase, Columns, FirstColumn, Reversed, MirrorMask, Tier);
}

// The number of (FirstColumn, FirstRow) pairs in [low, high]^2 with a negative member.
std::int64_t PairsWithNegative(std::int32_t high, std::int32_t low) {
  if (high < low) return 0;
  const std::int64_t all = std::int64_t{high - low + 1} * (high - low + 1);
  const std::int64_t non_negative_side = high < 0 ? 0 : high - std::max(low, 0) + 1;
  return all - non_negative_side * non_negative_side;
}

}  // namespace

void FastBlockSearcher::BeginStringVariant(SearchSession& session, std::string_view phrase) {
  const LetterTables& tables = session.tables;
  n_ = static_cast<std::int32_t>(tables.ActiveAlphabet.size());
  // The phrase reduced to how often each rank occurs and the sum of its positions.
  std::vector<std::int64_t> occurrences(n_ + 1, 0);
  std::vector<std::int64_t> position_sums(n_ + 1, 0);
  for (std::size_t p = 0; p < phrase.size(); ++p) {
    const std::int32_t rank = tables.LetterRank[static_cast<unsigned char>(phrase[p])];
    if (rank == 0) continue;
    ++occurrences[rank];
    position_sums[rank] += static_cast<std::int64_t>(p + 1);
  }

  shapes_.assign(static_cast<std::size_t>(n_) * 4, WeightedSums{});
  for (std::int32_t Columns = 1; Columns <= n_; ++Columns) {
    for (const bool Reversed : {false, true}) {
      WeightedSums& plain = shapes_[ShapeIndex(Columns, Reversed, false)];
      WeightedSums& weighted = shapes_[ShapeIndex(Columns, Reversed, true)];
      std::array<std::int64_t, kMaskBits> plain_col{}, plain_w{}, weighted_col{}, weighted_w{};
      for (std::int32_t rank = 1; rank <= n_; ++rank) {
        if (occurrences[rank] == 0) continue;
        const std::int32_t laid = Reversed ? n_ + 1 - rank : rank;
        const std::int32_t row = (laid - 1) / Columns;
        const std::int32_t col = (laid - 1) % Columns;
        const std::int64_t count = occurrences[rank];
        const std::int64_t positions = position_sums[rank];
        plain.W += count;
        plain.A += count * col;
        plain.B += count * row;
        weighted.W += positions;
        weighted.A += positions * col;
        weighted.B += positions * row;
        if (const int bit = row % 32; bit < kMaskBits) {
          plain_w[bit] += count;
          plain_col[bit] += count * col;
          weighted_w[bit] += positions;
          weighted_col[bit] += positions * col;
        }
      }
      // A mirrored row turns column c into Columns - 1 - c.
      for (int bit = 0; bit < kMaskBits; ++bit) {
        plain.mirror[bit] = std::int64_t{Columns - 1} * plain_w[bit] - 2 * plain_col[bit];
        weighted.mirror[bit] = std::int64_t{Columns - 1} * weighted_w[bit] - 2 * weighted_col[bit];
      }
    }
  }
}

void FastBlockSearcher::SearchForwardBlock(SearchSession& session, std::string_view phrase,
                                           int Tier, std::int32_t MirrorMask) {
  // The stop flag only changes during a progress step, so it holds for the whole block:
  // set at its start, the plain loops test and count nothing in it.
  if (session.StopRequested) return;
  const std::int32_t high = Tier == 1 ? kBestPassHigh : kGoodPassHigh;
  const std::int64_t excluded =
      Tier == 2 ? std::int64_t{kBestPassHigh + 1} * (kBestPassHigh + 1) : 0;
  const std::int64_t tests_per_shape = 2 * (std::int64_t{high + 1} * (high + 1) - excluded);

  for (std::int32_t Columns = 1; Columns <= n_; ++Columns) {
    for (const bool Reversed : {false, true}) {
      if (!CombinationTried(n_, Columns, Reversed, MirrorMask)) continue;
      session.VariantCount += tests_per_shape;
      const WeightedSums& plain = shapes_[ShapeIndex(Columns, Reversed, false)];
      const WeightedSums& weighted = shapes_[ShapeIndex(Columns, Reversed, true)];
      if (plain.W == 0) continue;  // no letter: every sum is 0
      const ShapeSums sums{plain, MirroredA(plain, MirrorMask), weighted,
                           MirroredA(weighted, MirrorMask)};
      for (std::int32_t FirstColumn = 0; FirstColumn <= high; ++FirstColumn) {
        AppendFirstColumnMatches(
            session, sums, phrase, Columns, FirstColumn, Reversed, MirrorMask, Tier,
            /*ascending=*/true, [&](std::int64_t FirstRow) {
              if (FirstRow < 0 || FirstRow > high) return false;
              return !(Tier == 2 && FirstColumn <= kBestPassHigh && FirstRow <= kBestPassHigh);
            });
      }
    }
  }
}

void FastBlockSearcher::SearchBackwardBlock(SearchSession& session, std::string_view phrase,
                                            std::int32_t MirrorMask, bool Reversed,
                                            std::int32_t high, std::int32_t low) {
  if (session.StopRequested) return;  // as in SearchForwardBlock
  const std::int64_t tests_per_shape = 2 * PairsWithNegative(high, low);

  for (std::int32_t Columns = 1; Columns <= n_; ++Columns) {
    if (!CombinationTried(n_, Columns, Reversed, MirrorMask)) continue;
    session.VariantCount += tests_per_shape;
    const WeightedSums& plain = shapes_[ShapeIndex(Columns, Reversed, false)];
    const WeightedSums& weighted = shapes_[ShapeIndex(Columns, Reversed, true)];
    if (plain.W == 0) continue;
    const ShapeSums sums{plain, MirroredA(plain, MirrorMask), weighted,
                         MirroredA(weighted, MirrorMask)};
    for (std::int32_t FirstColumn = high; FirstColumn >= low; --FirstColumn) {
      AppendFirstColumnMatches(session, sums, phrase, Columns, FirstColumn, Reversed, MirrorMask, 3,
                               /*ascending=*/false, [&](std::int64_t FirstRow) {
                                 if (FirstRow < low || FirstRow > high) return false;
                                 return FirstColumn < 0 || FirstRow < 0;
                               });
    }
  }
}

}  // namespace quarvex
