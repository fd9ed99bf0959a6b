// SPDX-License-Identifier: GPL-3.0-or-later
// The sweep against a plain enumeration: every variant the passes try, summed one by one
// through VariantSum, driven by the same passes, depths and stops.

#include "engine/total_sweep.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>
#include <map>

#include "engine/match_count_searcher.h"
#include "engine/plain_loops.h"
#include "engine/sum_check.h"
#include "engine/variant_search.h"
#include "support/recording_host.h"
#include "support/search_comparison.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// The plain searcher's loops, each variant's total tallied instead of tested.
class EnumeratingSearcher final : public BlockSearcher {
 public:
  // Nothing is prepared per string variant: both block methods receive the phrase, and Tally sums
  // it afresh for each variant.
  void BeginStringVariant(SearchSession&, std::string_view) override {}
  void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                          std::int32_t MirrorMask) override {
    ForEachForwardVariant(session, Tier, MirrorMask,
                          [&](std::int32_t Columns, std::int32_t FirstColumn, std::int32_t FirstRow,
                              bool Reversed, bool Weighted) {
                            Tally(session, Columns, FirstColumn, FirstRow, Reversed, MirrorMask,
                                  phrase, Weighted);
                          });
  }
  void SearchBackwardBlock(SearchSession& session, std::string_view phrase, std::int32_t MirrorMask,
                           bool Reversed, std::int32_t high, std::int32_t low) override {
    // The callback's own reversal flag is left unnamed because the whole block shares one
    // direction, so the Reversed argument of the block is tallied instead.
    ForEachBackwardVariant(session, MirrorMask, Reversed, high, low,
                           [&](std::int32_t Columns, std::int32_t FirstColumn,
                               std::int32_t FirstRow, bool, bool Weighted) {
                             Tally(session, Columns, FirstColumn, FirstRow, Reversed, MirrorMask,
                                   phrase, Weighted);
                           });
  }

  // Variants seen per total. The test relies on the map's ordering: begin() is the lowest total
  // reached and rbegin() the highest.
  std::map<std::int64_t, std::int64_t> totals;

 private:
  void Tally(SearchSession& session, std::int32_t Columns, std::int32_t FirstColumn,
             std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask, std::string_view phrase,
             bool Weighted) {
    ++session.VariantCount;
    ++totals[VariantSum(session.tables, Columns, FirstColumn, FirstRow, Reversed, MirrorMask,
                        phrase, Weighted)];
  }
};

struct SweepCase {
  const char* label;
  ShortString upper;
  ShortString lower;
  ShortString phrase;
  SearchDepth depth;
  int stop_at_step;  // 0: never
};

// GoogleTest finds this overload by argument-dependent lookup and prints the label for a failing
// case instead of the struct's raw bytes.
void PrintTo(const SweepCase& c, std::ostream* out) { *out << c.label; }

// Labels also become test names, so they must stay distinct after every character that is not a
// letter or digit turns into an underscore.
const SweepCase kCases[] = {
    {"quick", "ABCDEFGHIJ", "abcdefghij", "Bad cab", SearchDepth::kQuick, 0},
    {"normal", "ABCDEFGHIJ", "abcdefghij", "jig-a jig", SearchDepth::kNormal, 0},
    {"hard", "ABCDEF", "abcdef", "Face fad", SearchDepth::kHard, 0},
    {"paranoic", "ABCD", "abcd", "Dab cab", SearchDepth::kParanoic, 0},
    {"paranoic, stopped in pass 3", "ABCDE", "abcde", "bead", SearchDepth::kParanoic, 4000},
    {"normal, stopped in pass 1", "ABCDEFGH", "abcdefgh", "He fed a bee", SearchDepth::kNormal,
     700},
    {"no capitals", "", "xyz", "zyx zz", SearchDepth::kHard, 0},
    {"no letter at all", "AB", "ab", "12 ?", SearchDepth::kNormal, 0},
};

class TotalSweepTest : public ::testing::TestWithParam<SweepCase> {
 protected:
  // Every run needs a session of its own, because the passes leave their counters and the stop
  // flag in it.
  SearchSession Session(const SweepCase& c) {
    SearchSession session;
    session.tables.UpperAlphabet = c.upper;
    session.tables.LowerAlphabet = c.lower;
    return session;
  }
  testing::TempDir dir_;
};

// Runs one case through the enumeration, the plain count with a page, the sweep over three ranges
// and the count-only searcher. All get the same phrase, alphabets, depth and stop step, so their
// results must agree even when a run is cut short.
TEST_P(TotalSweepTest, EqualsPlainEnumerationAndMatchCount) {
  const SweepCase& c = GetParam();

  SearchSession reference = Session(c);
  testing::RecordingHost reference_host(c.depth);
  reference_host.stop_at_step = c.stop_at_step;
  EnumeratingSearcher enumeration;
  RunSearchPasses(reference, reference_host, c.phrase, enumeration);
  // Must come before begin() and rbegin() are dereferenced below, which is undefined on an empty
  // map. It also demands that a phrase without letters still yields variants.
  ASSERT_FALSE(enumeration.totals.empty());

  MessageTable messages;
  testing::SearchCase count_case{c.upper, c.lower, c.phrase, c.depth, c.depth, c.stop_at_step};
  const testing::SearchOutcome count = testing::RunSearchCase(
      count_case, SearchEngine::kPlain, dir_.path() + "result.html", messages);

  // The widest range from the lowest total (or 666), which holds every total of the
  // smaller cases, and narrow windows that cut most totals off.
  const std::int64_t lowest = std::min<std::int64_t>(enumeration.totals.begin()->first, 666);
  // Both ends belong to the range, hence the - 1. With a lowest total of 900 the range starts at
  // 666, so the comparison with the match count still takes place.
  const TotalRange widest{lowest, lowest + kMaxSweepWidth - 1};
  // Only the highest total needs checking, since the range starts at or below the lowest.
  const bool holds_all = widest.Contains(enumeration.totals.rbegin()->first);
  // 650..700 contains 666 and -5..5 does not, yet the session counters checked below must come out
  // the same for both.
  for (const TotalRange range : {widest, TotalRange{650, 700}, TotalRange{-5, 5}}) {
    SCOPED_TRACE(::testing::Message() << range.from << ".." << range.to);
    SearchSession session = Session(c);
    testing::RecordingHost host(c.depth);
    host.stop_at_step = c.stop_at_step;
    const std::vector<std::int64_t> counts = SweepTotals(session, host, c.phrase, range);

    // Fatal on purpose: the loop below indexes counts by offset and would read past its end if the
    // size were wrong.
    ASSERT_EQ(static_cast<std::int64_t>(counts.size()), range.Width());
    std::int64_t swept = 0;
    for (std::int64_t total = range.from; total <= range.to; ++total) {
      const auto it = enumeration.totals.find(total);
      // A total no variant reaches must be reported as zero. Looking it up with find keeps the map
      // from gaining an entry for each absent total.
      const std::int64_t expected = it == enumeration.totals.end() ? 0 : it->second;
      // Element 0 stands for range.from, so in 650..700 the total 666 is at index 16.
      ASSERT_EQ(counts[static_cast<std::size_t>(total - range.from)], expected) << total;
      swept += expected;
    }
    if (range.Contains(666)) {
      EXPECT_EQ(counts[666 - range.from], count.matches);
    }
    // The swept counts add up to the number of variants only when the range cuts no total off.
    if (range.from == widest.from && holds_all) {
      EXPECT_EQ(swept, count.variants);
    }
    // The counters of a count, without a page.
    EXPECT_EQ(session.VariantCount, count.variants);
    EXPECT_EQ(session.MatchCount, count.matches);
    EXPECT_EQ(session.MatchesInBestPass, count.best);
    EXPECT_EQ(session.MatchesInGoodPass, count.good);
    EXPECT_EQ(session.StopRequested, count.stopped);
    // Equal step counts show that the sweep reports progress as often as the enumeration, which a
    // stop at a given step depends on.
    EXPECT_EQ(host.steps.size(), reference_host.steps.size());
  }

  // The count-only searcher leaves the same counters.
  SearchSession session = Session(c);
  testing::RecordingHost host(c.depth);
  host.stop_at_step = c.stop_at_step;
  MatchCountSearcher count_only;
  RunSearchPasses(session, host, c.phrase, count_only);
  EXPECT_EQ(session.VariantCount, count.variants);
  EXPECT_EQ(session.MatchCount, count.matches);
  EXPECT_EQ(session.MatchesInBestPass, count.best);
  EXPECT_EQ(session.MatchesInGoodPass, count.good);
}

INSTANTIATE_TEST_SUITE_P(Cases, TotalSweepTest, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string name;
  for (const char ch : std::string(info.param.label)) {
    // GoogleTest allows only letters, digits and underscores here: "no capitals" becomes
    // "no_capitals". The cast is needed because isalnum is undefined for negative char values.
    name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
  }
  return name;
});

TEST(SweepRangeTest, AcceptsOrderedRangesUpToTheWidestWidth) {
  EXPECT_TRUE(SweepRangeAccepted({1, 1}));
  // Both ends count, so this is exactly 100000 totals; the next range has one more and is refused.
  EXPECT_TRUE(SweepRangeAccepted({-50000, 49999}));
  EXPECT_FALSE(SweepRangeAccepted({-50000, 50000}));
  EXPECT_FALSE(SweepRangeAccepted({10, 9}));
  // The width of this range does not fit in 64 bits, so it must be refused without relying on a
  // wrapped difference.
  EXPECT_FALSE(SweepRangeAccepted(
      {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}));
  // Narrow ranges near the ends of the 64-bit span would overflow the sweep's arithmetic.
  EXPECT_TRUE(SweepRangeAccepted({-kMaxSweepTotal, -kMaxSweepTotal + 10}));
  EXPECT_TRUE(SweepRangeAccepted({kMaxSweepTotal - 10, kMaxSweepTotal}));
  // Only two totals wide, so it is the limit on the ends that refuses it, not the width.
  EXPECT_FALSE(SweepRangeAccepted({-kMaxSweepTotal - 1, -kMaxSweepTotal}));
  EXPECT_FALSE(SweepRangeAccepted({kMaxSweepTotal, kMaxSweepTotal + 1}));
  EXPECT_FALSE(SweepRangeAccepted(
      {std::numeric_limits<std::int64_t>::max() - 5, std::numeric_limits<std::int64_t>::max()}));
}

}  // namespace
}  // namespace quarvex
