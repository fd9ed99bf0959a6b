// The count-only searcher against the fast one (itself checked against the plain one):
// on generated alphabets, phrases, depths and stops both leave the same counters.

#include "engine/match_count_searcher.h"

#include <gtest/gtest.h>

#include <random>

#include "engine/variant_search.h"
#include "fuzz/search_comparison.h"
#include "support/recording_host.h"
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

// Runs each generated case through both searchers and compares the counters they leave. Five
// families with four seeds each give 20 cases; both runs must get the same alphabets, phrase,
// depth and stop step, or a difference would say nothing about the searchers.
TEST(MatchCountSearcherTest, SameCountersAsTheFastSearcher) {
  testing::TempDir dir;
  MessageTable messages;
  std::int64_t matches = 0;
  for (const Family& family : kFamilies) {
    for (int seed = 0; seed < 4; ++seed) {
      SCOPED_TRACE(::testing::Message() << family.label << ", seed " << seed);
      // Seeding per case lets a failure named in the trace be repeated, though the distributions
      // may draw other values under another standard library.
      std::mt19937 random(static_cast<unsigned>(seed));
      const auto byte = [&](int first, int span) {
        return static_cast<char>(first + std::uniform_int_distribution<int>(0, span - 1)(random));
      };
      testing::SearchCase c;
      // Letters are drawn with replacement, so an alphabet can repeat one. The longer alphabets
      // draw from 0x80..0xFF and 0x21..0x7E, which do not overlap, so no byte belongs to both
      // cases.
      for (int i = 0; i < family.alphabet_length; ++i) {
        c.upper.push_back(family.alphabet_length > 26 ? byte(0x80, 128) : byte('A', 26));
        c.lower.push_back(family.alphabet_length > 26 ? byte(0x21, 94) : byte('a', 26));
      }
      const ShortString others = " -,1";
      for (int i = 0; i < family.phrase_length; ++i) {
        // Kinds 0 to 3 pick an upper letter, 4 to 7 a lower one, and 8 or 9 another character:
        // about 40, 40 and 20 percent.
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
      // The same stop step cuts both runs at the same place only if both searchers report their
      // steps alike, so the stopped cases check that too.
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

}  // namespace
}  // namespace quarvex
