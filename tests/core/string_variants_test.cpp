/*
 * Checks which case forms of a phrase BuildStringVariants lists, in which order, and with which
 * alphabet each is paired. Phrases keeps just the texts, so the first test reads as plain lists,
 * and the second looks at the alphabets.
 */
#include "engine/string_variants.h"

#include <gtest/gtest.h>

#include <vector>

namespace quarvex {
namespace {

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
  // The first four entries stay even when equal. The forms with the first letter or each word
  // capitalised drop out when already listed, so "Fig leaf" gives five entries, "fig leaf" six and
  // "Word" four.
  EXPECT_EQ(Phrases("Fig leaf"), (V{"FIG LEAF", "fig leaf", "Fig leaf", "Fig leaf", "Fig Leaf"}));
  EXPECT_EQ(Phrases("fig leaf"),
            (V{"FIG LEAF", "fig leaf", "fig leaf", "fig leaf", "Fig leaf", "Fig Leaf"}));
  EXPECT_EQ(Phrases("WORD"), (V{"WORD", "word", "WORD", "WORD", "Word"}));
  EXPECT_EQ(Phrases("Word"), (V{"WORD", "word", "Word", "Word"}));
}

TEST(StringVariantsTest, AlphabetsOfTheEntries) {
  LetterTables tables;
  tables.UpperAlphabet = "AB";
  tables.LowerAlphabet = "ab";
  const auto variants = BuildStringVariants(tables, "ab ab");
  ASSERT_EQ(variants.size(), 6u);
  EXPECT_EQ(variants[0].Alphabet, "AB");
  EXPECT_EQ(variants[1].Alphabet, "ab");
  EXPECT_EQ(variants[2].Alphabet, "ABab");
  EXPECT_EQ(variants[3].Alphabet, "abAB");
  EXPECT_EQ(variants[4].Alphabet, "ABab");
  EXPECT_EQ(variants[5].Phrase, "Ab Ab");
}

}  // namespace
}  // namespace quarvex
