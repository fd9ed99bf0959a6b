/*
 * Checks the tables that map letters between cases and give them ranks. Case mapping needs only
 * the upper and lower alphabets, paired by position, while ranks come from SetActiveAlphabet,
 * which must run before LetterRank is read. Ranks count from 1, leaving 0 for characters outside
 * the active alphabet.
 */
#include "letters/letter_tables.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

constexpr const char* kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kLower = "abcdefghijklmnopqrstuvwxyz";

LetterTables English() {
  LetterTables tables;
  tables.UpperAlphabet = kUpper;
  tables.LowerAlphabet = kLower;
  return tables;
}

TEST(LetterTablesTest, CaseMapsTranslateByPositionAndPassOthersThrough) {
  const LetterTables tables = English();
  EXPECT_EQ(ToUpperLetter(tables, 'w'), 'W');
  EXPECT_EQ(ToLowerLetter(tables, 'W'), 'w');
  for (const unsigned char other : {' ', '7', '-', 'W'}) {
    EXPECT_EQ(ToUpperLetter(tables, other), other) << other;
  }
  EXPECT_EQ(ToLowerLetter(tables, 'q'), 'q');
}

TEST(LetterTablesTest, CaseMapOfUnequalAlphabetsLeavesTheCharacterAlone) {
  LetterTables tables;
  tables.UpperAlphabet = "AB";
  tables.LowerAlphabet = "abc";
  // The third lower letter has no partner in the two-letter upper alphabet, so c comes back as it
  // is, while b in position 2 still maps to B.
  EXPECT_EQ(ToUpperLetter(tables, 'c'), 'c');
  EXPECT_EQ(ToUpperLetter(tables, 'b'), 'B');
}

TEST(LetterTablesTest, ConcatenatedAlphabetsShiftTheSecondHalf) {
  LetterTables tables = English();
  SetActiveAlphabet(tables, tables.UpperAlphabet + tables.LowerAlphabet);
  EXPECT_EQ(tables.LetterRank['A'], 1);
  EXPECT_EQ(tables.LetterRank['a'], 27);
  SetActiveAlphabet(tables, tables.LowerAlphabet + tables.UpperAlphabet);
  EXPECT_EQ(tables.LetterRank['a'], 1);
  EXPECT_EQ(tables.LetterRank['A'], 27);
  EXPECT_EQ(tables.LetterRank[' '], 0);
}

TEST(LetterTablesTest, RepeatedCharacterKeepsItsFirstRank) {
  LetterTables tables;
  std::string alphabet(40, 'x');
  for (int i = 0; i < 40; ++i) alphabet[i] = static_cast<char>(0xC0 + i);
  // Byte 0xC2 now stands at positions 3 and 40, and 0xE7 drops out. The first position must win,
  // so no byte may hold rank 40.
  alphabet[39] = alphabet[2];
  SetActiveAlphabet(tables, alphabet);
  EXPECT_EQ(tables.LetterRank[static_cast<unsigned char>(alphabet[2])], 3);
  for (int c = 0; c < 256; ++c) EXPECT_NE(tables.LetterRank[c], 40) << c;
  EXPECT_EQ(LetterPosition(tables, static_cast<unsigned char>(alphabet[2])), 3);
}

TEST(LetterTablesTest, LongConcatenationIsCutAt255) {
  LetterTables tables;
  tables.UpperAlphabet.assign(200, 'U');
  tables.LowerAlphabet.assign(200, 'l');
  // The join is 400 characters long, so 145 of them must be dropped.
  SetActiveAlphabet(tables, tables.UpperAlphabet + tables.LowerAlphabet);
  EXPECT_EQ(tables.ActiveAlphabet.size(), 255u);
}

TEST(LetterTablesTest, EmptyAlphabetRanksNothing) {
  LetterTables tables;
  SetActiveAlphabet(tables, "");
  for (int c = 0; c < 256; ++c) EXPECT_EQ(tables.LetterRank[c], 0) << c;
}

}  // namespace
}  // namespace quarvex
