// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cassert>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/sum_line.h"

namespace quarvex {

// The arithmetic that counts the phrases of list words reaching kMatchTotal, one helper per
// shape: one word, two words, and three or more through the tallies of two halves. Each is
// tested against a plain loop over every combination (word_sums_test.cpp).

// A list word's sums in the phrase under one table and weighting, named as the engine names
// the phrase's (engine/sum_line.h): W counts its letters (weighted: their places in the
// phrase), A and B sum their columns and rows (weighted: each times its place). On the line
// FirstColumn + row_step * FirstRow the word adds A + row_step * B + W * line to the total.
struct WordSums {
  std::int64_t W = 0;
  std::int64_t A = 0;
  std::int64_t B = 0;

  // The part of the word's total that the line leaves alone.
  std::int64_t Base(std::int64_t row_step) const { return A + row_step * B; }
  std::int64_t Total(std::int64_t line, std::int64_t row_step) const {
    return line * W + A + row_step * B;
  }
};

// A (W, base) pair packed into one key, W above bit kPackedWShift, so that the sum of two
// keys is the key of the sums while both stay within the limits. For phrases of 255 bytes W
// stays below 2^16 and the bases below 2^32.
inline constexpr int kPackedWShift = 40;
inline constexpr std::uint64_t kPackedBaseMax = (std::uint64_t{1} << kPackedWShift) - 1;
inline constexpr std::uint64_t kPackedWMax = (std::uint64_t{1} << (64 - kPackedWShift)) - 1;

// Requires 0 <= W <= kPackedWMax and 0 <= base <= kPackedBaseMax.
inline std::uint64_t PackedSums(std::int64_t W, std::int64_t base) {
  assert(W >= 0 && static_cast<std::uint64_t>(W) <= kPackedWMax);
  assert(base >= 0 && static_cast<std::uint64_t>(base) <= kPackedBaseMax);
  return (static_cast<std::uint64_t>(W) << kPackedWShift) | static_cast<std::uint64_t>(base);
}
inline std::int64_t PackedW(std::uint64_t key) {
  return static_cast<std::int64_t>(key >> kPackedWShift);
}
inline std::int64_t PackedBase(std::uint64_t key) {
  return static_cast<std::int64_t>(key & kPackedBaseMax);
}
// The key of the sums of two keys' pairs. Requires both sums within the limits, as no
// carry may cross from the base into W.
inline std::uint64_t PackedSum(std::uint64_t a, std::uint64_t b) {
  assert(PackedBase(a) + PackedBase(b) <= static_cast<std::int64_t>(kPackedBaseMax));
  assert(static_cast<std::uint64_t>(PackedW(a) + PackedW(b)) <= kPackedWMax);
  return a + b;
}

// How many combinations of words (one per slot) share each packed (W, base).
using SumsTally = std::unordered_map<std::uint64_t, std::uint64_t>;

// The tally of single words under `row_step`.
SumsTally WordsTally(const std::vector<WordSums>& words, std::int64_t row_step);

// The tally of every pair of an entry of `a` and one of `b`.
SumsTally CombinedTally(const SumsTally& a, const SumsTally& b);

// One word: the indices of the words whose totals on `line` are kMatchTotal, ascending.
std::vector<std::uint32_t> OneWordHits(const std::vector<WordSums>& words, std::int64_t line,
                                       std::int64_t row_step);

// Two words: the second words sorted by the part of their totals a first word's total is
// matched against, each with its rank in the order the caller prefers them (`order[rank]` is
// the word). When every second word has the same W, a line shifts all their totals alike:
// the keys are then their bases and one index serves every line of a row step (`shared`).
struct SecondWordIndex {
  bool shared = false;
  std::int64_t W = 0;  // every word's, when shared
  // What the keys were made for: the row step, and unless shared the line.
  std::int64_t row_step = 0;
  std::int64_t line = 0;
  std::vector<std::pair<std::int64_t, std::uint32_t>> by_key;
};

// The index by bases when the words share their W; else an index with `shared` false and no
// entries. `order` is a permutation of the words' indices.
SecondWordIndex SharedSecondIndex(const std::vector<WordSums>& words,
                                  const std::vector<std::uint32_t>& order, std::int64_t row_step);

// The index by totals on `line`, whatever the words' W.
SecondWordIndex LineSecondIndex(const std::vector<WordSums>& words,
                                const std::vector<std::uint32_t>& order, std::int64_t line,
                                std::int64_t row_step);

// Calls visit(first, from, to) for each first word with the entries [from, to) of
// `second.by_key` whose words complete its total to kMatchTotal on `line` (none skipped: the
// phrase itself is among them when listed); returns how many pairs there are. Requires
// `second` made for row_step (and unless shared for line).
template <typename Visit>
std::int64_t ForEachCompletingPair(const std::vector<WordSums>& first,
                                   const SecondWordIndex& second, std::int64_t line,
                                   std::int64_t row_step, Visit&& visit) {
  assert(second.row_step == row_step && (second.shared || second.line == line));
  // What the line adds to every second word's total, which the shared index leaves out.
  const std::int64_t second_line = second.shared ? line * second.W : 0;
  std::int64_t pairs = 0;
  for (std::size_t i = 0; i < first.size(); ++i) {
    const std::int64_t wanted = kMatchTotal - first[i].Total(line, row_step) - second_line;
    const auto [from, to] = std::equal_range(
        second.by_key.begin(), second.by_key.end(), std::pair(wanted, std::uint32_t{0}),
        [](const auto& a, const auto& b) { return a.first < b.first; });
    if (from == to) continue;
    pairs += to - from;
    visit(static_cast<std::uint32_t>(i), from, to);
  }
  return pairs;
}

// Three words or more: the tallies of the first slots.size() / 2 slots and of the rest
// under one row step, and the distinct W of the right one.
struct HalfTallies {
  std::int64_t row_step = 0;
  SumsTally left, right;
  std::vector<std::uint64_t> right_W;
};

// Requires at least two slots.
HalfTallies MakeHalfTallies(const std::vector<std::vector<WordSums>>& slots, std::int64_t row_step);

// How many combinations of the halves' words total kMatchTotal on `line`. Requires the
// halves made for row_step.
std::uint64_t HalvesHits(const HalfTallies& halves, std::int64_t line, std::int64_t row_step);

}  // namespace quarvex
