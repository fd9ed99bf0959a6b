// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/fast_block_searcher.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/pass_spans.h"
#include "engine/sum_line.h"
#include "letters/letter_values.h"

namespace quarvex {
namespace {

using Solution = FastBlockSearcher::Solution;

// Appends the pairs of columns x rows on `line`, whose RowStep is `row_step`. Rarely
// reached: kept out of line so that its setup is not hoisted into SolveShape's loop.
[[gnu::noinline]] void AppendLinePairs(std::int64_t line, std::int64_t row_step,
                                       std::int32_t Columns, bool Weighted, IntSpan columns,
                                       IntSpan rows, std::vector<Solution>& out) {
  for (const IntSpan& piece : RowStepColumns(Columns, row_step, columns)) {
    const IntSpan on_line = RowsOnLine(line, row_step, piece).Within(rows);
    for (std::int64_t FirstRow = on_line.low; FirstRow <= on_line.high; ++FirstRow) {
      out.push_back({static_cast<std::int32_t>(line - row_step * FirstRow),
                     static_cast<std::int32_t>(FirstRow), Weighted});
    }
  }
}

// Appends every (FirstColumn, FirstRow) of columns x rows at which the phrase sums to
// kMatchTotal: per RowStep one division finds the line, and its pairs are walked without
// searching. 64-bit throughout: with at most 255 letters of value below 40,000 and
// weights up to 255 no term comes near the 64-bit range, so this equals the 32-bit sum of
// the variant test, which stays below 2^31 for every variant the passes try.
void SolveShape(std::int64_t W, std::int64_t A, std::int64_t B, std::int32_t Columns, bool Weighted,
                IntSpan columns, IntSpan rows, std::vector<Solution>& out) {
  if (W == 0) return;  // no letter: every sum is 0
  for (const std::int64_t row_step : kRowSteps) {
    if (const auto line = SumLine(W, A, B, row_step).LineOf(kMatchTotal)) {
      AppendLinePairs(*line, row_step, Columns, Weighted, columns, rows, out);
    }
  }
}

// Counts the solutions the pass admits and hands them on in the plain loops' order:
// FirstColumn, then FirstRow (both ascending, or both descending), then the unweighted
// variant before the weighted one.
void AppendSolutions(SearchSession& session, std::vector<Solution>& solutions,
                     std::string_view phrase, std::int32_t Columns, bool Reversed,
                     std::int32_t MirrorMask, int Tier, bool ascending, const PassGrid& pass) {
  std::erase_if(solutions,
                [&](const Solution& s) { return !pass.Holds(s.FirstColumn, s.FirstRow); });
  std::sort(solutions.begin(), solutions.end(), [ascending](const Solution& a, const Solution& b) {
    if (a.FirstColumn != b.FirstColumn) {
      return ascending ? a.FirstColumn < b.FirstColumn : a.FirstColumn > b.FirstColumn;
    }
    if (a.FirstRow != b.FirstRow)
      return ascending ? a.FirstRow < b.FirstRow : a.FirstRow > b.FirstRow;
    return !a.Weighted && b.Weighted;
  });
  for (const Solution& found : solutions) {
    if (session.matches != nullptr) {
      session.matches->OnMatch(session.tables, phrase,
                               {Columns, found.FirstColumn, found.FirstRow, Reversed, MirrorMask,
                                found.Weighted, Tier, session.MatchCount});
    }
    ++session.MatchCount;
  }
}

using PassLayout = FastBlockSearcher::PassLayout;

PassLayout LayoutOf(int Tier, std::int32_t high = 0, std::int32_t low = 0) {
  const std::vector<RowSpan> spans = PassSpans(Tier, high, low);
  return {high, low, PassGrid(spans), TestsPerShape(spans)};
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
  static const PassLayout kForwardPasses[2] = {LayoutOf(1), LayoutOf(2)};
  const PassLayout& pass = kForwardPasses[Tier - 1];

  for (std::int32_t Columns = 1; Columns <= n_; ++Columns) {
    for (const bool Reversed : {false, true}) {
      if (!CombinationTried(n_, Columns, Reversed, MirrorMask)) continue;
      session.VariantCount += pass.tests_per_shape;
      const WeightedSums& plain = shapes_[ShapeIndex(Columns, Reversed, false)];
      const WeightedSums& weighted = shapes_[ShapeIndex(Columns, Reversed, true)];
      solutions_.clear();
      SolveShape(plain.W, plain.MirroredA(MirrorMask), plain.B, Columns, false, pass.grid.Columns(),
                 pass.grid.Rows(), solutions_);
      SolveShape(weighted.W, weighted.MirroredA(MirrorMask), weighted.B, Columns, true,
                 pass.grid.Columns(), pass.grid.Rows(), solutions_);
      AppendSolutions(session, solutions_, phrase, Columns, Reversed, MirrorMask, Tier,
                      /*ascending=*/true, pass.grid);
    }
  }
}

void FastBlockSearcher::SearchBackwardBlock(SearchSession& session, std::string_view phrase,
                                            std::int32_t MirrorMask, bool Reversed,
                                            std::int32_t high, std::int32_t low) {
  if (session.StopRequested) return;  // as in SearchForwardBlock
  // The depth, and with it the pass's bounds, may change before the third pass begins.
  if (!deep_pass_ || deep_pass_->high != high || deep_pass_->low != low) {
    deep_pass_ = LayoutOf(3, high, low);
  }
  const PassLayout& pass = *deep_pass_;

  for (std::int32_t Columns = 1; Columns <= n_; ++Columns) {
    if (!CombinationTried(n_, Columns, Reversed, MirrorMask)) continue;
    session.VariantCount += pass.tests_per_shape;
    const WeightedSums& plain = shapes_[ShapeIndex(Columns, Reversed, false)];
    const WeightedSums& weighted = shapes_[ShapeIndex(Columns, Reversed, true)];
    solutions_.clear();
    SolveShape(plain.W, plain.MirroredA(MirrorMask), plain.B, Columns, false, pass.grid.Columns(),
               pass.grid.Rows(), solutions_);
    SolveShape(weighted.W, weighted.MirroredA(MirrorMask), weighted.B, Columns, true,
               pass.grid.Columns(), pass.grid.Rows(), solutions_);
    AppendSolutions(session, solutions_, phrase, Columns, Reversed, MirrorMask, 3,
                    /*ascending=*/false, pass.grid);
  }
}

}  // namespace quarvex
