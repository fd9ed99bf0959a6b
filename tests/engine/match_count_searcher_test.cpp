// SPDX-License-Identifier: GPL-3.0-or-later
// The count-only searcher against the fast one (itself checked against the plain one):
// on generated alphabets, phrases, depths and stops both leave the same counters, and
// the count-only search returns and steps as the fast one does.

#include "engine/match_count_searcher.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/variant_search.h"
#include "support/recording_host.h"
#include "support/search_comparison.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

struct Family {
  const char* label;
  int alphabet_length;  // per alphabet; joined alphabets over 255 are cut
  int phrase_length;
  SearchDepth depth;
};

constexpr Family kFamilies[] = {
    {"26 letters, long phrase, paranoic", 26, 255, SearchDepth::kParanoic},
    {"33 letters, normal", 33, 20, SearchDepth::kNormal},
    {"10 letters, hard", 10, 8, SearchDepth::kHard},
    {"200 letters, cut at 255, quick", 200, 60, SearchDepth::kQuick},
    {"3 letters, paranoic", 3, 4, SearchDepth::kParanoic},
};

TEST(MatchCountSearcherTest, SameCountersAsTheFastSearcher) {
  testing::TempDir dir;
  MessageTable messages;
  std::int64_t matches = 0;
  for (const Family& family : kFamilies) {
    for (int seed = 0; seed < 4; ++seed) {
      SCOPED_TRACE(::testing::Message() << family.label << ", seed " << seed);
      std::mt19937 random(static_cast<unsigned>(seed));
      const auto byte = [&](int first, int span) {
        return static_cast<char>(first + std::uniform_int_distribution<int>(0, span - 1)(random));
      };
      testing::SearchCase c;
      for (int i = 0; i < family.alphabet_length; ++i) {
        c.upper.push_back(family.alphabet_length > 26 ? byte(0x80, 128) : byte('A', 26));
        c.lower.push_back(family.alphabet_length > 26 ? byte(0x21, 94) : byte('a', 26));
      }
      const ShortString others = " -,1";
      for (int i = 0; i < family.phrase_length; ++i) {
        const int kind = std::uniform_int_distribution<int>(0, 9)(random);
        c.phrase.push_back(kind < 4   ? c.upper[random() % c.upper.size()]
                           : kind < 8 ? c.lower[random() % c.lower.size()]
                                      : others[random() % others.size()]);
      }
      c.first_depth = c.later_depth = family.depth;
      // Every other case is stopped somewhere in its passes.
      if (seed % 2 == 1) c.stop_at_step = 1 + static_cast<int>(random() % 5000);
      const testing::SearchOutcome fast =
          testing::RunSearchCase(c, SearchEngine::kFast, dir.path() + "result.html", messages);

      SearchSession session;
      session.tables.UpperAlphabet = c.upper;
      session.tables.LowerAlphabet = c.lower;
      testing::RecordingHost host(c.first_depth);
      host.stop_at_step = c.stop_at_step;
      MatchCountSearcher searcher;
      RunSearchPasses(session, host, c.phrase, searcher);
      EXPECT_EQ(session.VariantCount, fast.variants);
      EXPECT_EQ(session.MatchCount, fast.matches);
      EXPECT_EQ(session.MatchesInBestPass, fast.best);
      EXPECT_EQ(session.MatchesInGoodPass, fast.good);
      EXPECT_EQ(session.StopRequested, fast.stopped);
      matches += fast.matches;
    }
  }
  EXPECT_GT(matches, 500);  // the cases must reach 666, or the comparison proves little
}

// `count` letters from byte `first` on.
ShortString Letters(int first, int count) {
  ShortString letters;
  for (int i = 0; i < count; ++i) letters.push_back(static_cast<char>(first + i));
  return letters;
}

struct EdgeCase {
  const char* label;
  testing::SearchCase c;
};

// Where the count-only searcher departs from the others: masks walked over the rows that
// hold letters only, string variants reduced once, the third pass worked out ahead for
// the depth marked at the start, and a string variant's steps taken before its blocks.
std::vector<EdgeCase> EdgeCases() {
  const ShortString upper = Letters('A', 26), lower = Letters('a', 26);
  const auto c = [](ShortString u, ShortString l, ShortString phrase, SearchDepth first,
                    SearchDepth later, int stop_at_step = 0) {
    return testing::SearchCase{u, l, phrase, first, later, stop_at_step};
  };
  constexpr auto kQuick = SearchDepth::kQuick, kNormal = SearchDepth::kNormal,
                 kHard = SearchDepth::kHard, kParanoic = SearchDepth::kParanoic;
  // Rows of one letter each (every Columns 1), and a one-letter alphabet.
  const ShortString one = "A", one_small = "a";
  // 128 + 127 letters: joined, exactly 255.
  const ShortString high = Letters(0x80, 128), low = Letters(0x01, 127);
  // Every letter: in the rows of all eight mask bits under every narrow table.
  const ShortString pangram = "The quick brown fox jumps over the lazy dog";
  return {
      {"one-letter alphabet", c(one, one_small, "Aa aA a", kNormal, kNormal)},
      {"one-letter alphabet, paranoic", c(one, one_small, "AaAaAaAaAa", kParanoic, kParanoic)},
      {"255 letters",
       c(high, low, ShortString(high.substr(100, 20)) + low.substr(3, 9), kHard, kHard)},
      {"255 letters, 255-character phrase",
       c(high, low, (high + low).substr(0, 255), kQuick, kQuick)},
      {"every mask bit moves", c(upper, lower, pangram, kNormal, kNormal)},
      {"capitals and small letters alike", c(upper, lower, "WORD", kNormal, kNormal)},
      // 200 capitals and 55 small letters: in 2 Columns the capitals alone have 100 rows
      // (mask bits 0..3), joined 128 (no mask bit), so the letter at place 4 (row 2) is
      // mirrored alone and not joined, though it lies at the same place.
      {"capitals only, fewer mask bits alone than joined",
       c(Letters(0x38, 200), Letters(0x01, 55),
         {static_cast<char>(0x38 + 150), static_cast<char>(0x38 + 4), static_cast<char>(0x38 + 77)},
         kNormal, kNormal)},
      {"Normal marked, Paranoic read later", c(upper, lower, "Fig leaf", kNormal, kParanoic)},
      {"Quick marked, Hard read later", c(upper, lower, "fig leaf", kQuick, kHard)},
      {"Hard marked, Quick read later", c(upper, lower, "Fig leaf", kHard, kQuick)},
      {"stop at the first step", c(upper, lower, "Fig leaf", kNormal, kNormal, 1)},
      {"stop at the last step of a run", c(upper, lower, "Fig leaf", kNormal, kNormal, 256)},
      {"stop at the first step of a run", c(upper, lower, "Fig leaf", kNormal, kNormal, 257)},
      {"stop inside the third pass, at an odd step",
       c(upper, lower, "Fig leaf", kNormal, kNormal, 10 * 256 + 301)},
      {"stop at the very last step", c(upper, lower, "Fig leaf", kNormal, kNormal, 5 * 1024)},
      {"stop in a third pass whose depth changed",
       c(upper, lower, "fig leaf", kQuick, kParanoic, 12 * 256 + 77)},
      {"no letter of the alphabet", c(upper, lower, "12 34", kNormal, kNormal)},
      // Both weightings sum to 1 (a divisor of 1), and the wide alphabet lets the one
      // letter reach 666.
      {"one letter, first in the phrase", c(high, low, ShortString(1, high[60]), kNormal, kNormal)},
  };
}

TEST(MatchCountSearcherTest, EdgeCasesCountAndStepAsTheFastSearcher) {
  testing::TempDir dir;
  MessageTable messages;
  std::int64_t matches = 0;
  for (const EdgeCase& edge : EdgeCases()) {
    SCOPED_TRACE(edge.label);
    const testing::SearchOutcome fast =
        testing::RunSearchCase(edge.c, SearchEngine::kFast, dir.path() + "result.html", messages);
    // Steps one by one (the web page's worker), and in runs (a list's rows).
    for (const bool in_runs : {false, true}) {
      SCOPED_TRACE(in_runs ? "steps in runs" : "steps one by one");
      const testing::SearchOutcome count_only = testing::RunCountOnlyCase(edge.c, in_runs);
      EXPECT_EQ(count_only.result, fast.result);
      EXPECT_EQ(count_only.variants, fast.variants);
      EXPECT_EQ(count_only.matches, fast.matches);
      EXPECT_EQ(count_only.best, fast.best);
      EXPECT_EQ(count_only.good, fast.good);
      EXPECT_EQ(count_only.stopped, fast.stopped);
      EXPECT_EQ(count_only.events, fast.events);
      EXPECT_EQ(count_only.depth_readings, fast.depth_readings);
    }
    EXPECT_EQ(fast.stopped, edge.c.stop_at_step != 0);
    matches += fast.matches;
  }
  EXPECT_GT(matches, 1000);
}

}  // namespace
}  // namespace quarvex
