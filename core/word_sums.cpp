// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word_sums.h"

#include <unordered_set>

namespace quarvex {

// Counts the word combinations whose totals reach kMatchTotal by reducing each word to its W and
// base. One word takes a plain scan; for two, the second words go into a sorted index that
// ForEachCompletingPair searches. For more, MakeHalfTallies merges the slots into two tallies per
// row step, and HalvesHits joins them for each line. Bases depend on the row step, so an index or
// tally serves only the one it was made with.
SumsTally WordsTally(const std::vector<WordSums>& words, std::int64_t row_step) {
  SumsTally tally;
  for (const WordSums& w : words) ++tally[PackedSums(w.W, w.Base(row_step))];
  return tally;
}

SumsTally CombinedTally(const SumsTally& a, const SumsTally& b) {
  SumsTally out;
  for (const auto& [ka, ca] : a) {
    // Different pairs can reach the same sums, so products accumulate: keys (2, 5) counted 3 times
    // and (1, 4) counted twice add 6 to (3, 9).
    for (const auto& [kb, cb] : b) out[PackedSum(ka, kb)] += ca * cb;
  }
  return out;
}

std::vector<std::uint32_t> OneWordHits(const std::vector<WordSums>& words, std::int64_t line,
                                       std::int64_t row_step) {
  std::vector<std::uint32_t> hits;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (words[i].Total(line, row_step) == kMatchTotal)
      hits.push_back(static_cast<std::uint32_t>(i));
  }
  return hits;
}

SecondWordIndex SharedSecondIndex(const std::vector<WordSums>& words,
                                  const std::vector<std::uint32_t>& order, std::int64_t row_step) {
  assert(order.size() == words.size());
  SecondWordIndex index;
  index.row_step = row_step;
  index.shared = std::all_of(words.begin(), words.end(),
                             [&](const WordSums& w) { return w.W == words.front().W; });
  // An empty list passes all_of, so it comes back shared with no entries, before front() is
  // touched.
  if (!index.shared || words.empty()) return index;
  index.W = words.front().W;
  index.by_key.resize(words.size());
  for (std::size_t r = 0; r < words.size(); ++r) {
    index.by_key[r] = {words[order[r]].Base(row_step), static_cast<std::uint32_t>(r)};
  }
  // Pairs sort by key, then rank, so words with equal keys stay in the caller's order.
  std::sort(index.by_key.begin(), index.by_key.end());
  return index;
}

SecondWordIndex LineSecondIndex(const std::vector<WordSums>& words,
                                const std::vector<std::uint32_t>& order, std::int64_t line,
                                std::int64_t row_step) {
  assert(order.size() == words.size());
  SecondWordIndex index;
  index.row_step = row_step;
  index.line = line;
  index.by_key.resize(words.size());
  for (std::size_t r = 0; r < words.size(); ++r) {
    index.by_key[r] = {words[order[r]].Total(line, row_step), static_cast<std::uint32_t>(r)};
  }
  std::sort(index.by_key.begin(), index.by_key.end());
  return index;
}

HalfTallies MakeHalfTallies(const std::vector<std::vector<WordSums>>& slots,
                            std::int64_t row_step) {
  assert(slots.size() >= 2);
  // Five slots split into 2 and 3; from two slots up, neither half is empty.
  const std::size_t half = slots.size() / 2;
  HalfTallies halves;
  halves.row_step = row_step;
  halves.left = WordsTally(slots[0], row_step);
  for (std::size_t s = 1; s < half; ++s) {
    halves.left = CombinedTally(halves.left, WordsTally(slots[s], row_step));
  }
  halves.right = WordsTally(slots[half], row_step);
  for (std::size_t s = half + 1; s < slots.size(); ++s) {
    halves.right = CombinedTally(halves.right, WordsTally(slots[s], row_step));
  }
  // Each W must appear once in right_W, or HalvesHits would count its combinations again.
  std::unordered_set<std::uint64_t> W;
  for (const auto& [k, c] : halves.right) W.insert(static_cast<std::uint64_t>(PackedW(k)));
  halves.right_W.assign(W.begin(), W.end());
  return halves;
}

std::uint64_t HalvesHits(const HalfTallies& halves, std::int64_t line,
                         [[maybe_unused]] std::int64_t row_step) {
  assert(halves.row_step == row_step);
  std::uint64_t hits = 0;
  for (const auto& [kl, cl] : halves.left) {
    const std::int64_t W_left = PackedW(kl);
    const std::int64_t base_left = PackedBase(kl);
    // Given the left entry and a right W, only one base can complete the total, so one lookup
    // replaces a scan of the right tally.
    for (const std::uint64_t W_right : halves.right_W) {
      // The base a right entry of this W needs; none outside the keys' range.
      const std::int64_t base =
          kMatchTotal - line * (W_left + static_cast<std::int64_t>(W_right)) - base_left;
      // PackedSums requires this range; a negative base would spill into the bits of W.
      if (base < 0 || static_cast<std::uint64_t>(base) > kPackedBaseMax) continue;
      const auto found = halves.right.find(PackedSums(static_cast<std::int64_t>(W_right), base));
      if (found != halves.right.end()) hits += cl * found->second;
    }
  }
  return hits;
}

}  // namespace quarvex
