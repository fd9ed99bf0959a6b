// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/match_count_searcher.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cassert>
#include <map>
#include <mutex>
#include <tuple>
#include <utility>

#include "engine/exact_division.h"
#include "engine/fixed_divisor.h"
#include "engine/place_division.h"
#include "engine/shape_lines.h"
#include "engine/submasks.h"
#include "engine/sum_line.h"
#include "letters/letter_values.h"

namespace quarvex {
namespace {

constexpr int kMaskBits = MatchCountSearcher::kMaskBits;
static_assert(kMaskBits == kMovingBitsMost);
// RowStep depends on Columns only up to 19: from there on it is 100 at every FirstColumn.
constexpr std::int32_t kColumnKeys = 19;

// The masks CombinationTried admits for a shape are always 0 up to a limit: this limit.
std::int32_t MasksTried(std::int32_t n, std::int32_t Columns, bool Reversed) {
  if (Columns == n && Reversed) return 0;
  if (Columns == 1) return 1;
  const auto rows =
      static_cast<std::int32_t>(PlaceDividedBy(static_cast<std::uint32_t>(n - 1), Columns)) + 1;
  return rows % 32 >= kMaskBits ? 256 : 1 << (rows % 32);
}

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
    for (const std::vector<RowSpan>& of_pass : spans) {
      const IntSpan lines = PassGrid(of_pass).LinesSpanned(kRowSteps[step]);
      if (lines.Empty()) continue;
      IntSpan& all = table->lines[step];
      all = all.Empty() ? lines
                        : IntSpan{std::min(all.low, lines.low), std::max(all.high, lines.high)};
    }
    table->pairs[step].assign(static_cast<std::size_t>(kColumnKeys * table->Width(step)), {});
  }
  for (int pass = 0; pass < 3; ++pass) {
    for (const RowSpan& span : spans[pass]) {
      for (std::int32_t FirstRow = span.low; FirstRow <= span.high; ++FirstRow) {
        for (std::int32_t Columns = 1; Columns <= kColumnKeys; ++Columns) {
          const std::int32_t row_step = RowStep(Columns, span.FirstColumn);
          const int step = row_step == 10 ? 0 : 1;
          const std::int64_t line = span.FirstColumn + std::int64_t{row_step} * FirstRow;
          const auto index = static_cast<std::size_t>((Columns - 1) * table->Width(step) + line -
                                                      table->lines[step].low);
          ++table->pairs[step][index][pass];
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
  letters.ranks.reserve(std::min<std::size_t>(phrase.size(), 255));
  // Each rank's entry, made when the rank is first met: a phrase holds few of the 255.
  std::array<std::uint8_t, 256> entry_of;
  std::bitset<256> met;
  for (std::size_t p = 0; p < phrase.size(); ++p) {
    const std::int32_t rank = tables.LetterRank[static_cast<unsigned char>(phrase[p])];
    if (rank == 0) continue;
    const auto r = static_cast<std::size_t>(rank);
    if (!met[r]) {
      met[r] = true;
      entry_of[r] = static_cast<std::uint8_t>(letters.ranks.size());
      letters.ranks.push_back({rank, 0, 0});
    }
    auto& [ignored, occurrences, positions] = letters.ranks[entry_of[r]];
    ++occurrences;
    positions += static_cast<std::int64_t>(p + 1);
  }
  std::sort(letters.ranks.begin(), letters.ranks.end());
  return letters;
}

std::int64_t MatchCountSearcher::Reduced::Shapes(std::int32_t MirrorMask, int backward) const {
  return shapes_within[std::bit_width(static_cast<unsigned>(MirrorMask))][backward];
}

template <typename InBlocks>
std::int64_t MatchCountSearcher::Reduced::Matches(int pass, const InBlocks& in_blocks) {
  KeepHits();
  std::int64_t matches = 0;
  for (const Hit& hit : hits) {
    if (hit.pass != pass) continue;
    ForEachSubmask(hit.still, [&](std::int32_t free) {
      if (in_blocks(hit.mask | free, hit.backward)) matches += hit.pairs;
    });
  }
  return matches;
}

void MatchCountSearcher::Reduced::KeepHits() {
  if (hits_kept) return;
  // Worked out again, this time with every hit: the first and second passes' from the
  // table of the depth marked at the start, the third pass's from that of its bounds.
  matches = {};
  hits.clear();
  Reduce(letters, TableOf(first_deep_bounds), 0, 1, true, *this, nullptr);
  Reduce(letters, TableOf(deep_bounds), 2, 2, true, *this, nullptr);
  hits_kept = true;
}

std::int64_t MatchCountSearcher::Reduced::MatchesInBlock(int pass, std::int32_t MirrorMask,
                                                         int backward) {
  KeepHits();
  if (!by_mask[pass]) {
    by_mask[pass] =
        std::make_unique<std::array<std::array<std::int64_t, 2>, MatchCountSearcher::kMasks>>();
    for (const Hit& hit : hits) {
      if (hit.pass != pass) continue;
      ForEachSubmask(hit.still, [&](std::int32_t free) {
        (*by_mask[pass])[hit.mask | free][hit.backward] += hit.pairs;
      });
    }
  }
  return (*by_mask[pass])[MirrorMask][backward];
}

// The walk over one phrase's table shapes in Reduce: the letters as each direction lays
// them out, the sums every shape shares, and what the shapes found.
struct MatchCountSearcher::ShapeWalk {
  ShapeWalk(const Letters& letters, const PassTable& table, bool keep_hits, int first_pass,
            int last_pass, Reduced& reduced)
      : n(letters.n),
        table(table),
        keep_hits(keep_hits),
        first_pass(first_pass),
        last_pass(last_pass),
        reduced(reduced) {
    for (const int backward : {0, 1}) {
      std::vector<Laid>& letters_laid = laid[backward];
      letters_laid.reserve(letters.ranks.size());
      for (const auto& [rank, count, positions] : letters.ranks) {
        const auto index = static_cast<std::uint32_t>(backward ? n - rank : rank - 1);
        letters_laid.push_back({index, {count, positions}});
      }
      RowSplits& splits = row_splits[backward];
      const std::size_t size = letters_laid.size();
      splits.before.resize(size + 1);
      for (std::size_t k = 0; k < size; ++k) {
        // Laid out backward, the ranks ascending give the places descending.
        const Laid& letter = letters_laid[backward ? size - 1 - k : k];
        RowSplits::Before& next = splits.before[k + 1];
        const RowSplits::Before& last = splits.before[k];
        next.place = letter.index;
        for (int w = 0; w < 2; ++w) {
          next.w[w] = last.w[w] + letter.weight[w];
          next.col[w] = last.col[w] + letter.weight[w] * std::int64_t{letter.index};
        }
      }
      // The sums up to the last place are those of the whole phrase.
      const RowSplits::Before& all = splits.before.back();
      last_place[backward] = all.place;
      index_sums[backward] = all.col;
      W = all.w;
    }
    any_letter = W[0] != 0;
    if (!any_letter) return;
    for (int w = 0; w < 2; ++w) {
      divisors[w].emplace(W[w]);
      exact[w].emplace(W[w]);
      for (int step = 0; step < 2; ++step) {
        exact_covers[w][step] = exact[w]->Covers(table.lines[step].low, table.Width(step));
      }
      for (const int backward : {0, 1}) {
        const std::int64_t A = index_sums[backward][w];
        FirstRowLines& lines = first_row_lines[backward][w];
        if ((kMatchTotal - A) % W[w] == 0) lines.plain = (kMatchTotal - A) / W[w];
        if ((kMatchTotal + A) % W[w] == 0) lines.mirrored_from = (kMatchTotal + A) / W[w];
      }
    }
  }

  // Whether the shape of `Columns` holds every letter in its first row: then FirstRowShape
  // counts it (when no hits are kept).
  bool AllInFirstRow(int backward, std::int32_t Columns) const {
    return !keep_hits && static_cast<std::uint32_t>(Columns) > last_place[backward];
  }

  // Adds the matches of such a shape: B is 0, so 666 lies under both RowSteps on the line
  // (666 - A) / W, and with the row mirrored (A becomes (Columns - 1) * W - A) on the line
  // (666 + A) / W - (Columns - 1). A few look-ups.
  void FirstRowShape(int backward, std::int32_t Columns, int bits) {
    for (int w = 0; w < 2; ++w) {
      const FirstRowLines& lines = first_row_lines[backward][w];
      // Mirrored or not, the row is one mask bit when tried (a row that mirrors onto
      // itself reaches the same line twice, as the still bit would count it).
      const bool moves = bits > 0;
      std::array<std::int64_t, 3> pairs{};
      for (int step = 0; step < 2; ++step) {
        if (lines.plain) AddPairsOn(*lines.plain, step, Columns, pairs);
        if (moves && lines.mirrored_from) {
          AddPairsOn(*lines.mirrored_from - (Columns - 1), step, Columns, pairs);
        }
      }
      AddFound(pairs, bits - (moves ? 1 : 0));
    }
  }

  // Adds the matches of any shape, and keeps what it found in `keep` (none: not kept).
  // Inlined into its one caller, the loop over every shape.
  [[gnu::always_inline]] void Shape(int backward, std::int32_t Columns, std::int32_t masks,
                                    ShapeFound* keep) {
    assert(RowsCleared());
    const int bits = std::countr_zero(static_cast<unsigned>(masks));
    std::array<ShapeSums, 2> sums;  // unweighted, weighted; the readers set B
    const auto columns = static_cast<std::uint32_t>(Columns);
    const unsigned occupied = columns > last_place[backward] ? OneRowSums(backward)
                              : 2 * columns > last_place[backward]
                                  ? TwoRowSums(backward, Columns, sums)
                                  : AnyRowSums(backward, Columns, sums);
    if (keep != nullptr) {
      keep->occupied = static_cast<std::uint8_t>(occupied);
      keep->bits = static_cast<std::uint8_t>(bits);
    }
    const unsigned tried = occupied & ((1u << bits) - 1);
    // The steps whose table row holds a line at all. Bounding A by the masks to pass over
    // the shapes that miss every line saves less than the bounds cost: few shapes do.
    const std::array<bool, 2> may_reach = {!table.Reached(0, Columns).Empty(),
                                           !table.Reached(1, Columns).Empty()};
    for (int w = 0; w < 2; ++w) {
      ShapeSums& s = sums[w];
      s.W = W[w];
      s.A = index_sums[backward][w] - Columns * s.B;
      const MovingBits moving = TakeMovingBits(w, Columns, occupied, tried, masks);
      std::array<std::int64_t, 3> pairs_found{};
      if (may_reach[0] || may_reach[1]) {
        FindSubsetLines(s, w, moving, may_reach, backward, Columns, pairs_found);
      }
      AddFound(pairs_found, bits - moving.count);
      if (keep != nullptr) {
        keep->pairs[w] = pairs_found;
        keep->moving[w] = static_cast<std::uint8_t>(moving.count);
      }
    }
    assert(RowsCleared());
  }

  // The row readers. Each sets B of both weightings in `sums` and, for each row (mod 32)
  // below kMaskBits that holds a letter, its weights and weighted columns in row_w and
  // row_col, and returns those rows as mask bits. Each requires row_w and row_col cleared.

  // Every letter in the first row: B is 0, and the row holds them all.
  [[gnu::always_inline]] unsigned OneRowSums(int backward) {
    for (int w = 0; w < 2; ++w) {
      row_w[w][0] = W[w];
      row_col[w][0] = index_sums[backward][w];
    }
    return 1;
  }

  // Two rows: the letters before Columns and those from it, read from running sums.
  // Requires Columns <= the last place < 2 * Columns, and Columns no smaller than at the
  // last call for `backward`: the split only moves on.
  [[gnu::always_inline]] unsigned TwoRowSums(int backward, std::int32_t Columns,
                                             std::array<ShapeSums, 2>& sums) {
    const auto columns = static_cast<std::uint32_t>(Columns);
    RowSplits& splits = row_splits[backward];
    assert(columns <= last_place[backward] && last_place[backward] < 2 * columns);
    assert(splits.at == 0 || splits.before[splits.at].place < columns);
    while (splits.before[splits.at + 1].place < columns) ++splits.at;
    const RowSplits::Before& first = splits.before[splits.at];
    for (int w = 0; w < 2; ++w) {
      const std::int64_t second_w = W[w] - first.w[w];
      sums[w].B = second_w;
      row_w[w][0] = first.w[w];
      row_col[w][0] = first.col[w];
      row_w[w][1] = second_w;
      row_col[w][1] = index_sums[backward][w] - first.col[w] - Columns * second_w;
    }
    return splits.at == 0 ? 2u : 3u;
  }

  // Any number of rows: letter by letter.
  [[gnu::always_inline]] unsigned AnyRowSums(int backward, std::int32_t Columns,
                                             std::array<ShapeSums, 2>& sums) {
    unsigned occupied = 0;
    for (const Laid& letter : laid[backward]) {
      const std::uint32_t row = PlaceDividedBy(letter.index, Columns);
      sums[0].B += letter.weight[0] * row;
      sums[1].B += letter.weight[1] * row;
      if (const std::uint32_t bit = row % 32; bit < kMaskBits) {
        const std::int64_t col = letter.index - row * static_cast<std::uint32_t>(Columns);
        occupied |= 1u << bit;
        row_w[0][bit] += letter.weight[0];
        row_col[0][bit] += letter.weight[0] * col;
        row_w[1][bit] += letter.weight[1];
        row_col[1][bit] += letter.weight[1] * col;
      }
    }
    return occupied;
  }

  // Whether row_w and row_col are all 0, as every shape leaves them.
  bool RowsCleared() const {
    for (int w = 0; w < 2; ++w) {
      for (int bit = 0; bit < kMaskBits; ++bit) {
        if (row_w[w][bit] != 0 || row_col[w][bit] != 0) return false;
      }
    }
    return true;
  }

  // The mask bits of one shape and weighting that move A, and by how much.
  struct MovingBits {
    std::array<std::int64_t, kMaskBits> by;  // what mirroring the rows of bit[k] adds to A
    std::array<int, kMaskBits> bit;
    int count = 0;
    std::int32_t still = 0;  // the bits below the shape's masks that move nothing
  };

  // The mask bits that move A under weighting `w`: the tried rows that hold a letter (and
  // do not mirror onto themselves); the other bits only repeat what these give. Mirroring
  // the rows of bit b adds (Columns - 1) * W_b - 2 * A_b to A. Takes each occupied row's
  // sums out of row_w and row_col, moving or not: this keeps them cleared between shapes.
  [[gnu::always_inline]] MovingBits TakeMovingBits(int w, std::int32_t Columns, unsigned occupied,
                                                   unsigned tried, std::int32_t masks) {
    MovingBits moving;
    moving.still = masks - 1;
    for (unsigned rows = occupied; rows != 0; rows &= rows - 1) {
      const int bit = std::countr_zero(rows);
      const std::int64_t weight = std::exchange(row_w[w][bit], 0);
      const std::int64_t col = std::exchange(row_col[w][bit], 0);
      const std::int64_t by = std::int64_t{Columns - 1} * weight - 2 * col;
      if (by == 0 || (tried >> bit & 1) == 0) continue;
      moving.by[moving.count] = by;
      moving.bit[moving.count++] = bit;
      moving.still &= ~(1 << bit);
    }
    return moving;
  }

  // Adds to `pairs` the pairs per pass on the lines where shape `s` reaches 666 under some
  // subset of `moving` (all three passes added), and keeps a hit for each of the passes
  // asked for when hits are kept. Subset t takes moving.by[k] when bit k of t is set.
  [[gnu::always_inline]] void FindSubsetLines(const ShapeSums& s, int w, const MovingBits& moving,
                                              const std::array<bool, 2>& may_reach, int backward,
                                              std::int32_t Columns,
                                              std::array<std::int64_t, 3>& pairs) {
    // Inlined: called for every subset that reaches a line.
    const auto found = [&](int t, const PassTable::Pairs& on_line) __attribute__((always_inline)) {
      for (int pass = 0; pass < 3; ++pass) pairs[pass] += on_line[pass];
      if (!keep_hits) return;
      std::int32_t mask = 0;
      for (int k = 0; k < moving.count; ++k) {
        if ((t >> k) & 1) mask |= 1 << moving.bit[k];
      }
      for (int pass = first_pass; pass <= last_pass; ++pass) {
        if (on_line[pass] != 0) {
          reduced.hits.push_back({mask, moving.still, on_line[pass], pass, backward});
        }
      }
    };
    if (moving.count > kDirectMost ||
        !FindLinesDirectly(s, *exact[w], exact_covers[w], moving.by.data(), moving.count, may_reach,
                           table, Columns, found)) {
      FindLinesInTheMiddle(s, *divisors[w], moving.by.data(), moving.count, may_reach, table,
                           Columns, found);
    }
  }

  // Adds what a shape found: each subset stands for every choice of the still bits.
  void AddFound(const std::array<std::int64_t, 3>& pairs, int still_bits) {
    // Most shapes find nothing.
    if ((pairs[0] | pairs[1] | pairs[2]) == 0) return;
    for (int pass = 0; pass < 3; ++pass) matches[pass] += pairs[pass] << still_bits;
  }

  // Adds the pairs on `line` of the table's lines of `Columns` with RowStep kRowSteps[step].
  void AddPairsOn(std::int64_t line, int step, std::int32_t Columns,
                  std::array<std::int64_t, 3>& pairs) const {
    const auto offset = static_cast<std::uint64_t>(line - table.lines[step].low);
    if (offset >= static_cast<std::uint64_t>(table.Width(step))) return;
    const PassTable::Pairs& on_line = table.Row(step, Columns)[offset];
    for (int pass = 0; pass < 3; ++pass) pairs[pass] += on_line[pass];
  }

  const std::int32_t n;
  const PassTable& table;
  const bool keep_hits;
  const int first_pass, last_pass;
  Reduced& reduced;

  // Per Reversed: the letters as laid out, their greatest place, and per weighting the sum
  // of weight * place (A = that sum - Columns * B).
  std::array<std::vector<Laid>, 2> laid;
  std::array<std::uint32_t, 2> last_place{};
  std::array<std::array<std::int64_t, 2>, 2> index_sums{};
  std::array<std::int64_t, 2> W{};  // per weighting, the same under every shape
  // No letter: every sum is 0, and no shape reaches 666.
  bool any_letter = false;
  std::array<std::optional<FixedDivisor>, 2> divisors;
  std::array<std::optional<ExactDivision>, 2> exact;
  // Per weighting and step: whether `exact` tells the table's lines apart.
  std::array<std::array<bool, 2>, 2> exact_covers{};
  // Per Reversed and weighting: the lines of the shapes that hold every letter in their
  // first row, unmirrored and mirrored (less Columns - 1), where W divides.
  struct FirstRowLines {
    std::optional<std::int64_t> plain, mirrored_from;
  };
  std::array<std::array<FirstRowLines, 2>, 2> first_row_lines;

  // Per Reversed: the places in ascending order, and how many lie before the last two-row
  // shape's Columns.
  struct RowSplits {
    // Entry k + 1: the k-th place and, per weighting, the sums of weight and of weight *
    // place up to it; entry 0: none.
    struct Before {
      std::uint32_t place = 0;
      std::array<std::int64_t, 2> w{}, col{};
    };
    std::vector<Before> before;
    std::size_t at = 0;
  };
  std::array<RowSplits, 2> row_splits;

  // Per weighting and mask bit: the weights and weighted columns of the letters in the rows
  // of that bit, for the shape being worked out. All 0 between shapes: a row reader fills
  // them and TakeMovingBits takes every filled one out again.
  std::array<std::array<std::int64_t, kMaskBits>, 2> row_w{}, row_col{};
  // What the shapes found in every pass.
  std::array<std::int64_t, 3> matches{};
};

void MatchCountSearcher::Reduce(const Letters& letters, const PassTable& table, int first_pass,
                                int last_pass, bool keep_hits, Reduced& reduced,
                                std::vector<LaidFound>* laid_found) {
  const std::int32_t n = letters.n;
  ShapeWalk walk(letters, table, keep_hits, first_pass, last_pass, reduced);
  // Per Reversed: what the shapes of the same letters laid out the same way found before,
  // or where this phrase's shapes are kept for those to come.
  std::array<LaidFound*, 2> same_laid{};
  if (laid_found != nullptr && walk.any_letter && !keep_hits) {
    // Made room for first: the pointers below stay valid.
    laid_found->reserve(laid_found->size() + 2);
    for (const int backward : {0, 1}) {
      for (LaidFound& before : *laid_found) {
        if (before.table == &table && before.laid == walk.laid[backward]) {
          same_laid[backward] = &before;
        }
      }
      if (same_laid[backward] == nullptr) {
        laid_found->push_back({&table,
                               walk.laid[backward],
                               n,
                               std::unique_ptr<ShapeFound[]>(new ShapeFound[n + 1]),
                               {}});
        same_laid[backward] = &laid_found->back();
      }
    }
  }
  // Per Reversed: how many shapes try the masks below 1 << bits, bits 0..8.
  std::array<std::array<std::int64_t, 2>, kMaskBits + 1> shapes_by_bits{};

  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const int backward : {0, 1}) {
      const std::int32_t masks = MasksTried(n, Columns, backward == 1);
      if (masks == 0) continue;
      const int bits = std::countr_zero(static_cast<unsigned>(masks));
      ++shapes_by_bits[bits][backward];
      if (!walk.any_letter) continue;
      if (walk.AllInFirstRow(backward, Columns)) {
        walk.FirstRowShape(backward, Columns, bits);
        continue;
      }
      // A shape found before for the same letters at the same places is taken over when
      // the same rows move A: when the occupied rows below either shape's mask bits are
      // the same. Otherwise it is worked out, and kept when it is the first.
      ShapeFound* keep = nullptr;
      if (LaidFound* same = same_laid[backward]; same != nullptr && Columns <= same->columns) {
        const auto at = static_cast<std::size_t>(Columns);
        const ShapeFound& before = same->by_columns[at];
        if (!same->known[at]) {
          keep = &same->by_columns[at];
          same->known[at] = true;
        } else if ((before.occupied & ((1u << bits) - 1)) ==
                   (before.occupied & ((1u << before.bits) - 1))) {
          for (int w = 0; w < 2; ++w) walk.AddFound(before.pairs[w], bits - before.moving[w]);
          continue;
        }
      }
      walk.Shape(backward, Columns, masks, keep);
    }
  }

  for (int pass = first_pass; pass <= last_pass; ++pass) {
    reduced.matches[pass] += walk.matches[pass];
  }
  reduced.shapes = {};
  for (int width = kMaskBits; width >= 0; --width) {
    for (const int backward : {0, 1}) {
      reduced.shapes_within[width][backward] =
          shapes_by_bits[width][backward] +
          (width < kMaskBits ? reduced.shapes_within[width + 1][backward] : 0);
      reduced.shapes[backward] += shapes_by_bits[width][backward] << width;
    }
  }
}

void MatchCountSearcher::BeginSearch(SearchDepth depth) {
  laid_found_.clear();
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
    Reduce(reduced->letters, TableOf(expected_deep_), 0, 2, false, *reduced, &laid_found_);
    current_ = reduced.get();
    reduced_.push_back(std::move(reduced));
  }
  visited_.push_back({alphabet, ShortString(phrase), current_});
}

void MatchCountSearcher::PrepareDeepPass(std::int32_t high, std::int32_t low) {
  if (current_->deep_bounds == std::pair{high, low}) return;
  // The depth changed after the search began: this pass is worked out afresh.
  std::erase_if(current_->hits, [](const Hit& hit) { return hit.pass == 2; });
  current_->matches[2] = 0;
  current_->by_mask[2].reset();
  Reduce(current_->letters, TableOf(std::pair{high, low}), 2, 2, current_->hits_kept, *current_,
         &laid_found_);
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
  const int backward = Reversed ? 1 : 0;
  session.VariantCount += current_->Shapes(MirrorMask, backward) * TestsPerShapeOf(3, high, low);
  session.MatchCount += current_->MatchesInBlock(2, MirrorMask, backward);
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
      2, [count](std::int32_t mask, int backward) { return 2 * mask + backward < count; });
}

}  // namespace quarvex
