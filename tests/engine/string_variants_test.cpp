// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/string_variants.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace quarvex {
namespace {

// Lists just the phrases of the entries, in the order BuildStringVariants gives them, so one
// comparison covers both the forms and their order. The alphabets are dropped, which is why two
// neighbouring entries can look the same here.
std::vector<std::string> Phrases(const std::string& phrase) {
  LetterTables tables;
  tables.UpperAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  tables.LowerAlphabet = "abcdefghijklmnopqrstuvwxyz";
  std::vector<std::string> phrases;
  for (const StringVariant& variant : BuildStringVariants(tables, phrase)) {
    phrases.push_back(variant.Phrase);
  }
  return phrases;
}

TEST(StringVariantsTest, CaseFormsAndDuplicates) {
  using V = std::vector<std::string>;
  // The typed phrase comes twice, once for each order of the joined alphabets. Capitalizing its
  // first letter changes nothing, so that form repeats the third entry and is missing; "fig leaf"
  // below gains it as its fifth entry.
  EXPECT_EQ(Phrases("Fig leaf"), (V{"FIG LEAF", "fig leaf", "Fig leaf", "Fig leaf", "Fig Leaf"}));
  EXPECT_EQ(Phrases("fig leaf"),
            (V{"FIG LEAF", "fig leaf", "fig leaf", "fig leaf", "Fig leaf", "Fig Leaf"}));
  // Capitalizing words also makes their other letters small: WORD gives Word.
  EXPECT_EQ(Phrases("WORD"), (V{"WORD", "word", "WORD", "WORD", "Word"}));
  EXPECT_EQ(Phrases("Word"), (V{"WORD", "word", "Word", "Word"}));
}

TEST(StringVariantsTest, AlphabetsOfTheEntries) {
  LetterTables tables;
  tables.UpperAlphabet = "AB";
  tables.LowerAlphabet = "ab";
  const auto variants = BuildStringVariants(tables, "ab ab");
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(variants.size(), 6u);
  EXPECT_EQ(variants[0].Alphabet, "AB");
  EXPECT_EQ(variants[1].Alphabet, "ab");
  EXPECT_EQ(variants[2].Alphabet, "ABab");
  EXPECT_EQ(variants[3].Alphabet, "abAB");
  EXPECT_EQ(variants[4].Alphabet, "ABab");
  EXPECT_EQ(variants[5].Phrase, "Ab Ab");
}

// A letter maps by its first position in the other case's alphabet, and a small letter
// beyond the capitals has none; joined alphabets are cut at 255.
TEST(StringVariantsTest, CaseFormsOfUnevenAlphabets) {
  // The small x is at index 4, past the four capitals, so it stays as it is. The small d at index
  // 3 becomes the second A, but A goes back to a, since its first position is 0.
  LetterTables tables;
  tables.UpperAlphabet = "ABCA";
  tables.LowerAlphabet = "abcdxa";
  std::vector<std::string> phrases;
  for (const StringVariant& variant : BuildStringVariants(tables, "xa bdA")) {
    phrases.push_back(variant.Phrase);
  }
  EXPECT_EQ(phrases, (std::vector<std::string>{"xA BAA", "xa bda", "xa bdA", "xa bdA", "xa Bda"}));

  // 300 letters joined: the first alphabet stays whole and the second loses its tail, so 55 or 100
  // + 155 letters remain, depending on the order.
  tables.UpperAlphabet = std::string(200, 'Q');
  tables.LowerAlphabet = std::string(100, 'q');
  const auto variants = BuildStringVariants(tables, "qq");
  ASSERT_GE(variants.size(), 4u);
  EXPECT_EQ(variants[2].Alphabet, std::string(200, 'Q') + std::string(55, 'q'));
  EXPECT_EQ(variants[3].Alphabet, std::string(100, 'q') + std::string(155, 'Q'));
}

// An entry that repeats an earlier one's alphabet and phrase would count its numberings
// again, so it is left out; each case names the entries that stay.
TEST(StringVariantsTest, RepeatedEntriesAreLeftOut) {
  struct Case {
    const char* label;
    std::string upper, lower, phrase;
    std::vector<StringVariant> expected;
  };
  // With no small letters, both joined alphabets are again "ABC" and repeat the first entry; the
  // empty alphabet still makes an entry of its own. With equal alphabets, the second entry and the
  // reversed join are the repeats.
  const std::vector<Case> cases = {
      {"no small letters", "ABC", "", "AB CA", {{"ABC", "AB CA"}, {"", "AB CA"}}},
      {"small letters equal the capitals",
       "ABC",
       "ABC",
       "AB CA",
       {{"ABC", "AB CA"}, {"ABCABC", "AB CA"}}},
      {"no letters at all", "", "", "ab", {{"", "ab"}}},
      {"small letters of their own",
       "AB",
       "ab",
       "AB",
       {{"AB", "AB"}, {"ab", "ab"}, {"ABab", "AB"}, {"abAB", "AB"}, {"ABab", "Ab"}}},
  };
  for (const Case& c : cases) {
    LetterTables tables;
    tables.UpperAlphabet = c.upper;
    tables.LowerAlphabet = c.lower;
    const std::vector<StringVariant> variants = BuildStringVariants(tables, c.phrase);
    // Alphabet and phrase are compared as a pair, in order, because a repeat is one only when both
    // agree.
    std::vector<std::pair<std::string, std::string>> got, expected;
    for (const StringVariant& v : variants) got.emplace_back(v.Alphabet, v.Phrase);
    for (const StringVariant& v : c.expected) expected.emplace_back(v.Alphabet, v.Phrase);
    EXPECT_EQ(got, expected) << c.label;
  }
}

}  // namespace
}  // namespace quarvex
