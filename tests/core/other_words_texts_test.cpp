// SPDX-License-Identifier: GPL-3.0-or-later
// The sentences of the other words, in the built-in English texts, for figures made by
// hand: every number lands in its own place.
#include "core/other_words_texts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/other_words_verdict.h"

namespace quarvex {
namespace {

// Three counting variants of a one-word phrase; the second reaches the most, the first
// the fewest, so a sentence that read the wrong one shows it.
OtherWords OneWord() {
  OtherWords other;
  other.list = "pets.txt";
  other.shape = {4};
  other.candidates = 2500;
  other.reaching = 377;
  other.variants = {{19, {"cats", "dogs", "emus", "gnus", "hens"}},
                    {344, {"bees", "cows", "ewes", "fish", "goat"}},
                    {2, {"mice", "rats"}}};
  other.best = 1;
  return other;
}

OtherWords TwoWords() {
  OtherWords other = OneWord();
  other.shape = {3, 4};
  other.candidates = 1234567;
  other.reaching = -1;
  other.variants[0].examples = {"Big cats"};
  other.variants[1].examples = {"Red fish", "Old goat"};
  return other;
}

TEST(OtherWordsTextsTest, SentencesPutEachFigureInItsPlace) {
  const MessageTable english;
  EXPECT_EQ(OtherWordsLines(english, OneWord(), "WORD"),
            (std::vector<std::string>{
                "The 3 counting variants that give WORD 666 give it to 377 of the 2,500 words of "
                "its length in pets.txt as well.",
                "Counting variant #2 gives it to the most: 344, for instance bees, cows, ewes, "
                "fish, goat."}));
  // Phrases: "up to" the best variant's count, not the first's.
  EXPECT_EQ(OtherWordsLines(english, TwoWords(), "Fig leaf"),
            (std::vector<std::string>{
                "The 3 counting variants that give Fig leaf 666 give it to phrases of its shape in "
                "pets.txt as well: of the 1,234,567 such phrases, up to 344 under one of them.",
                "Counting variant #2 gives it to the most: 344, for instance Red fish, Old "
                "goat."}));
  // Estimated from drawn phrases: "about" before each estimate, and how many were drawn.
  OtherWords drawn = TwoWords();
  drawn.exact = false;
  drawn.sample = 9998;
  EXPECT_EQ(OtherWordsLines(english, drawn, "Fig leaf"),
            (std::vector<std::string>{
                "The 3 counting variants that give Fig leaf 666 give it to phrases of its shape in "
                "pets.txt as well: of the 1,234,567 such phrases, up to about 344 under one of "
                "them.",
                "Counting variant #2 gives it to the most: about 344, for instance Red fish, Old "
                "goat.",
                "(estimated from 9,998 drawn phrases)"}));
  EXPECT_EQ(VerdictWithOtherWords(english, "Unusual.", OneWord()),
            "Unusual. Under its best counting variant, 344 other words or phrases of its shape "
            "reach 666 too.");
}

// Each section's line: the examples, then how many more there are, unless they are all.
TEST(OtherWordsTextsTest, PageLineCountsOnlyTheHitsNotShown) {
  const MessageTable english;
  OtherWords other = OneWord();
  other.list = "<pets>.txt";
  other.variants.push_back({0, {}});
  EXPECT_EQ(OtherWordsPageLine(english, other, 0),
            "Also 666 under this counting variant: cats, dogs, emus, gnus, hens and 14 more of "
            "&lt;pets&gt;.txt");
  // Every hit shown: no "and 0 more".
  EXPECT_EQ(OtherWordsPageLine(english, other, 2),
            "Also 666 under this counting variant: mice, rats (&lt;pets&gt;.txt)");
  EXPECT_EQ(OtherWordsPageLine(english, other, 3),
            "No other word of &lt;pets&gt;.txt gives 666 under this counting variant");
  EXPECT_EQ(OtherWordsPageLine(english, other, 4), "");
  // Five hits, five shown.
  other.variants[0].count = 5;
  EXPECT_EQ(
      OtherWordsPageLine(english, other, 0),
      "Also 666 under this counting variant: cats, dogs, emus, gnus, hens (&lt;pets&gt;.txt)");
}

}  // namespace
}  // namespace quarvex
