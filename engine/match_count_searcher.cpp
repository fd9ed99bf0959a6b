#include "engine/match_count_searcher.h"

#include <algorithm>
#include <bit>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/sum_line.h"
#include "letters/letter_values.h"

namespace quarvex {
namespace {

// Only MirrorMask bits 0..7 exist, so only rows whose number mod 32 is below 8 mirror.
constexpr int kMaskBits = 8;
// RowStep depends on Columns only up to 19: from there on it is 100 at every FirstColumn.
constexpr std::int32_t kColumnKeys = 19;

// The masks CombinationTried admits for a shape are always 0 up to a limit: this limit.
std::int32_t MasksTried(std::int32_t n, std::int32_t Columns, bool Reversed) {
  if (Columns == n && Reversed) return 0;
  if (Columns == 1) return 1;
  const std::int32_t rows = (n + Columns - 1) / Columns;
  return rows % 32 >= kMaskBits ? 256 : 1 << (rows % 32);
}

// The letter sums of the phrase under one table shape and one weighting (weight 1, or
// the 1-based position in the phrase); columns before mirroring.
struct ShapeSums {
  std::int64_t W = 0;  // sum of the weights
  std::int64_t A = 0;  // sum of weight * column
  std::int64_t B = 0;  // sum of weight * row
  // What mirroring the rows of bit b adds to A: (Columns - 1) * W_b - 2 * A_b.
  std::array<std::int64_t, kMaskBits> mirror{};
};

}  // namespace

// How many of a pass's pairs lie on each line FirstColumn + RowStep * FirstRow, counting
// only the pairs whose FirstColumn gives that RowStep, per Columns up to kColumnKeys.
struct MatchCountSearcher::PassTable {
  std::array<IntSpan, 2> lines;  // per RowStep 10, 100
  std::array<std::vector<std::int32_t>, 2> pairs;

  std::int64_t Width(int step) const { return lines[step].high - lines[step].low + 1; }
  // The pairs on `line` for a table shape of `Columns` with RowStep kRowSteps[step].
  std::int32_t At(int step, std::int32_t Columns, std::int64_t line) const {
    if (line < lines[step].low || line > lines[step].high) return 0;
    const std::int64_t key = std::min(Columns, kColumnKeys) - 1;
    return pairs[step][static_cast<std::size_t>(key * Width(step) + line - lines[step].low)];
  }
};

MatchCountSearcher::MatchCountSearcher() = default;
MatchCountSearcher::~MatchCountSearcher() = default;

const MatchCountSearcher::PassTable& MatchCountSearcher::TableOf(int Tier, std::int32_t high,
                                                                 std::int32_t low) {
  // Few passes exist (two, and the third's bounds per depth): each table is made once and
  // shared by every searcher on every thread.
  static std::mutex mutex;
  static std::map<std::tuple<int, std::int32_t, std::int32_t>, std::unique_ptr<PassTable>> tables;
  if (Tier != 3) high = low = 0;
  std::lock_guard lock(mutex);
  std::unique_ptr<PassTable>& table = tables[{Tier, high, low}];
  if (table) return *table;
  table = std::make_unique<PassTable>();
  const std::vector<RowSpan> spans = PassSpans(Tier, high, low);
  const PassGrid grid(spans);
  for (int step = 0; step < 2; ++step) {
    table->lines[step] = grid.LinesSpanned(kRowSteps[step]);
    if (table->lines[step].Empty()) continue;
    table->pairs[step].assign(static_cast<std::size_t>(kColumnKeys * table->Width(step)), 0);
  }
  for (const RowSpan& span : spans) {
    for (std::int32_t FirstRow = span.low; FirstRow <= span.high; ++FirstRow) {
      for (std::int32_t Columns = 1; Columns <= kColumnKeys; ++Columns) {
        const std::int32_t row_step = RowStep(Columns, span.FirstColumn);
        const int step = row_step == 10 ? 0 : 1;
        const std::int64_t line = span.FirstColumn + std::int64_t{row_step} * FirstRow;
        ++table->pairs[step][static_cast<std::size_t>((Columns - 1) * table->Width(step) + line -
                                                      table->lines[step].low)];
      }
    }
  }
  return *table;
}

MatchCountSearcher::Letters MatchCountSearcher::LettersOf(const LetterTables& tables,
                                                          std::string_view phrase) {
  Letters letters;
  letters.n = static_cast<std::int32_t>(tables.ActiveAlphabet.size());
  std::array<std::int64_t, 256> occurrences{}, positions{};
  for (std::size_t p = 0; p < phrase.size(); ++p) {
    const std::int32_t rank = tables.LetterRank[static_cast<unsigned char>(phrase[p])];
    if (rank == 0) continue;
    ++occurrences[rank];
    positions[rank] += static_cast<std::int64_t>(p + 1);
  }
  for (std::int32_t rank = 1; rank < 256; ++rank) {
    if (occurrences[rank] != 0) letters.ranks.push_back({rank, occurrences[rank], positions[rank]});
  }
  return letters;
}

void MatchCountSearcher::Reduce(const Letters& letters,
                                const std::array<const PassTable*, 3>& tables, Reduced& reduced) {
  const std::int32_t n = letters.n;
  // Per Reversed: how many shapes try the masks below 1 << bits, bits 0..8.
  std::array<std::array<std::int64_t, 2>, kMaskBits + 1> shapes_by_bits{};
  for (int tier = 0; tier < 3; ++tier) {
    if (tables[tier] != nullptr) reduced.matches[tier] = {};
  }

  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const int reversed : {0, 1}) {
      const std::int32_t masks = MasksTried(n, Columns, reversed == 1);
      if (masks == 0) continue;
      const int bits = std::countr_zero(static_cast<unsigned>(masks));
      ++shapes_by_bits[bits][reversed];

      std::array<ShapeSums, 2> sums;  // unweighted, weighted
      std::array<std::array<std::int64_t, kMaskBits>, 2> row_w{}, row_col{};
      for (const auto& [rank, count, positions] : letters.ranks) {
        const std::int64_t laid = reversed ? n + 1 - rank : rank;
        const std::int64_t row = (laid - 1) / Columns;
        const std::int64_t col = (laid - 1) % Columns;
        const std::array<std::int64_t, 2> weight = {count, positions};
        for (int w = 0; w < 2; ++w) {
          sums[w].W += weight[w];
          sums[w].A += weight[w] * col;
          sums[w].B += weight[w] * row;
          if (const std::int64_t bit = row % 32; bit < kMaskBits) {
            row_w[w][bit] += weight[w];
            row_col[w][bit] += weight[w] * col;
          }
        }
      }

      for (int w = 0; w < 2; ++w) {
        ShapeSums& s = sums[w];
        if (s.W == 0) continue;  // no letter: every sum is 0
        // The mask bits that move A: the tried rows that hold a letter (and do not
        // mirror onto themselves). The other bits only repeat what these give.
        std::array<int, kMaskBits> moving{};
        int moving_count = 0;
        std::int32_t moving_mask = 0;
        for (int bit = 0; bit < bits; ++bit) {
          s.mirror[bit] = std::int64_t{Columns - 1} * row_w[w][bit] - 2 * row_col[w][bit];
          if (s.mirror[bit] != 0) {
            moving[moving_count++] = bit;
            moving_mask |= 1 << bit;
          }
        }
        const std::int32_t still = (masks - 1) & ~moving_mask;
        // A and A mod W of each subset of the moving bits, from the subset without its
        // lowest bit, so the walk needs no division until a line is hit.
        std::array<std::int64_t, kMasks> a, a_mod;
        std::array<std::int32_t, kMasks> mask_of;
        std::array<std::int64_t, kMaskBits> mirror_mod{};
        for (int i = 0; i < moving_count; ++i) mirror_mod[i] = FloorMod(s.mirror[moving[i]], s.W);
        a[0] = s.A;
        a_mod[0] = FloorMod(s.A, s.W);
        mask_of[0] = 0;
        const int subsets = 1 << moving_count;
        for (int t = 1; t < subsets; ++t) {
          const int parent = t & (t - 1);
          const int i = std::countr_zero(static_cast<unsigned>(t));
          a[t] = a[parent] + s.mirror[moving[i]];
          a_mod[t] = a_mod[parent] + mirror_mod[i];
          if (a_mod[t] >= s.W) a_mod[t] -= s.W;
          mask_of[t] = mask_of[parent] | (1 << moving[i]);
        }
        for (int step = 0; step < 2; ++step) {
          const std::int64_t rest = kMatchTotal - kRowSteps[step] * s.B;
          const std::int64_t rest_mod = FloorMod(rest, s.W);
          for (int t = 0; t < subsets; ++t) {
            if (a_mod[t] != rest_mod) continue;
            const std::int64_t line = (rest - a[t]) / s.W;
            for (int tier = 0; tier < 3; ++tier) {
              if (tables[tier] == nullptr) continue;
              const std::int32_t pairs = tables[tier]->At(step, Columns, line);
              if (pairs == 0) continue;
              // Every mask that agrees with this subset on the moving bits.
              MaskCounts& matches = reduced.matches[tier];
              std::int32_t free = 0;
              do {
                matches[mask_of[t] | free][reversed] += pairs;
                free = (free - still) & still;
              } while (free != 0);
            }
          }
        }
      }
    }
  }

  for (int mask = 0; mask < kMasks; ++mask) {
    for (const int reversed : {0, 1}) {
      std::int64_t shapes = 0;
      for (int bits = 0; bits <= kMaskBits; ++bits) {
        if (mask < (1 << bits)) shapes += shapes_by_bits[bits][reversed];
      }
      reduced.shapes[mask][reversed] = shapes;
    }
  }
}

void MatchCountSearcher::BeginSearch(SearchDepth depth) {
  expected_deep_.reset();
  if (depth != SearchDepth::kQuick) expected_deep_ = DeepPassBounds(depth);
}

void MatchCountSearcher::BeginStringVariant(SearchSession& session, std::string_view phrase) {
  Letters letters = LettersOf(session.tables, phrase);
  for (const std::unique_ptr<Reduced>& reduced : reduced_) {
    if (reduced->letters == letters) {
      current_ = reduced.get();
      return;
    }
  }
  auto reduced = std::make_unique<Reduced>();
  reduced->letters = std::move(letters);
  reduced->deep_bounds = expected_deep_;
  Reduce(reduced->letters,
         {&TableOf(1), &TableOf(2),
          expected_deep_ ? &TableOf(3, expected_deep_->first, expected_deep_->second) : nullptr},
         *reduced);
  current_ = reduced.get();
  reduced_.push_back(std::move(reduced));
}

std::int64_t MatchCountSearcher::TestsPerShapeOf(int Tier, std::int32_t high, std::int32_t low) {
  if (Tier != 3) {
    if (tests_per_shape_[Tier - 1] == 0)
      tests_per_shape_[Tier - 1] = TestsPerShape(PassSpans(Tier));
    return tests_per_shape_[Tier - 1];
  }
  if (!tests_deep_known_ || tests_deep_bounds_ != std::pair{high, low}) {
    tests_per_shape_[2] = TestsPerShape(PassSpans(3, high, low));
    tests_deep_bounds_ = {high, low};
    tests_deep_known_ = true;
  }
  return tests_per_shape_[2];
}

void MatchCountSearcher::SearchForwardBlock(SearchSession& session, std::string_view, int Tier,
                                            std::int32_t MirrorMask) {
  // The stop flag only changes between blocks: a block begun after it tests nothing.
  if (session.StopRequested) return;
  const std::int64_t tests = TestsPerShapeOf(Tier, 0, 0);
  for (const int reversed : {0, 1}) {
    session.VariantCount += current_->shapes[MirrorMask][reversed] * tests;
    session.MatchCount += current_->matches[Tier - 1][MirrorMask][reversed];
  }
}

void MatchCountSearcher::SearchBackwardBlock(SearchSession& session, std::string_view,
                                             std::int32_t MirrorMask, bool Reversed,
                                             std::int32_t high, std::int32_t low) {
  if (session.StopRequested) return;
  if (current_->deep_bounds != std::pair{high, low}) {
    // The depth changed after the search began: this pass is worked out afresh.
    Reduce(current_->letters, {nullptr, nullptr, &TableOf(3, high, low)}, *current_);
    current_->deep_bounds = std::pair{high, low};
  }
  const int reversed = Reversed ? 1 : 0;
  session.VariantCount += current_->shapes[MirrorMask][reversed] * TestsPerShapeOf(3, high, low);
  session.MatchCount += current_->matches[2][MirrorMask][reversed];
}

}  // namespace quarvex
