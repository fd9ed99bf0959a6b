#include "engine/match_count_searcher.h"

#include <algorithm>
#include <bit>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/fixed_divisor.h"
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

// start (as quotient and residue) + the sum of every subset of `by` (subset t takes by[i] when bit
// i of t is set), each as quotient * W + residue, doubled element by element with a carry instead
// of a division. Magnitudes stay far below 2^31: W and every |by| are at most 255 * 32640.
struct HalfSums {
  static constexpr int kMost = 1 << (kMaskBits - kMaskBits / 2);
  // Requires 1 << size <= kMost.
  HalfSums(const FixedDivisor& divisor, std::pair<std::int64_t, std::int64_t> start,
           const std::int64_t* by, int size) {
    const auto [q, r] = start;
    quotient[0] = static_cast<std::int32_t>(q);
    residue[0] = static_cast<std::int32_t>(r);
    const auto W = static_cast<std::int32_t>(divisor.Divisor());
    count = 1;
    for (int i = 0; i < size; ++i, count *= 2) {
      const auto [by_q, by_r] = divisor.Divide(by[i]);
      for (int t = 0; t < count; ++t) {
        const std::int32_t sum = residue[t] + static_cast<std::int32_t>(by_r);
        const std::int32_t carry = sum >= W ? 1 : 0;
        residue[count + t] = sum - carry * W;
        quotient[count + t] = quotient[t] + static_cast<std::int32_t>(by_q) + carry;
      }
    }
  }

  int count = 0;  // 2^size
  std::array<std::int32_t, kMost> residue, quotient;
};

}  // namespace

// How many pairs of each pass lie on each line FirstColumn + RowStep * FirstRow, counting
// only the pairs whose FirstColumn gives that RowStep, per Columns up to kColumnKeys. The
// passes' counts of one line sit side by side: one look-up serves all three.
struct MatchCountSearcher::PassTable {
  using Pairs = std::array<std::int16_t, 3>;  // per pass: at most one pair per FirstColumn
  std::array<IntSpan, 2> lines;               // per RowStep 10, 100: every pass's lines
  std::array<std::vector<Pairs>, 2> pairs;

  // Per RowStep and Columns key: the lines that hold a pair of some pass.
  std::array<std::array<IntSpan, kColumnKeys>, 2> reached;

  std::int64_t Width(int step) const { return lines[step].high - lines[step].low + 1; }
  const IntSpan& Reached(int step, std::int32_t Columns) const {
    return reached[step][static_cast<std::size_t>(std::min(Columns, kColumnKeys) - 1)];
  }
  // The pairs of the lines lines[step].low.. for a table shape of `Columns` with RowStep
  // kRowSteps[step].
  const Pairs* Row(int step, std::int32_t Columns) const {
    const std::int64_t key = std::min(Columns, kColumnKeys) - 1;
    return pairs[step].data() + key * Width(step);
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
  for (int step = 0; step < 2; ++step) {
    for (std::int32_t key = 0; key < kColumnKeys; ++key) {
      IntSpan& reached = table->reached[step][static_cast<std::size_t>(key)];
      for (std::int64_t offset = 0; offset < table->Width(step); ++offset) {
        const PassTable::Pairs& on_line =
            table->pairs[step][static_cast<std::size_t>(key * table->Width(step) + offset)];
        if (on_line[0] == 0 && on_line[1] == 0 && on_line[2] == 0) continue;
        const std::int64_t line = table->lines[step].low + offset;
        if (reached.Empty()) reached.low = line;
        reached.high = line;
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
std::int64_t MatchCountSearcher::Reduced::Matches(int tier, const InBlocks& in_blocks) {
  KeepHits();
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

void MatchCountSearcher::Reduced::KeepHits() {
  if (hits_kept) return;
  // Worked out again, this time with every hit: the first and second passes' from the
  // table of the depth marked at the start, the third pass's from that of its bounds.
  matches = {};
  hits.clear();
  Reduce(letters, TableOf(first_deep_bounds), 0, 1, true, *this);
  Reduce(letters, TableOf(deep_bounds), 2, 2, true, *this);
  hits_kept = true;
}

std::int64_t MatchCountSearcher::Reduced::MatchesInBlock(int tier, std::int32_t MirrorMask,
                                                         int reversed) {
  KeepHits();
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
                                int last_tier, bool keep_hits, Reduced& reduced) {
  const std::int32_t n = letters.n;
  // Per Reversed: how many shapes try the masks below 1 << bits, bits 0..8.
  std::array<std::array<std::int64_t, 2>, kMaskBits + 1> shapes_by_bits{};
  // Per weighting and mask bit: the weights and weighted columns of the letters in the rows
  // of that bit. Each shape leaves them zeroed as it reads them.
  std::array<std::array<std::int64_t, kMaskBits>, 2> row_w{}, row_col{};
  // Per Reversed: each letter's place in the alphabet as laid out (0-based) with its
  // weights, and per weighting the sum of weight * place. A = that sum - Columns * B.
  struct Laid {
    std::uint32_t index;
    std::array<std::int64_t, 2> weight;  // occurrences, position sum
  };
  std::array<std::vector<Laid>, 2> laid;
  std::array<std::array<std::int64_t, 2>, 2> index_sums{};
  std::array<std::int64_t, 2> W{};  // the same under every shape
  for (const int reversed : {0, 1}) {
    laid[reversed].reserve(letters.ranks.size());
    for (const auto& [rank, count, positions] : letters.ranks) {
      const auto index = static_cast<std::uint32_t>(reversed ? n - rank : rank - 1);
      laid[reversed].push_back({index, {count, positions}});
      index_sums[reversed][0] += count * index;
      index_sums[reversed][1] += positions * index;
    }
  }
  for (const auto& [rank, count, positions] : letters.ranks) {
    W[0] += count;
    W[1] += positions;
  }
  // No letter: every sum is 0, and no shape reaches 666.
  const bool any_letter = W[0] != 0;
  std::optional<FixedDivisor> divisors[2];
  if (any_letter) {
    divisors[0].emplace(W[0]);
    divisors[1].emplace(W[1]);
  }

  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const int reversed : {0, 1}) {
      const std::int32_t masks = MasksTried(n, Columns, reversed == 1);
      if (masks == 0) continue;
      const int bits = std::countr_zero(static_cast<unsigned>(masks));
      ++shapes_by_bits[bits][reversed];
      if (!any_letter) continue;

      std::array<ShapeSums, 2> sums;  // unweighted, weighted
      // The mask bits whose rows hold a letter.
      unsigned occupied = 0;
      // place / Columns by a multiplication: exact for numerators and divisors below 256,
      // and much cheaper than a division per letter and shape.
      const std::uint32_t reciprocal = (1u << 16) / static_cast<std::uint32_t>(Columns) + 1;
      for (const Laid& letter : laid[reversed]) {
        const std::uint32_t row = (letter.index * reciprocal) >> 16;
        sums[0].B += letter.weight[0] * row;
        sums[1].B += letter.weight[1] * row;
        if (const std::uint32_t bit = row % 32; bit < static_cast<std::uint32_t>(bits)) {
          const std::int64_t col = letter.index - row * static_cast<std::uint32_t>(Columns);
          occupied |= 1u << bit;
          row_w[0][bit] += letter.weight[0];
          row_col[0][bit] += letter.weight[0] * col;
          row_w[1][bit] += letter.weight[1];
          row_col[1][bit] += letter.weight[1] * col;
        }
      }
      for (int w = 0; w < 2; ++w) {
        sums[w].W = W[w];
        sums[w].A = index_sums[reversed][w] - Columns * sums[w].B;
      }

      for (int w = 0; w < 2; ++w) {
        const ShapeSums& s = sums[w];
        const FixedDivisor& divisor = *divisors[w];
        // The mask bits that move A: the tried rows that hold a letter (and do not
        // mirror onto themselves). The other bits only repeat what these give. Mirroring
        // the rows of bit b adds (Columns - 1) * W_b - 2 * A_b to A.
        std::array<std::int64_t, kMaskBits> moving_by;
        std::array<int, kMaskBits> moving;
        int moving_count = 0;
        std::int32_t still = masks - 1;
        // The least and the greatest A under any mask.
        std::int64_t a_lowest = s.A, a_highest = s.A;
        for (unsigned rows = occupied; rows != 0; rows &= rows - 1) {
          const int bit = std::countr_zero(rows);
          const std::int64_t by = std::int64_t{Columns - 1} * row_w[w][bit] - 2 * row_col[w][bit];
          row_w[w][bit] = row_col[w][bit] = 0;
          if (by == 0) continue;
          moving_by[moving_count] = by;
          moving[moving_count++] = bit;
          still &= ~(1 << bit);
          (by < 0 ? a_lowest : a_highest) += by;
        }
        // 666 lies on the line (666 - RowStep*B - A) / W, which must be one of the table's:
        // most shapes and weightings (a large RowStep*B) miss every line under every mask.
        std::array<bool, 2> may_reach;
        for (int step = 0; step < 2; ++step) {
          const std::int64_t rest = kMatchTotal - kRowSteps[step] * s.B;
          const IntSpan& reached = table.Reached(step, Columns);
          may_reach[step] = !reached.Empty() && s.W * reached.high >= rest - a_highest &&
                            s.W * reached.low <= rest - a_lowest;
        }
        if (!may_reach[0] && !may_reach[1]) continue;
        // Meet in the middle: A = quotient * W + residue for every subset of the lower half
        // of the moving bits (with A itself) and of the upper half, so that the subsets
        // reaching 666 are the pairs whose residues add up to the rest's, found through a
        // table of the lower half's residues: O(16 + 16) per shape and weighting, plus
        // the pairs found, instead of O(256).
        const int low_count = (moving_count + 1) / 2;
        const HalfSums low(divisor, divisor.Divide(s.A), moving_by.data(), low_count);
        const HalfSums high(divisor, {0, 0}, moving_by.data() + low_count,
                            moving_count - low_count);
        // The lower half's subsets by residue, chained through buckets of its low bits.
        constexpr int kBuckets = 32;
        std::array<std::int8_t, kBuckets> first_of;
        first_of.fill(-1);
        std::array<std::int8_t, HalfSums::kMost> next_of;
        for (int i = 0; i < low.count; ++i) {
          std::int8_t& head = first_of[low.residue[i] & (kBuckets - 1)];
          next_of[i] = head;
          head = static_cast<std::int8_t>(i);
        }

        // Pairs per pass on the lines reached, for every subset that reaches 666 (all three
        // passes added, only those asked for kept).
        std::array<std::int64_t, 3> pairs_found{};
        const auto W = static_cast<std::int32_t>(s.W);
        for (int step = 0; step < 2; ++step) {
          if (!may_reach[step]) continue;
          // The sum is 666 only when W divides 666 - RowStep*B - A, on the line
          // (666 - RowStep*B - A) / W.
          const auto [rest_quotient, rest_residue] =
              divisor.Divide(kMatchTotal - kRowSteps[step] * s.B);
          const PassTable::Pairs* row_of_lines = table.Row(step, Columns);
          const auto width = static_cast<std::uint64_t>(table.Width(step));
          const std::int64_t first_line = rest_quotient - table.lines[step].low;
          for (int j = 0; j < high.count; ++j) {
            // The lower half's residue that completes this upper half's.
            std::int32_t wanted = static_cast<std::int32_t>(rest_residue) - high.residue[j];
            if (wanted < 0) wanted += W;
            for (int i = first_of[wanted & (kBuckets - 1)]; i >= 0; i = next_of[i]) {
              if (low.residue[i] != wanted) continue;
              // Residues adding up to W or more carry one into the quotient.
              const std::int32_t carry = low.residue[i] + high.residue[j] >= W ? 1 : 0;
              const auto offset = static_cast<std::uint64_t>(first_line - low.quotient[i] -
                                                             high.quotient[j] - carry);
              if (offset >= width) continue;
              const PassTable::Pairs& on_line = row_of_lines[offset];
              for (int tier = 0; tier < 3; ++tier) pairs_found[tier] += on_line[tier];
              if (!keep_hits) continue;
              const int t = i | (j << low_count);
              std::int32_t mask = 0;
              for (int k = 0; k < moving_count; ++k) {
                if ((t >> k) & 1) mask |= 1 << moving[k];
              }
              for (int tier = first_tier; tier <= last_tier; ++tier) {
                if (on_line[tier] != 0) {
                  reduced.hits.push_back({mask, still, on_line[tier], tier, reversed});
                }
              }
            }
          }
        }
        // Each subset stands for every choice of the still bits.
        const int still_bits = bits - moving_count;
        for (int tier = 0; tier < 3; ++tier) {
          if (tier >= first_tier && tier <= last_tier) {
            reduced.matches[tier] += pairs_found[tier] << still_bits;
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
    reduced->first_deep_bounds = reduced->deep_bounds = expected_deep_;
    Reduce(reduced->letters, TableOf(expected_deep_), 0, 2, false, *reduced);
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
  Reduce(current_->letters, TableOf(std::pair{high, low}), 2, 2, current_->hits_kept, *current_);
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
