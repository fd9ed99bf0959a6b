// SPDX-License-Identifier: GPL-3.0-or-later
// The other words of a phrase's counting variants, against a one-by-one check of every
// candidate with the engine's own variant test.
#include "core/other_words.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "core/word_draw.h"
#include "engine/string_variants.h"
#include "engine/sum_check.h"
#include "platform/code_page.h"
#include "support/recording_host.h"
#include "support/search_comparison.h"

namespace quarvex {
namespace {

using testing::EnglishTables;
using testing::RussianTables;

// Every candidate with its words' indices, made by putting list words in the phrase.
struct Built {
  ShortString text;
  std::vector<std::size_t> words;
};

std::vector<Built> AllCandidates(const LetterTables& alphabets, const WordList& list,
                                 const ShortString& phrase) {
  const WordShaper shaper(alphabets, phrase);
  std::vector<Built> all{{phrase, {}}};
  for (std::size_t s = 0; s < shaper.words().size(); ++s) {
    std::vector<Built> next;
    const auto& words = list.OfLength(shaper.words()[s].length);
    for (const Built& b : all) {
      for (std::size_t i = 0; i < words.size(); ++i) {
        Built more = b;
        shaper.Put(more.text, s, words[i]);
        more.words.push_back(i);
        next.push_back(std::move(more));
      }
    }
    all = std::move(next);
  }
  return all;
}

// What the one-by-one check finds under one counting variant.
struct Expected {
  std::int64_t count = 0;
  std::vector<std::string> hits;  // every hit, best known first
};

// Checks each candidate in the case form of the match's string variant, as the search
// itself would build it for that candidate, with TestVariant.
std::vector<Expected> OneByOne(const LetterTables& alphabets, const WordList& list,
                               const ShortString& phrase, const std::vector<PhraseMatch>& matches,
                               std::set<ShortString>* reaching) {
  const WordShaper shaper(alphabets, phrase);
  std::vector<Expected> expected(matches.size());
  for (const Built& candidate : AllCandidates(alphabets, list, phrase)) {
    if (candidate.text == phrase) continue;
    const std::vector<StringVariant> forms = BuildStringVariants(alphabets, candidate.text);
    for (std::size_t m = 0; m < matches.size(); ++m) {
      const StringVariant& form = forms.at(static_cast<std::size_t>(matches[m].string_variant));
      SearchSession session;
      session.tables = alphabets;
      SetActiveAlphabet(session.tables, form.Alphabet);
      const FoundVariant& v = matches[m].variant;
      if (!TestVariant(session, v.Columns, v.FirstColumn, v.FirstRow, v.Reversed, v.MirrorMask,
                       form.Phrase, v.Weighted, v.Tier)) {
        continue;
      }
      ++expected[m].count;
      expected[m].hits.push_back(form.Phrase);
      if (reaching != nullptr) reaching->insert(candidate.text);
    }
  }
  return expected;
}

// The rank examples follow: names after small-letter words, then the list's order; of two
// words, first each first word's best pair in that rank, then the best of the pairs left.
std::vector<std::string> BestKnownByHand(const LetterTables& alphabets, const WordList& list,
                                         const ShortString& phrase,
                                         const std::vector<std::string>& hits) {
  const WordShaper shaper(alphabets, phrase);
  const CaseForms forms(alphabets);
  std::vector<std::tuple<unsigned char, std::vector<std::uint32_t>, std::string>> ranked;
  for (const std::string& hit : hits) {
    unsigned char named = 0;
    std::vector<std::uint32_t> lines;
    for (std::size_t s = 0; s < shaper.words().size(); ++s) {
      const auto span = shaper.words()[s];
      // The hit's word as the list holds it: its small letters.
      const ShortString word = forms.Apply(CaseForm::kLower, hit.substr(span.start, span.length));
      const auto& words = list.OfLength(span.length);
      const auto i = static_cast<std::size_t>(std::lower_bound(words.begin(), words.end(), word) -
                                              words.begin());
      named = std::max(named, list.named[span.length].at(i));
      lines.push_back(list.line[span.length].at(i));
    }
    ranked.emplace_back(named, lines, hit);
  }
  std::sort(ranked.begin(), ranked.end());
  std::vector<std::string> best;
  std::vector<bool> used(ranked.size(), false);
  std::set<std::uint32_t> first_words;
  for (const bool later_pass : {false, true}) {
    for (std::size_t i = 0; i < ranked.size() && best.size() < 5; ++i) {
      if (used[i]) continue;
      if (!later_pass && !first_words.insert(std::get<1>(ranked[i])[0]).second) continue;
      best.push_back(std::get<2>(ranked[i]));
      used[i] = true;
    }
  }
  return best;
}

struct Case {
  const char* label;
  LetterTables alphabets;
  const char* list;  // UTF-8
  const char* phrase;
  SearchDepth depth;
  // When not 0, only the first few counting variants of each table and weighting are
  // checked, where checking them all one by one would take long: a table's variants still
  // differ in row step.
  int per_table = 0;
};

TEST(OtherWordsTest, CountsAndExamplesEqualAOneByOneCheck) {
  const char* english_words =
      "Word\nlove\nbird\nfish\nGod\nHELL\nlamb\nmoon\nSun\nstar\nbeast\nking\nRome\nnero\n"
      "fire\nwind\nrain\nsnow\ncat\ndog\nowl\nrat\nbee\nant\nfig\nleaf\nsky\nsea\nword\nhope\n"
      "fear\ncity\nlord\nBob\nAnn\nzero\nmark\nJohn\n";
  const Case cases[] = {
      {"one word in capitals", EnglishTables(), english_words, "WORD", SearchDepth::kNormal},
      {"a capitalised word", EnglishTables(), english_words, "Word", SearchDepth::kNormal},
      // Unweighted, every anagram sums as the phrase does: names listed first still come last.
      {"anagrams, names first", EnglishTables(), "Dorw\nOrdw\nrodw\nwdor\nrwdo\nodwr\ndrow\n",
       "WORD", SearchDepth::kQuick},
      {"two words, title-cased", EnglishTables(), english_words, "Fig Leaf", SearchDepth::kNormal},
      {"two words and a hyphen", EnglishTables(), english_words, "sea-fire", SearchDepth::kNormal},
      {"three words", EnglishTables(), english_words, "cat dog owl", SearchDepth::kQuick},
      {"Cyrillic", RussianTables(), "слово\nземля\nвода\nогонь\nмир\nдом\nлес\nНева\nвера\nзима\n",
       "вода", SearchDepth::kNormal},
      // Two words whose tables hold variants of both row steps: a second words' index made
      // for one row step counts wrong under the other.
      {"two Cyrillic words at Normal", RussianTables(),
       "число\nзверя\nслово\nземля\nогонь\nкнига\nветер\nгород\nрадио\nмасло\n", "число зверя",
       SearchDepth::kNormal},
      // Unweighted, each anagram of "leaf" completes "fig" as "leaf" does: more second words
      // than examples, so which five are taken shows.
      {"two words, many second words for one first", EnglishTables(),
       "fig\nowl\nBob\nleaf\nlefa\nFela\nalef\nelfa\nfale\nFlea\nlfae\neafl\nefla\nfael\n"
       "lafe\naefl\nFeal\nlaef\nafel\nafle\naelf\nealf\nefal\nelaf\nflae\nlfea\nalfe\n",
       "fig leaf", SearchDepth::kNormal},
      // Three words counted exactly from the halves' tallies, which each row step of a table
      // needs of its own.
      {"three words at Normal", EnglishTables(),
       "the\nbig\ncat\ndog\nowl\nrat\nbee\nant\nfig\nsky\nsea\nend\nice\nway\nyes\nzoo\n"
       "jam\nkey\nsun\ngod\nBob\nAnn\negg\nhat\nbox\nfox\npig\ncow\nhen\nelk\n",
       "The big cat", SearchDepth::kNormal, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const ShortString phrase = ToCodePage(c.phrase);
    const WordList list = ParseWordList(c.list, c.alphabets);
    const std::vector<PhraseMatch> all_matches = FindPhraseMatches(c.alphabets, phrase, c.depth);
    ASSERT_FALSE(all_matches.empty());
    // The page's order: match k follows k earlier ones.
    for (std::size_t m = 0; m < all_matches.size(); ++m) {
      ASSERT_EQ(all_matches[m].variant.earlier_matches, static_cast<std::int64_t>(m));
    }
    std::vector<PhraseMatch> matches;
    std::map<std::tuple<int, std::int32_t, bool, std::int32_t, bool>, int> taken;
    for (const PhraseMatch& match : all_matches) {
      const FoundVariant& v = match.variant;
      int& of_table =
          taken[{match.string_variant, v.Columns, v.Reversed, v.MirrorMask, v.Weighted}];
      if (c.per_table == 0 || of_table++ < c.per_table) matches.push_back(match);
    }
    const OtherWords found =
        CountOtherWords(c.alphabets, list, "list.txt", phrase, matches, CountCodePage());
    std::set<ShortString> reaching;
    const std::vector<Expected> expected = OneByOne(c.alphabets, list, phrase, matches, &reaching);
    ASSERT_TRUE(found.exact);
    const auto all = AllCandidates(c.alphabets, list, phrase);
    const bool own_listed =
        std::any_of(all.begin(), all.end(), [&](const Built& b) { return b.text == phrase; });
    EXPECT_EQ(found.candidates, all.size() - (own_listed ? 1 : 0));
    ASSERT_EQ(found.variants.size(), matches.size());
    std::int64_t total = 0;
    for (std::size_t m = 0; m < matches.size(); ++m) {
      const OtherWordsOfVariant& got = found.variants[m];
      EXPECT_EQ(got.count, expected[m].count) << "variant " << m + 1;
      total += got.count;
      std::vector<std::string> decoded_hits;
      for (const std::string& hit : expected[m].hits) decoded_hits.push_back(FromCodePage(hit));
      if (found.shape.size() <= 2) {
        std::vector<std::string> best;
        for (const std::string& hit :
             BestKnownByHand(c.alphabets, list, phrase, expected[m].hits)) {
          best.push_back(FromCodePage(hit));
        }
        EXPECT_EQ(got.examples, best) << "variant " << m + 1;
      }
      for (const std::string& example : got.examples) {
        EXPECT_NE(std::find(decoded_hits.begin(), decoded_hits.end(), example), decoded_hits.end())
            << example;
      }
    }
    EXPECT_GT(total, 0) << "the case shows no other word at all";
    if (found.shape.size() == 1) {
      EXPECT_EQ(found.reaching, static_cast<std::int64_t>(reaching.size()));
    } else {
      EXPECT_EQ(found.reaching, -1);
    }
    ASSERT_GE(found.best, 0);
    for (const OtherWordsOfVariant& v : found.variants) {
      EXPECT_LE(v.count, found.variants[static_cast<std::size_t>(found.best)].count);
    }
  }
}

TEST(OtherWordsTest, ManyWordsAreEstimatedFromDrawnPhrasesWhoseExamplesReach666) {
  const LetterTables alphabets = EnglishTables();
  const WordList list = ParseWordList(
      "cat\ndog\nowl\nrat\nbee\nant\nfig\nsky\nsea\nGod\nSun\nBob\nAnn\nend\nice\nway\n"
      "yes\nzoo\njam\nkey\n",
      alphabets);
  const ShortString phrase = "cat dog owl rat bee ant fig sky sea end";
  const std::vector<PhraseMatch> matches =
      FindPhraseMatches(alphabets, phrase, SearchDepth::kQuick);
  ASSERT_FALSE(matches.empty());
  const OtherWords found = CountOtherWords(alphabets, list, "list.txt", phrase, matches, {});
  EXPECT_FALSE(found.exact);
  EXPECT_GT(found.sample, kOtherWordsDraws - 10);
  EXPECT_EQ(found.candidates, 10'240'000'000'000ull - 1);
  const std::vector<StringVariant> forms = BuildStringVariants(alphabets, phrase);
  std::int64_t examples = 0;
  for (std::size_t m = 0; m < matches.size(); ++m) {
    const FoundVariant& v = matches[m].variant;
    LetterTables tables = alphabets;
    SetActiveAlphabet(tables, forms[static_cast<std::size_t>(matches[m].string_variant)].Alphabet);
    EXPECT_EQ(found.variants[m].count > 0, !found.variants[m].examples.empty());
    // Scaled up from the drawn phrases: one hit among them stands for candidates / sample.
    if (found.variants[m].count > 0) {
      EXPECT_GE(
          found.variants[m].count,
          static_cast<std::int64_t>(found.candidates / static_cast<std::uint64_t>(found.sample)));
    }
    for (const std::string& example : found.variants[m].examples) {
      ++examples;
      EXPECT_EQ(VariantSum(tables, v.Columns, v.FirstColumn, v.FirstRow, v.Reversed, v.MirrorMask,
                           example, v.Weighted),
                666)
          << example;
    }
  }
  EXPECT_GT(examples, 0);
}

// The search for the variants and the count of each show their progress at their steps
// and end at a step that asks for a stop; the figures of a count that ran to its end do
// not depend on being watched.
TEST(OtherWordsTest, StepsShowProgressAndAStopAtAChosenStepEndsTheWork) {
  const LetterTables alphabets = EnglishTables();
  const WordList list = ParseWordList(
      "Word\nlove\nbird\nfish\nGod\nlamb\nmoon\nSun\nstar\nfig\nleaf\nsky\nsea\nlord\n", alphabets);
  const ShortString phrase = "Fig Leaf";

  testing::RecordingHost search_steps;
  bool stopped = true;
  const std::vector<PhraseMatch> matches =
      FindPhraseMatches(alphabets, phrase, SearchDepth::kNormal, &search_steps, &stopped);
  EXPECT_FALSE(stopped);
  ASSERT_GT(matches.size(), 10u);
  ASSERT_GT(search_steps.steps.size(), 2u);
  const std::size_t half = search_steps.steps.size() / 2;
  testing::RecordingHost search_stop;
  search_stop.stop_at_step = static_cast<int>(half);
  const std::vector<PhraseMatch> first_matches =
      FindPhraseMatches(alphabets, phrase, SearchDepth::kNormal, &search_stop, &stopped);
  EXPECT_TRUE(stopped);
  // What was found before the stop, in the same order.
  ASSERT_LT(first_matches.size(), matches.size());
  for (std::size_t m = 0; m < first_matches.size(); ++m) {
    EXPECT_EQ(first_matches[m].variant.earlier_matches, matches[m].variant.earlier_matches);
  }

  const OtherWords unwatched =
      CountOtherWords(alphabets, list, "list.txt", phrase, matches, CountCodePage());
  testing::RecordingHost count_steps;
  const OtherWords watched = CountOtherWords(alphabets, list, "list.txt", phrase, matches,
                                             CountCodePage(), kDefaultBaselineSeed, &count_steps);
  EXPECT_FALSE(watched.stopped);
  // First a step for each word of each string variant: "FIG LEAF", "fig leaf", "Fig Leaf" under
  // both joined alphabets and "Fig leaf" (the title-cased phrase is the one given), two words
  // each; then one for each match.
  const std::size_t forming = 5 * 2;
  EXPECT_EQ(count_steps.progress2_maximum, static_cast<int>(matches.size()));
  ASSERT_EQ(count_steps.steps.size(), forming + matches.size());
  for (std::size_t k = 0; k < forming; ++k) {
    EXPECT_EQ(count_steps.steps[k].progress2, static_cast<int>(k + 1)) << "forming step " << k + 1;
  }
  for (std::size_t k = 0; k < matches.size(); ++k) {
    EXPECT_EQ(count_steps.steps[forming + k].progress2, static_cast<int>(k + 1))
        << "step " << k + 1;
  }
  ASSERT_EQ(watched.variants.size(), unwatched.variants.size());
  for (std::size_t m = 0; m < matches.size(); ++m) {
    EXPECT_EQ(watched.variants[m].count, unwatched.variants[m].count) << "variant " << m + 1;
    EXPECT_EQ(watched.variants[m].examples, unwatched.variants[m].examples) << "variant " << m + 1;
  }
  EXPECT_EQ(watched.best, unwatched.best);

  for (const std::size_t stop : {std::size_t{1}, forming + matches.size() / 2}) {
    testing::RecordingHost count_stop;
    count_stop.stop_at_step = static_cast<int>(stop);
    const OtherWords cut = CountOtherWords(alphabets, list, "list.txt", phrase, matches,
                                           CountCodePage(), kDefaultBaselineSeed, &count_stop);
    EXPECT_TRUE(cut.stopped) << "stop at " << stop;
    EXPECT_EQ(count_stop.steps.size(), stop);
  }
}

}  // namespace
}  // namespace quarvex
