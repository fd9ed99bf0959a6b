// SPDX-License-Identifier: GPL-3.0-or-later
// The fast searcher against the plain one, which tries every variant: on generated
// alphabets, phrases, depths and stops both must leave the same counters, the same
// progress steps and the same page, byte for byte.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/variant_search.h"
#include "support/search_comparison.h"

namespace quarvex {
namespace {

using testing::RunSearchCase;
using testing::SearchCase;
using Outcome = testing::SearchOutcome;

std::string Printable(const ShortString& bytes) {
  std::ostringstream out;
  for (const char c : bytes) {
    const auto u = static_cast<unsigned char>(c);
    if (u >= 32 && u < 127) {
      out << c;
    } else {
      out << "\\x" << std::hex << static_cast<int>(u) << std::dec;
    }
  }
  return out.str();
}

std::string Describe(const SearchCase& c) {
  std::ostringstream out;
  out << "upper=\"" << Printable(c.upper) << "\" lower=\"" << Printable(c.lower) << "\" phrase=\""
      << Printable(c.phrase) << "\" depth=" << static_cast<int>(c.first_depth) << "->"
      << static_cast<int>(c.later_depth) << " stop_at=" << c.stop_at_step;
  return out.str();
}

class FastSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "fast_search_XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  Outcome Run(const SearchCase& c, SearchEngine engine) {
    return RunSearchCase(c, engine, (dir_ / "result.html").string(), messages_);
  }

  // Runs both searchers on `c` and compares everything they leave behind. Returns the
  // plain search's outcome.
  Outcome ExpectSame(const SearchCase& c) {
    SCOPED_TRACE(Describe(c));
    const Outcome plain = Run(c, SearchEngine::kPlain);
    const Outcome fast = Run(c, SearchEngine::kFast);
    EXPECT_EQ(fast.result, plain.result);
    EXPECT_EQ(fast.variants, plain.variants);
    EXPECT_EQ(fast.matches, plain.matches);
    EXPECT_EQ(fast.best, plain.best);
    EXPECT_EQ(fast.good, plain.good);
    EXPECT_EQ(fast.stopped, plain.stopped);
    EXPECT_EQ(fast.events, plain.events);
    EXPECT_EQ(fast.depth_readings, plain.depth_readings);
    EXPECT_EQ(fast.page_status.code(), plain.page_status.code());
    EXPECT_FALSE(plain.page.empty());
    if (fast.page != plain.page) {
      std::size_t at = 0;
      while (at < fast.page.size() && at < plain.page.size() && fast.page[at] == plain.page[at]) {
        ++at;
      }
      ADD_FAILURE() << "pages differ at byte " << at << " (sizes " << plain.page.size()
                    << " plain, " << fast.page.size() << " fast); plain: \""
                    << plain.page.substr(at > 80 ? at - 80 : 0, 200) << "\"\nfast: \""
                    << fast.page.substr(at > 80 ? at - 80 : 0, 200) << "\"";
    }
    return plain;
  }

  MessageTable messages_;
  std::filesystem::path dir_;
};

// Generates cases from a seed. Alphabets are drawn with replacement, so characters
// repeat; phrases mix the alphabets' letters (in either case form) with spaces, digits
// and characters of no alphabet.
class CaseGenerator {
 public:
  explicit CaseGenerator(std::uint32_t seed) : random_(seed) {}

  int Between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool Chance(int percent) { return Between(1, 100) <= percent; }

  ShortString Alphabet(int length, unsigned char first, int span) {
    ShortString letters;
    for (int i = 0; i < length; ++i) {
      letters.push_back(static_cast<char>(first + Between(0, span - 1)));
    }
    return letters;
  }

  // Latin upper and lower alphabets of up to `max_length` letters; sometimes one is empty
  // and sometimes they differ in length, so the case mapping runs past one's end.
  void Alphabets(SearchCase& c, int max_length) {
    c.upper = Alphabet(Between(1, max_length), 'A', 26);
    c.lower = Chance(70) ? Alphabet(static_cast<int>(c.upper.size()), 'a', 26)
                         : Alphabet(Between(1, max_length), 'a', 26);
    if (Chance(15)) c.upper.clear();
    if (Chance(10)) c.lower.clear();
  }

  // A phrase of `min_length` to `max_length` characters of which about `letter_percent`
  // are letters: long phrases need few letters to sum to 666 at all.
  void Phrase(SearchCase& c, int min_length, int max_length, int letter_percent) {
    static constexpr std::string_view kOthers = " 0123456789 ,.!?<>&\"-\x98\xff";
    const ShortString letters = c.upper + c.lower;
    const int length = Between(min_length, max_length);
    c.phrase.clear();
    for (int i = 0; i < length; ++i) {
      if (letters.empty() || !Chance(letter_percent)) {
        c.phrase.push_back(kOthers[Between(0, static_cast<int>(kOthers.size()) - 1)]);
      } else {
        c.phrase.push_back(letters[Between(0, static_cast<int>(letters.size()) - 1)]);
      }
    }
  }

  SearchDepth Depth() { return static_cast<SearchDepth>(Between(1, 4)); }

 private:
  std::mt19937 random_;
};

// How many progress steps a search of `c` takes when it is not stopped.
int TotalSteps(const SearchCase& c) {
  const int slots = 6;  // at most; a stop beyond the last step simply never happens
  return slots * (c.later_depth == SearchDepth::kQuick ? 512 : 1024);
}

struct Family {
  const char* label;
  int cases;
  int max_alphabet;
  int min_phrase, max_phrase;
  int letter_percent;
  SearchDepth depth;  // the depth at the start; some cases change it before pass 3
};

// Deeper searches try more variants per letter of the phrase, so the deep families use
// short phrases and small alphabets to keep the plain search quick.
constexpr Family kFamilies[] = {
    {"quick, long phrases", 8, 26, 100, 255, 8, SearchDepth::kQuick},
    {"normal", 16, 26, 2, 40, 75, SearchDepth::kNormal},
    {"hard", 10, 10, 2, 30, 75, SearchDepth::kHard},
    {"paranoic", 8, 6, 2, 20, 75, SearchDepth::kParanoic},
};

TEST_F(FastSearchTest, SameAsPlainOnGeneratedCases) {
  std::int64_t matches = 0;
  int stopped = 0;
  for (const Family& family : kFamilies) {
    for (int i = 0; i < family.cases; ++i) {
      const std::uint32_t seed = 1000u * static_cast<std::uint32_t>(family.depth) + i;
      SCOPED_TRACE(::testing::Message() << family.label << ", seed " << seed);
      CaseGenerator generate(seed);
      SearchCase c;
      generate.Alphabets(c, family.max_alphabet);
      generate.Phrase(c, family.min_phrase, family.max_phrase, family.letter_percent);
      c.first_depth = family.depth;
      c.later_depth = generate.Chance(20) ? generate.Depth() : c.first_depth;
      if (generate.Chance(30)) c.stop_at_step = generate.Between(1, TotalSteps(c));
      const Outcome plain = ExpectSame(c);
      matches += plain.matches;
      stopped += plain.stopped ? 1 : 0;
    }
  }
  // The generated cases must exercise matches and stops, or the comparison proves little.
  EXPECT_GT(matches, 1000);
  EXPECT_GT(stopped, 3);
}

// Joined alphabets longer than 255 bytes are cut, and with up to 255 letters a table
// has 32 or 33 rows for some Columns, where the row-count rule admits only 1 or 2 masks.
TEST_F(FastSearchTest, SameAsPlainWithAlphabetsCutAt255) {
  for (const std::uint32_t seed : {7u, 8u}) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    CaseGenerator generate(seed);
    SearchCase c;
    c.upper = generate.Alphabet(200, 0x80, 128);
    c.lower = generate.Alphabet(generate.Between(60, 200), 0x21, 94);
    generate.Phrase(c, 2, 12, 75);
    ExpectSame(c);
  }
}

// Tables of 32 rows and more, where MirrorMask bit b mirrors row 32 + b as well as row b:
// 33 + 33 distinct letters make 33 rows at Columns 2 (MirrorMask 0 and 1 only), 60 + 60
// make 40 rows at Columns 3. Phrases take letters of the last rows.
TEST_F(FastSearchTest, SameAsPlainWithRowsBeyond32) {
  for (const int length : {33, 60}) {
    for (const std::uint32_t seed : {1u, 2u}) {
      SCOPED_TRACE(::testing::Message() << "length " << length << ", seed " << seed);
      CaseGenerator generate(seed);
      SearchCase c;
      for (int i = 0; i < length; ++i) {
        c.upper.push_back(static_cast<char>(0x80 + i));
        c.lower.push_back(static_cast<char>(0x21 + i));
      }
      c.phrase = " ";
      for (int letters = generate.Between(2, 3); letters > 0; --letters) {
        c.phrase.push_back(c.lower[generate.Between(length - 12, length - 1)]);
      }
      ExpectSame(c);
    }
  }
}

// Stops at the edges: after the first block, at the last step of a pass, at the last
// step of all, and a stop in the third pass of a depth that was raised meanwhile.
TEST_F(FastSearchTest, SameAsPlainWhenStoppedAtPassEdges) {
  SearchCase c;
  c.upper = "ABCDEFGH";
  c.lower = "abcdefgh";
  c.phrase = "Bad cafe, Hag";  // 6 string variants: 6 * 256 steps per forward pass
  c.first_depth = SearchDepth::kQuick;
  c.later_depth = SearchDepth::kNormal;
  for (const int stop_at : {1, 1535, 1536, 3072, 3073, 6144}) {
    SCOPED_TRACE(::testing::Message() << "stop at " << stop_at);
    c.stop_at_step = stop_at;
    const Outcome plain = ExpectSame(c);
    EXPECT_TRUE(plain.stopped);
  }
}

// Both weightings match at one FirstColumn with the weighted one at the lower FirstRow,
// so the weighted section comes first: CTGTX at Columns 21, MirrorMask 1, FirstColumn 6
// matches unweighted at FirstRow 1 and weighted at FirstRow 0.
TEST_F(FastSearchTest, SameAsPlainWhenWeightedMatchesAtALowerFirstRow) {
  SearchCase c;
  c.upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  c.lower = "abcdefghijklmnopqrstuvwxyz";
  c.phrase = "CTGTX";
  EXPECT_GT(ExpectSame(c).matches, 0);
}

// The figures that WORD must give with the Latin alphabets, from the fast searcher alone.
TEST_F(FastSearchTest, WordGivesTheKnownFigures) {
  SearchCase c;
  c.upper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  c.lower = "abcdefghijklmnopqrstuvwxyz";
  c.phrase = "WORD";
  struct Row {
    SearchDepth depth;
    std::int64_t variants, best, good, rest;
  };
  for (const Row& row : {Row{SearchDepth::kQuick, 3'884'584, 265, 1'227, 0},
                         Row{SearchDepth::kNormal, 6'292'384, 265, 1'227, 814}}) {
    SCOPED_TRACE(::testing::Message() << "depth " << static_cast<int>(row.depth));
    c.first_depth = c.later_depth = row.depth;
    const Outcome fast = Run(c, SearchEngine::kFast);
    EXPECT_EQ(fast.variants, row.variants);
    EXPECT_EQ(fast.best, row.best);
    EXPECT_EQ(fast.good, row.good);
    EXPECT_EQ(fast.matches, row.best + row.good + row.rest);
    EXPECT_EQ(fast.result, kFoundResult);
  }
}

}  // namespace
}  // namespace quarvex
