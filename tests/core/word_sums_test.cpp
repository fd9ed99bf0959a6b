// SPDX-License-Identifier: GPL-3.0-or-later
// The other words' helpers for one word, two words and more, each against a plain loop over
// every combination of small random lists; and the packed (W, base) key at its limits, whose
// misuse is caught in builds that keep their asserts.

#include "core/word_sums.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "platform/seeded_random.h"

// The sanitizer build checks what functions require with assert: it must not drop them.
#if defined(__SANITIZE_ADDRESS__) && defined(NDEBUG)
#error "NDEBUG is set in a sanitizer build: its asserts would not run"
#endif

namespace quarvex {
namespace {

constexpr std::int64_t kLines[] = {-4, -1, 0, 1, 3};

// Random lists whose words' totals crowd around kMatchTotal / slots on line 0, so that
// every shape has hits to find and misses beside them. With `zero_right` the words of the
// second half of the slots sum to little (bases of 0 among them: words of the first letter
// alone) and the first half makes up the total.
struct RandomLists {
  std::vector<std::vector<WordSums>> slots;
  std::int64_t row_step = 10;
  std::string label;
};

RandomLists MakeLists(SeededRandom& random, std::size_t slots, bool same_W, int trial,
                      bool zero_right = false) {
  RandomLists lists;
  lists.row_step = random.Below(2) == 0 ? 10 : 100;
  const std::size_t summing = zero_right ? slots / 2 : slots;
  const auto share = kMatchTotal / static_cast<std::int64_t>(summing);
  for (std::size_t s = 0; s < slots; ++s) {
    std::int64_t target = 0;
    if (s < summing) {
      target =
          s + 1 < summing ? share : kMatchTotal - share * static_cast<std::int64_t>(summing - 1);
    }
    const std::int64_t slot_W = static_cast<std::int64_t>(random.Below(4));
    std::vector<WordSums> words(1 + random.Below(7));
    for (WordSums& w : words) {
      w.W = same_W ? slot_W : static_cast<std::int64_t>(random.Below(4));
      w.B = target == 0 ? 0 : static_cast<std::int64_t>(random.Below(2));
      w.A = std::max<std::int64_t>(
          0, target - lists.row_step * w.B + static_cast<std::int64_t>(random.Below(9)) - 4);
    }
    lists.slots.push_back(std::move(words));
  }
  lists.label = std::to_string(slots) + " slots, trial " + std::to_string(trial) + ", row step " +
                std::to_string(lists.row_step) + (same_W ? ", one W" : "") +
                (zero_right ? ", right half near 0" : "");
  return lists;
}

// Every combination of one word per slot, by its words' indices.
std::vector<std::vector<std::uint32_t>> Combinations(
    const std::vector<std::vector<WordSums>>& slots) {
  std::vector<std::vector<std::uint32_t>> all{{}};
  for (const auto& words : slots) {
    std::vector<std::vector<std::uint32_t>> next;
    for (const auto& c : all) {
      for (std::uint32_t i = 0; i < words.size(); ++i) {
        next.push_back(c);
        next.back().push_back(i);
      }
    }
    all = std::move(next);
  }
  return all;
}

// The combinations whose totals on `line` are kMatchTotal, one word's sums at a time.
std::vector<std::vector<std::uint32_t>> PlainHits(const RandomLists& lists, std::int64_t line) {
  std::vector<std::vector<std::uint32_t>> hits;
  for (const auto& c : Combinations(lists.slots)) {
    std::int64_t total = 0;
    for (std::size_t s = 0; s < c.size(); ++s) {
      const WordSums& w = lists.slots[s][c[s]];
      total += w.A + lists.row_step * w.B + w.W * line;
    }
    if (total == kMatchTotal) hits.push_back(c);
  }
  return hits;
}

TEST(WordSumsTest, OneWordHitsAsAPlainLoop) {
  SeededRandom random(11);
  std::int64_t found = 0;
  for (int trial = 0; trial < 200; ++trial) {
    const RandomLists lists = MakeLists(random, 1, trial % 2 == 0, trial);
    for (const std::int64_t line : kLines) {
      std::vector<std::uint32_t> expected;
      for (const auto& c : PlainHits(lists, line)) expected.push_back(c[0]);
      EXPECT_EQ(OneWordHits(lists.slots[0], line, lists.row_step), expected)
          << lists.label << ", line " << line;
      found += static_cast<std::int64_t>(expected.size());
    }
  }
  EXPECT_GT(found, 100) << "the lists show too few hits to test anything";
}

// Each first word is visited once with the second words that complete it, in the caller's
// order (the examples take the first few of each run), whichever index serves.
TEST(WordSumsTest, TwoWordPairsAsAPlainLoopWithEitherIndex) {
  SeededRandom random(12);
  std::int64_t found = 0;
  int shared_lists = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const RandomLists lists = MakeLists(random, 2, trial % 2 == 0, trial, trial % 4 == 1);
    const std::vector<WordSums>& second = lists.slots[1];
    std::vector<std::uint32_t> order(second.size());
    std::iota(order.begin(), order.end(), 0u);
    for (std::size_t i = order.size(); i > 1; --i) std::swap(order[i - 1], order[random.Below(i)]);
    const bool one_W = std::all_of(second.begin(), second.end(),
                                   [&](const WordSums& w) { return w.W == second[0].W; });
    const SecondWordIndex shared = SharedSecondIndex(second, order, lists.row_step);
    ASSERT_EQ(shared.shared, one_W) << lists.label;
    if (!one_W) {
      EXPECT_TRUE(shared.by_key.empty()) << lists.label;
    }
    shared_lists += one_W ? 1 : 0;
    for (const std::int64_t line : kLines) {
      const auto expected = PlainHits(lists, line);
      found += static_cast<std::int64_t>(expected.size());
      std::vector<SecondWordIndex> indices{LineSecondIndex(second, order, line, lists.row_step)};
      if (one_W) indices.push_back(shared);
      for (const SecondWordIndex& index : indices) {
        SCOPED_TRACE(lists.label + ", line " + std::to_string(line) +
                     (index.shared ? ", shared index" : ", line's index"));
        std::vector<std::vector<std::uint32_t>> pairs;
        std::vector<std::uint32_t> firsts;
        const std::int64_t count = ForEachCompletingPair(
            lists.slots[0], index, line, lists.row_step,
            [&](std::uint32_t first, auto from, auto to) {
              firsts.push_back(first);
              for (auto e = from; e != to; ++e) {
                if (e != from) {
                  EXPECT_LT(std::prev(e)->second, e->second) << "not in order";
                }
                pairs.push_back({first, order[e->second]});
              }
            });
        EXPECT_EQ(count, static_cast<std::int64_t>(expected.size()));
        std::sort(pairs.begin(), pairs.end());
        EXPECT_EQ(pairs, expected);
        EXPECT_TRUE(std::adjacent_find(firsts.begin(), firsts.end()) == firsts.end());
      }
    }
  }
  EXPECT_GT(found, 100) << "the lists show too few hits to test anything";
  EXPECT_GT(shared_lists, 50);
}

// The halves' tallies combine every word's (W, base): a look-up per left entry counts what
// the plain loop counts, for every split of the slots and every line of the row step.
TEST(WordSumsTest, HalvesHitsAsAPlainLoopForTwoToFiveSlots) {
  SeededRandom random(13);
  for (std::size_t slots = 2; slots <= 5; ++slots) {
    std::int64_t found = 0;
    for (int trial = 0; trial < 60; ++trial) {
      const RandomLists lists = MakeLists(random, slots, trial % 3 == 0, trial, trial % 4 == 1);
      const HalfTallies halves = MakeHalfTallies(lists.slots, lists.row_step);
      for (const std::int64_t line : kLines) {
        const auto expected = PlainHits(lists, line);
        EXPECT_EQ(HalvesHits(halves, line, lists.row_step), expected.size())
            << lists.label << ", line " << line;
        found += static_cast<std::int64_t>(expected.size());
      }
    }
    EXPECT_GT(found, 50) << slots << " slots show too few hits to test anything";
  }
}

TEST(WordSumsTest, PackedKeysRoundTripAndAddUpToTheirLimits) {
  struct Pair {
    std::int64_t W, base;
  };
  const auto W_max = static_cast<std::int64_t>(kPackedWMax);
  const auto base_max = static_cast<std::int64_t>(kPackedBaseMax);
  // The limits: one more in either field is the next field's bit or past the key.
  EXPECT_EQ(W_max, (std::int64_t{1} << 24) - 1);
  EXPECT_EQ(base_max, (std::int64_t{1} << 40) - 1);
  const Pair pairs[] = {{0, 0},     {0, base_max},
                        {W_max, 0}, {W_max, base_max},
                        {1, 1},     {32640, std::int64_t{255} * 255 * 255 * 100}};
  for (const Pair& p : pairs) {
    const std::uint64_t key = PackedSums(p.W, p.base);
    EXPECT_EQ(PackedW(key), p.W) << p.W << ", " << p.base;
    EXPECT_EQ(PackedBase(key), p.base) << p.W << ", " << p.base;
  }
  // Sums up to the limits, with no carry from the base into W.
  const Pair addends[][2] = {
      {{0, base_max - 5}, {3, 5}}, {{W_max - 7, 123}, {7, base_max - 123}}, {{12, 600}, {30, 66}}};
  for (const auto& [a, b] : addends) {
    const std::uint64_t sum = PackedSum(PackedSums(a.W, a.base), PackedSums(b.W, b.base));
    EXPECT_EQ(PackedW(sum), a.W + b.W) << a.W << " + " << b.W;
    EXPECT_EQ(PackedBase(sum), a.base + b.base) << a.base << " + " << b.base;
  }
}

TEST(WordSumsTest, PackedKeysOutsideTheLimitsAreCaughtWhereAssertsRun) {
  const auto W_max = static_cast<std::int64_t>(kPackedWMax);
  const auto base_max = static_cast<std::int64_t>(kPackedBaseMax);
  EXPECT_DEBUG_DEATH(PackedSums(-1, 0), "W >= 0");
  EXPECT_DEBUG_DEATH(PackedSums(W_max + 1, 0), "kPackedWMax");
  EXPECT_DEBUG_DEATH(PackedSums(0, -1), "base >= 0");
  EXPECT_DEBUG_DEATH(PackedSums(0, base_max + 1), "kPackedBaseMax");
  EXPECT_DEBUG_DEATH(PackedSum(PackedSums(0, base_max), PackedSums(0, 1)), "PackedBase");
  EXPECT_DEBUG_DEATH(PackedSum(PackedSums(W_max, 0), PackedSums(1, 0)), "PackedW");
}

// An index or halves kept past the row step (or an unshared index past the line) they were
// made for counts wrong without a sign: where asserts run, it is caught.
TEST(WordSumsTest, IndexOrHalvesUsedPastWhatTheyWereMadeForAreCaughtWhereAssertsRun) {
  const std::vector<std::vector<WordSums>> slots = {{{1, 300, 3}, {2, 310, 1}},
                                                    {{1, 290, 2}, {3, 280, 0}}};
  const std::vector<std::uint32_t> order = {1, 0};
  const HalfTallies halves = MakeHalfTallies(slots, 10);
  EXPECT_DEBUG_DEATH(HalvesHits(halves, 2, 100), "halves.row_step == row_step");
  const SecondWordIndex by_total = LineSecondIndex(slots[1], order, 2, 10);
  const auto none = [](std::uint32_t, auto, auto) {};
  EXPECT_DEBUG_DEATH(ForEachCompletingPair(slots[0], by_total, 3, 10, none), "second.line == line");
  EXPECT_DEBUG_DEATH(ForEachCompletingPair(slots[0], by_total, 2, 100, none),
                     "second.row_step == row_step");
}

}  // namespace
}  // namespace quarvex
