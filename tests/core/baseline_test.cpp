// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/baseline.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>
#include <set>
#include <tuple>

#include "core/silent_host.h"
#include "platform/seeded_random.h"
#include "support/search_comparison.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

TEST(SeededRandomTest, GivesTheSameNumbersEverywhere) {
  // The published first outputs of SplitMix64 for seed 0 and 1.
  EXPECT_EQ(SeededRandom(0).Next(), 0xE220A8397B1DCDAFull);
  EXPECT_EQ(SeededRandom(1).Next(), 0x910A2DEC89025CC1ull);
  SeededRandom random(7);
  std::vector<int> seen(5, 0);
  for (int i = 0; i < 1000; ++i) ++seen[random.Below(5)];
  for (const int times : seen) EXPECT_GT(times, 150);
}

TEST(BaselineTest, DrawsPhrasesOfTheSameShapeRepeatably) {
  const LetterTables alphabets = testing::AlphabetTables("ABCDEF", "abcdef");
  const ShortString phrase = "Bad, cafe-9 X";
  const auto phrases = DrawBaselinePhrases(alphabets, phrase, 200, 42);
  ASSERT_EQ(phrases.size(), 200u);
  EXPECT_EQ(phrases, DrawBaselinePhrases(alphabets, phrase, 200, 42));
  EXPECT_NE(phrases, DrawBaselinePhrases(alphabets, phrase, 200, 43));
  std::set<ShortString> distinct(phrases.begin(), phrases.end());
  EXPECT_GT(distinct.size(), 190u);
  for (const ShortString& drawn : phrases) {
    ASSERT_EQ(drawn.size(), phrase.size()) << drawn;
    for (std::size_t i = 0; i < phrase.size(); ++i) {
      const char c = phrase[i];
      if (alphabets.UpperAlphabet.find(c) != ShortString::npos) {
        EXPECT_NE(alphabets.UpperAlphabet.find(drawn[i]), ShortString::npos) << drawn;
      } else if (alphabets.LowerAlphabet.find(c) != ShortString::npos) {
        EXPECT_NE(alphabets.LowerAlphabet.find(drawn[i]), ShortString::npos) << drawn;
      } else {
        EXPECT_EQ(drawn[i], c) << drawn;  // X is no letter of these alphabets
      }
    }
  }
}

// Where the phrase repeats a letter (in either case), the drawn phrase repeats one drawn
// letter, each place in its own case; letters that differ in the phrase may still meet.
TEST(BaselineTest, DrawnPhrasesKeepThePhrasesRepeatedLetters) {
  const LetterTables alphabets = testing::AlphabetTables("ABCDEFGH", "abcdefgh");
  struct Case {
    ShortString phrase;
    // Pairs of places that must hold the same letter: `same_case` or capital then small.
    std::vector<std::tuple<int, int, bool>> alike;
  };
  const Case cases[] = {
      {"HHH", {{0, 1, true}, {1, 2, true}}},
      {"Abba, ab!", {{0, 3, false}, {1, 2, true}, {0, 6, false}, {7, 1, true}}},
      {"Ch-h", {{1, 3, true}}},
  };
  for (const Case& c : cases) {
    std::set<ShortString> distinct;
    for (const ShortString& drawn : DrawBaselinePhrases(alphabets, c.phrase, 300, 11)) {
      distinct.insert(drawn);
      for (const auto& [first, second, same_case] : c.alike) {
        const char a = drawn[static_cast<std::size_t>(first)];
        const char b = drawn[static_cast<std::size_t>(second)];
        const char expected =
            same_case ? a : alphabets.LowerAlphabet[alphabets.UpperAlphabet.find(a)];
        EXPECT_EQ(b, expected) << c.phrase << " drew " << drawn;
      }
      // The non-letters stay.
      for (std::size_t i = 0; i < c.phrase.size(); ++i) {
        if (!std::isalpha(static_cast<unsigned char>(c.phrase[i]))) {
          EXPECT_EQ(drawn[i], c.phrase[i]) << drawn;
        }
      }
    }
    // Not one letter drawn for the whole phrase.
    EXPECT_GE(distinct.size(), 8u) << c.phrase;
  }
  // "HHH" gets every letter of the alphabet tripled, and nothing else.
  std::set<ShortString> tripled;
  for (const ShortString& drawn : DrawBaselinePhrases(alphabets, "HHH", 300, 3)) {
    tripled.insert(drawn);
  }
  EXPECT_EQ(tripled,
            (std::set<ShortString>{"AAA", "BBB", "CCC", "DDD", "EEE", "FFF", "GGG", "HHH"}));
}

TEST(BaselineTest, AtLeastAgreesWithCountingTheDrawnPhrasesOneByOne) {
  const LetterTables alphabets = testing::AlphabetTables("ABCDEFGHIJ", "abcdefghij");
  const ShortString phrase = "Bad jig";
  const auto phrases = DrawBaselinePhrases(alphabets, phrase, 12, 5);
  testing::TempDir dir;
  const std::vector<std::int64_t> one_by_one = testing::NormalMatchesOneByOne(
      alphabets.UpperAlphabet, alphabets.LowerAlphabet, phrases, dir.path() + "result.html");
  // A MatchCount in the middle of the drawn ones, so that at_least is neither 0 nor all.
  std::vector<std::int64_t> sorted = one_by_one;
  std::sort(sorted.begin(), sorted.end());
  const std::int64_t phrase_matches = sorted[6];
  SilentHost host(SearchDepth::kNormal, {}, 2);
  const BaselineFigures figures = RunBaseline(alphabets, phrase, phrase_matches, 12, 5, host);
  const BaselineFigures expected = SummarizeBaseline(one_by_one, phrase_matches, 5);
  EXPECT_EQ(figures.phrases, 12);
  EXPECT_EQ(figures.min, expected.min);
  EXPECT_EQ(figures.median, expected.median);
  EXPECT_EQ(figures.p90, expected.p90);
  EXPECT_EQ(figures.max, expected.max);
  std::int64_t at_least = 0;
  for (const std::int64_t m : one_by_one) at_least += m >= phrase_matches ? 1 : 0;
  EXPECT_EQ(figures.at_least, at_least);
  EXPECT_GT(at_least, 0);
  EXPECT_LT(at_least, 12);
  EXPECT_FALSE(figures.stopped);
}

TEST(BaselineTest, SameFiguresOnAnyNumberOfThreads) {
  const LetterTables alphabets = testing::AlphabetTables("ABCDEFGH", "abcdefgh");
  const auto run = [&](unsigned threads) {
    SilentHost host(SearchDepth::kQuick, {}, threads);
    return RunBaseline(alphabets, "Had a bee", 30, 25, 9, host);
  };
  const BaselineFigures one = run(1);
  for (const unsigned threads : {2u, 5u, 0u}) {
    const BaselineFigures many = run(threads);
    EXPECT_EQ(std::tie(many.min, many.median, many.p90, many.max, many.at_least),
              std::tie(one.min, one.median, one.p90, one.max, one.at_least))
        << threads;
  }
}

TEST(BaselineTest, StopOfTheHostLeavesTheRestUncounted) {
  for (const unsigned threads : {1u, 2u}) {
    SilentHost host(
        SearchDepth::kQuick, [] { return true; }, threads);
    const BaselineFigures figures =
        RunBaseline(testing::AlphabetTables("AB", "ab"), "Ab", 0, 10, 1, host);
    EXPECT_TRUE(figures.stopped) << threads;
    EXPECT_EQ(figures.phrases, 0) << threads;
  }
}

// A stop in the middle of the fourth phrase's count: the three phrases before it are the
// figures, and the fourth, cut short, is left out.
TEST(BaselineTest, StopPartwayKeepsThePhrasesCountedInFull) {
  const LetterTables alphabets = testing::AlphabetTables("ABCDEFGH", "abcdefgh");
  const ShortString phrase = "Had a bee";
  SilentHost plain(SearchDepth::kQuick);
  const BaselineFigures first_three = RunBaseline(alphabets, phrase, 30, 3, 9, plain);
  // On the host's own thread the host sees each phrase's steps (PhraseBegins).
  std::atomic<bool> stop{false};
  const auto stop_requested = [&stop] { return stop.load(); };
  SilentHost host(SearchDepth::kQuick, stop_requested, 1, [&stop](int drawn, int step) {
    if (drawn == 3 && step == 100) stop = true;
  });
  const BaselineFigures stopped = RunBaseline(alphabets, phrase, 30, 10, 9, host);
  EXPECT_TRUE(stopped.stopped);
  EXPECT_EQ(std::tie(stopped.phrases, stopped.min, stopped.median, stopped.p90, stopped.max,
                     stopped.at_least),
            std::tie(first_three.phrases, first_three.min, first_three.median, first_three.p90,
                     first_three.max, first_three.at_least));

  // On several threads which phrases were done depends on the threads, but the phrase the
  // stop cut short is left out at least.
  stop = false;
  SilentHost threaded(SearchDepth::kQuick, stop_requested, 3);
  const BaselineFigures on_threads =
      RunBaseline(alphabets, phrase, 30, 10, 9, threaded, [&stop](std::size_t drawn, int step) {
        if (drawn == 3 && step == 100) stop = true;
      });
  EXPECT_TRUE(on_threads.stopped);
  EXPECT_LE(on_threads.phrases, 9);
}

// Drawing on counts only the new phrases, which are those a draw of the larger number
// holds after the first ones: the figures are those of one draw of that many, and the
// phrases counted the first time are not counted again.
TEST(BaselineTest, DrawingOnCountsOnlyTheNewPhrases) {
  const LetterTables alphabets = testing::AlphabetTables("ABCDEFGH", "abcdefgh");
  const ShortString phrase = "Had a bee";
  for (const unsigned threads : {1u, 3u}) {
    std::mutex mutex;
    std::multiset<std::size_t> counted;
    const PhraseStepHook record = [&](std::size_t drawn, int step) {
      std::lock_guard lock(mutex);
      if (step == 1) counted.insert(drawn);
    };
    // On one thread the host hears the steps itself; on more, the threads' hook does.
    SilentHost host(SearchDepth::kQuick, {}, threads, [&](int drawn, int step) {
      if (drawn >= 0) record(static_cast<std::size_t>(drawn), step);
    });
    BaselineFigures figures = RunBaseline(alphabets, phrase, 30, 7, 9, host, record);
    ExtendBaseline(figures, alphabets, phrase, 30, 19, host, record);
    SilentHost plain(SearchDepth::kQuick);
    const BaselineFigures once = RunBaseline(alphabets, phrase, 30, 19, 9, plain);
    EXPECT_EQ(std::tie(figures.phrases, figures.seed, figures.min, figures.median, figures.p90,
                       figures.max, figures.at_least, figures.stopped),
              std::tie(once.phrases, once.seed, once.min, once.median, once.p90, once.max,
                       once.at_least, once.stopped))
        << threads;
    EXPECT_EQ(figures.matches, once.matches) << threads;
    std::multiset<std::size_t> each_once;
    for (std::size_t i = 0; i < 19; ++i) each_once.insert(i);
    EXPECT_EQ(counted, each_once) << threads;
  }
}

TEST(BaselineTest, Summary) {
  struct Case {
    const char* label;
    std::vector<std::int64_t> matches;
    std::int64_t phrase_matches;
    BaselineFigures expected;  // phrases, seed, min, median, p90, max, at_least
  };
  const Case cases[] = {
      {"odd", {5, 1, 3, 2, 4}, 3, {5, 1, 1, 3, 5, 5, 3}},
      {"ten, lower median", {10, 9, 8, 7, 6, 5, 4, 3, 2, 1}, 11, {10, 1, 1, 5, 9, 10, 0}},
      {"ties count as reached", {7, 7, 0}, 7, {3, 1, 0, 7, 7, 7, 2}},
      {"one", {4}, 0, {1, 1, 4, 4, 4, 4, 1}},
  };
  for (const Case& c : cases) {
    const BaselineFigures f = SummarizeBaseline(c.matches, c.phrase_matches, 1);
    const BaselineFigures& e = c.expected;
    EXPECT_EQ(std::tie(f.phrases, f.min, f.median, f.p90, f.max, f.at_least),
              std::tie(e.phrases, e.min, e.median, e.p90, e.max, e.at_least))
        << c.label;
  }
  EXPECT_TRUE(BaselineSizeAccepted(1));
  EXPECT_TRUE(BaselineSizeAccepted(100000));
  EXPECT_FALSE(BaselineSizeAccepted(0));
  EXPECT_FALSE(BaselineSizeAccepted(100001));
}

}  // namespace
}  // namespace quarvex
