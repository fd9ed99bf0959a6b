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

constexpr int kMaskBits = MatchCountSearcher::kMaskBits;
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
};

}  // namespace

// How many pairs of each pass lie on each line FirstColumn + RowStep * FirstRow, counting
// only the pairs whose FirstColumn gives that RowStep, per Columns up to kColumnKeys. The
// passes' counts of one line sit side by side: one look-up serves all three.
struct MatchCountSearcher::PassTable {
  using Pairs = std::array<std::int16_t, 3>;  // per pass: at most one pair per FirstColumn
  std::array<IntSpan, 2> lines;               // per RowStep 10, 100: every pass's lines
  std::array<std::vector<Pairs>, 2> pairs;

  std::int64_t Width(int step) const { return lines[step].high - lines[step].low + 1; }
  // The pairs on `line` for a table shape of `Columns` with RowStep kRowSteps[step]; none
  // when no pass has a pair on it.
  const Pairs* At(int step, std::int32_t Columns, std::int64_t line) const {
    if (line < lines[step].low || line > lines[step].high) return nullptr;
    const std::int64_t key = std::min(Columns, kColumnKeys) - 1;
    return &pairs[step][static_cast<std::size_t>(key * Width(step) + line - lines[step].low)];
  }
};

MatchCountSearcher::MatchCountSearcher() = default;
MatchCountSearcher::~MatchCountSearcher() = default;

const MatchCountSearcher::PassTable& MatchCountSearcher::TableOf(
    std::optional<std::pair<std::int32_t, std::int32_t>> deep) {
  // Few tables exist (one per depth): each is made once and shared by every searcher on
  // every thread.
  static std::mutex mutex;
  static std::map<std::optional<std::pair<std::int32_t, std::int32_t>>, std::unique_ptr<PassTable>>
      tables;
  std::lock_guard lock(mutex);
  std::unique_ptr<PassTable>& table = tables[deep];
  if (table) return *table;
  table = std::make_unique<PassTable>();
  std::array<std::vector<RowSpan>, 3> spans = {PassSpans(1), PassSpans(2)};
  if (deep) spans[2] = PassSpans(3, deep->first, deep->second);
  for (int step = 0; step < 2; ++step) {
    for (const std::vector<RowSpan>& pass : spans) {
      const IntSpan lines = PassGrid(pass).LinesSpanned(kRowSteps[step]);
      if (lines.Empty()) continue;
      IntSpan& all = table->lines[step];
      all = all.Empty() ? lines
                        : IntSpan{std::min(all.low, lines.low), std::max(all.high, lines.high)};
    }
    table->pairs[step].assign(static_cast<std::size_t>(kColumnKeys * table->Width(step)), {});
  }
  for (int tier = 0; tier < 3; ++tier) {
    for (const RowSpan& span : spans[tier]) {
      for (std::int32_t FirstRow = span.low; FirstRow <= span.high; ++FirstRow) {
        for (std::int32_t Columns = 1; Columns <= kColumnKeys; ++Columns) {
          const std::int32_t row_step = RowStep(Columns, span.FirstColumn);
          const int step = row_step == 10 ? 0 : 1;
          const std::int64_t line = span.FirstColumn + std::int64_t{row_step} * FirstRow;
          const auto index = static_cast<std::size_t>((Columns - 1) * table->Width(step) + line -
                                                      table->lines[step].low);
          ++table->pairs[step][index][tier];
        }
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

std::int64_t MatchCountSearcher::Reduced::Shapes(std::int32_t MirrorMask, int reversed) const {
  return shapes_within[std::bit_width(static_cast<unsigned>(MirrorMask))][reversed];
}

template <typename InBlocks>
std::int64_t MatchCountSearcher::Reduced::Matches(int tier, const InBlocks& in_blocks) const {
  std::int64_t matches = 0;
  for (const Hit& hit : hits) {
    if (hit.tier != tier) continue;
    std::int32_t free = 0;
    do {
      if (in_blocks(hit.mask | free, hit.reversed)) matches += hit.pairs;
      free = (free - hit.still) & hit.still;
    } while (free != 0);
  }
  return matches;
}

std::int64_t MatchCountSearcher::Reduced::MatchesInBlock(int tier, std::int32_t MirrorMask,
                                                         int reversed) {
  if (!by_mask[tier]) {
    by_mask[tier] =
        std::make_unique<std::array<std::array<std::int64_t, 2>, MatchCountSearcher::kMasks>>();
    for (const Hit& hit : hits) {
      if (hit.tier != tier) continue;
      std::int32_t free = 0;
      do {
        (*by_mask[tier])[hit.mask | free][hit.reversed] += hit.pairs;
        free = (free - hit.still) & hit.still;
      } while (free != 0);
    }
  }
  return (*by_mask[tier])[MirrorMask][reversed];
}

void MatchCountSearcher::Reduce(const Letters& letters, const PassTable& table, int first_tier,
                                Reduced& reduced) {
  const std::int32_t n = letters.n;
  // Per Reversed: how many shapes try the masks below 1 << bits, bits 0..8.
  std::array<std::array<std::int64_t, 2>, kMaskBits + 1> shapes_by_bits{};
  // Per weighting and mask bit: the weights and weighted columns of the letters in the rows
  // of that bit. Each shape leaves them zeroed as it reads them.
  std::array<std::array<std::int64_t, kMaskBits>, 2> row_w{}, row_col{};

  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const int reversed : {0, 1}) {
      const std::int32_t masks = MasksTried(n, Columns, reversed == 1);
      if (masks == 0) continue;
      const int bits = std::countr_zero(static_cast<unsigned>(masks));
      ++shapes_by_bits[bits][reversed];

      std::array<ShapeSums, 2> sums;  // unweighted, weighted
      // (laid - 1) / Columns by a multiplication: exact for numerators and divisors below
      // 256, and much cheaper than a division per letter and shape.
      const std::uint32_t reciprocal = (1u << 16) / static_cast<std::uint32_t>(Columns) + 1;
      for (const auto& [rank, count, positions] : letters.ranks) {
        const auto index = static_cast<std::uint32_t>(reversed ? n - rank : rank - 1);
        const std::uint32_t row = (index * reciprocal) >> 16;
        const std::int64_t col = index - row * static_cast<std::uint32_t>(Columns);
        sums[0].W += count;
        sums[0].A += count * col;
        sums[0].B += count * row;
        sums[1].W += positions;
        sums[1].A += positions * col;
        sums[1].B += positions * row;
        if (const std::uint32_t bit = row % 32; bit < static_cast<std::uint32_t>(bits)) {
          row_w[0][bit] += count;
          row_col[0][bit] += count * col;
          row_w[1][bit] += positions;
          row_col[1][bit] += positions * col;
        }
      }

      for (int w = 0; w < 2; ++w) {
        const ShapeSums& s = sums[w];
        // No letter: every sum is 0. W is at most 255 * 256 / 2, so residues fit 32 bits.
        if (s.W == 0) continue;
        const auto W = static_cast<std::int32_t>(s.W);
        // The mask bits that move A: the tried rows that hold a letter (and do not
        // mirror onto themselves). The other bits only repeat what these give. Mirroring
        // the rows of bit b adds (Columns - 1) * W_b - 2 * A_b to A.
        std::array<std::int64_t, kMaskBits> moving_by;
        std::array<int, kMaskBits> moving;
        int moving_count = 0;
        std::int32_t still = masks - 1;
        for (int bit = 0; bit < bits; ++bit) {
          const std::int64_t by = std::int64_t{Columns - 1} * row_w[w][bit] - 2 * row_col[w][bit];
          row_w[w][bit] = row_col[w][bit] = 0;
          if (by == 0) continue;
          moving_by[moving_count] = by;
          moving[moving_count++] = bit;
          still &= ~(1 << bit);
        }
        // A mod W for every subset t of the moving bits (bit i of t: moving[i]), doubled
        // bit by bit without a division; lanes past the subsets never match.
        std::array<std::int32_t, MatchCountSearcher::kMasks> a_mod;
        a_mod[0] = static_cast<std::int32_t>(FloorMod(s.A, s.W));
        int subsets = 1;
        for (int i = 0; i < moving_count; ++i, subsets *= 2) {
          const auto by = static_cast<std::int32_t>(FloorMod(moving_by[i], s.W));
          for (int t = 0; t < subsets; ++t) {
            const std::int32_t sum = a_mod[t] + by;
            a_mod[subsets + t] = sum >= W ? sum - W : sum;
          }
        }
        for (int t = subsets; t < 8; ++t) a_mod[t] = -1;

        // The sum is 666 only when W divides 666 - RowStep*B - A: per RowStep, the rest
        // and its residue.
        std::array<std::int64_t, 2> rest;
        std::array<std::int32_t, 2> rest_mod;
        for (int step = 0; step < 2; ++step) {
          rest[step] = kMatchTotal - kRowSteps[step] * s.B;
          rest_mod[step] = static_cast<std::int32_t>(FloorMod(rest[step], s.W));
        }
        for (int first = 0; first < subsets; first += 8) {
          bool any = false;
          for (int k = 0; k < 8; ++k) {
            // Both comparisons on purpose, without a branch, so the loop vectorises.
            any |= static_cast<int>(a_mod[first + k] == rest_mod[0]) |
                   static_cast<int>(a_mod[first + k] == rest_mod[1]);
          }
          if (!any) continue;
          for (int t = first; t < first + 8 && t < subsets; ++t) {
            for (int step = 0; step < 2; ++step) {
              if (a_mod[t] != rest_mod[step]) continue;
              std::int64_t A = s.A;
              std::int32_t mask = 0;
              for (int i = 0; i < moving_count; ++i) {
                if ((t >> i) & 1) {
                  A += moving_by[i];
                  mask |= 1 << moving[i];
                }
              }
              const std::int64_t line = (rest[step] - A) / s.W;
              const PassTable::Pairs* on_line = table.At(step, Columns, line);
              if (on_line == nullptr) continue;
              for (int tier = first_tier; tier < 3; ++tier) {
                const std::int64_t pairs = (*on_line)[tier];
                if (pairs == 0) continue;
                reduced.hits.push_back({mask, still, pairs, tier, reversed});
                reduced.matches[tier] += pairs << std::popcount(static_cast<unsigned>(still));
              }
            }
          }
        }
      }
    }
  }

  reduced.shapes = {};
  for (int width = kMaskBits; width >= 0; --width) {
    for (const int reversed : {0, 1}) {
      reduced.shapes_within[width][reversed] =
          shapes_by_bits[width][reversed] +
          (width < kMaskBits ? reduced.shapes_within[width + 1][reversed] : 0);
      reduced.shapes[reversed] += shapes_by_bits[width][reversed] << width;
    }
  }
}

void MatchCountSearcher::BeginSearch(SearchDepth depth) {
  expected_deep_.reset();
  if (depth != SearchDepth::kQuick) expected_deep_ = DeepPassBounds(depth);
}

void MatchCountSearcher::BeginStringVariant(SearchSession& session, std::string_view phrase) {
  // The driver visits the same string variants in every pass.
  const ShortString& alphabet = session.tables.ActiveAlphabet;
  for (const Visited& visited : visited_) {
    if (visited.alphabet == alphabet && visited.phrase == phrase) {
      current_ = visited.reduced;
      return;
    }
  }
  Letters letters = LettersOf(session.tables, phrase);
  current_ = nullptr;
  for (const std::unique_ptr<Reduced>& reduced : reduced_) {
    if (reduced->letters == letters) current_ = reduced.get();
  }
  if (current_ == nullptr) {
    auto reduced = std::make_unique<Reduced>();
    reduced->letters = std::move(letters);
    reduced->deep_bounds = expected_deep_;
    Reduce(reduced->letters, TableOf(expected_deep_), 0, *reduced);
    current_ = reduced.get();
    reduced_.push_back(std::move(reduced));
  }
  visited_.push_back({alphabet, ShortString(phrase), current_});
}

void MatchCountSearcher::PrepareDeepPass(std::int32_t high, std::int32_t low) {
  if (current_->deep_bounds == std::pair{high, low}) return;
  // The depth changed after the search began: this pass is worked out afresh.
  std::erase_if(current_->hits, [](const Hit& hit) { return hit.tier == 2; });
  current_->matches[2] = 0;
  current_->by_mask[2].reset();
  Reduce(current_->letters, TableOf(std::pair{high, low}), 2, *current_);
  current_->deep_bounds = std::pair{high, low};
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

void MatchCountSearcher::SearchForwardBlock(SearchSession& session, std::string_view phrase,
                                            int Tier, std::int32_t MirrorMask) {
  // The stop flag only changes between blocks: a block begun after it tests nothing.
  if (session.StopRequested) return;
  const std::int64_t tests = TestsPerShapeOf(Tier, 0, 0);
  session.VariantCount +=
      (current_->Shapes(MirrorMask, 0) + current_->Shapes(MirrorMask, 1)) * tests;
  session.MatchCount += current_->MatchesInBlock(Tier - 1, MirrorMask, 0) +
                        current_->MatchesInBlock(Tier - 1, MirrorMask, 1);
  (void)phrase;
}

void MatchCountSearcher::SearchBackwardBlock(SearchSession& session, std::string_view phrase,
                                             std::int32_t MirrorMask, bool Reversed,
                                             std::int32_t high, std::int32_t low) {
  if (session.StopRequested) return;
  PrepareDeepPass(high, low);
  const int reversed = Reversed ? 1 : 0;
  session.VariantCount += current_->Shapes(MirrorMask, reversed) * TestsPerShapeOf(3, high, low);
  session.MatchCount += current_->MatchesInBlock(2, MirrorMask, reversed);
  (void)phrase;
}

void MatchCountSearcher::SearchForwardBlocks(SearchSession& session, std::string_view, int Tier,
                                             int count) {
  if (session.StopRequested || count <= 0) return;
  const std::int64_t tests = TestsPerShapeOf(Tier, 0, 0);
  if (count >= kMasks) {
    session.VariantCount += (current_->shapes[0] + current_->shapes[1]) * tests;
    session.MatchCount += current_->matches[Tier - 1];
    return;
  }
  // Cut short by a stop: the masks below `count`.
  for (std::int32_t mask = 0; mask < count; ++mask) {
    session.VariantCount += (current_->Shapes(mask, 0) + current_->Shapes(mask, 1)) * tests;
  }
  session.MatchCount +=
      current_->Matches(Tier - 1, [count](std::int32_t mask, int) { return mask < count; });
}

void MatchCountSearcher::SearchBackwardBlocks(SearchSession& session, std::string_view,
                                              std::int32_t high, std::int32_t low, int count) {
  if (session.StopRequested || count <= 0) return;
  PrepareDeepPass(high, low);
  const std::int64_t tests = TestsPerShapeOf(3, high, low);
  if (count >= 2 * kMasks) {
    session.VariantCount += (current_->shapes[0] + current_->shapes[1]) * tests;
    session.MatchCount += current_->matches[2];
    return;
  }
  // Cut short by a stop: the blocks (MirrorMask, Reversed) before `count`.
  for (int block = 0; block < count; ++block) {
    session.VariantCount += current_->Shapes(block / 2, block % 2) * tests;
  }
  session.MatchCount += current_->Matches(
      2, [count](std::int32_t mask, int reversed) { return 2 * mask + reversed < count; });
}

}  // namespace quarvex
