// SPDX-License-Identifier: GPL-3.0-or-later
#include "letters/letter_tables.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// Checks the tables that are indexed by a letter's byte value. UpperCaseMap and LowerCaseMap pair
// the letters of UpperAlphabet and LowerAlphabet by position. SetActiveAlphabet numbers the
// letters of the string it is given from 1, leaving 0 for bytes outside it, so the tests join the
// two alphabets themselves in the order they want ranked.
constexpr const char* kUpper = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr const char* kLower = "abcdefghijklmnopqrstuvwxyz";

// Fills in the two case alphabets alone; a test that needs ranks calls SetActiveAlphabet
// afterwards.
LetterTables English() {
  LetterTables tables;
  tables.UpperAlphabet = kUpper;
  tables.LowerAlphabet = kLower;
  return tables;
}

// One character through UpperCaseMap or LowerCaseMap of the given alphabets.
struct CaseCase {
  const char* label;
  const char* upper;
  const char* lower;
  bool to_upper;
  // Unsigned, so that a high byte such as 0xE1 indexes the map as 225 and not as a negative
  // number.
  unsigned char in;
  unsigned char out;
};

TEST(LetterTablesTest, CaseMapsTranslateByFirstPosition) {
  // A letter takes the partner at its first position in its own alphabet. In "bab" the b stands
  // first and third; the first position gives A, while the third lies past the end of "AB". A
  // letter whose position has no partner, like c in "abc" against "AB", maps to itself.
  const CaseCase cases[] = {
      {"small to capital", kUpper, kLower, true, 'w', 'W'},
      {"capital to small", kUpper, kLower, false, 'W', 'w'},
      {"capital stays capital", kUpper, kLower, true, 'W', 'W'},
      {"small stays small", kUpper, kLower, false, 'q', 'q'},
      {"space", kUpper, kLower, true, ' ', ' '},
      {"digit", kUpper, kLower, false, '7', '7'},
      {"hyphen", kUpper, kLower, true, '-', '-'},
      {"small beyond the capitals' end", "AB", "abc", true, 'c', 'c'},
      {"small within the capitals' end", "AB", "abc", true, 'b', 'B'},
      {"capital beyond the smalls' end", "ABC", "ab", false, 'C', 'C'},
      {"repeated small takes its first position", "XYZ", "xyx", true, 'x', 'X'},
      {"repeated capital takes its first position", "XYX", "xyz", false, 'X', 'x'},
      {"repeat first within, then beyond the end", "AB", "bab", true, 'b', 'A'},
      {"high byte small to capital", "\xC0\xC1", "\xE0\xE1", true, 0xE1, 0xC1},
      {"high byte capital to small", "\xC0\xC1", "\xE0\xE1", false, 0xC0, 0xE0},
      {"empty alphabets", "", "", true, 'a', 'a'},
  };
  for (const CaseCase& c : cases) {
    LetterTables tables;
    tables.UpperAlphabet = c.upper;
    tables.LowerAlphabet = c.lower;
    const CaseMap map = c.to_upper ? UpperCaseMap(tables) : LowerCaseMap(tables);
    EXPECT_EQ(map[c.in], c.out) << c.label;
  }
}

TEST(LetterTablesTest, CaseMapsLeaveEveryOtherByteAlone) {
  const LetterTables tables = English();
  const CaseMap upper = UpperCaseMap(tables);
  const CaseMap lower = LowerCaseMap(tables);
  // The counter is an int because an unsigned char could never reach 256 and the loop would not
  // end.
  for (int c = 0; c < 256; ++c) {
    const bool small = c >= 'a' && c <= 'z';
    const bool capital = c >= 'A' && c <= 'Z';
    EXPECT_EQ(upper[c], small ? c - 'a' + 'A' : c) << c;
    EXPECT_EQ(lower[c], capital ? c - 'A' + 'a' : c) << c;
  }
}

TEST(LetterTablesTest, ConcatenatedAlphabetsShiftTheSecondHalf) {
  LetterTables tables = English();
  // The 26 capitals take ranks 1 to 26, so the small a that follows them gets 27.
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
  // The bytes run from 0xC0 to 0xE7; the last now becomes a second 0xC2, which already stands
  // third.
  alphabet[39] = alphabet[2];
  SetActiveAlphabet(tables, alphabet);
  EXPECT_EQ(tables.LetterRank[static_cast<unsigned char>(alphabet[2])], 3);
  // The 40th place holds only the repeat, so its rank must not turn up for any byte.
  for (int c = 0; c < 256; ++c) EXPECT_NE(tables.LetterRank[c], 40) << c;
  EXPECT_EQ(LetterPosition(tables, static_cast<unsigned char>(alphabet[2])), 3);
}

TEST(LetterTablesTest, LongConcatenationIsCutAt255) {
  LetterTables tables;
  tables.UpperAlphabet.assign(200, 'U');
  tables.LowerAlphabet.assign(200, 'l');
  // Together the halves are 400 bytes long, of which 255 may stay.
  SetActiveAlphabet(tables, tables.UpperAlphabet + tables.LowerAlphabet);
  EXPECT_EQ(tables.ActiveAlphabet.size(), 255u);
}

TEST(LetterTablesTest, ReadyRanksAreInstalledWithTheCutAlphabet) {
  // Ranks made once from a long alphabet, installed into tables that held another.
  ShortString alphabet(300, 'z');
  // The q alone has rank 1, which makes the new alphabet easy to tell from the old one, where A
  // held that rank.
  alphabet[0] = 'q';
  LetterTables ranked;
  SetActiveAlphabet(ranked, alphabet);
  LetterTables tables = English();
  SetActiveAlphabet(tables, kUpper);
  // The ranks come ready-made, but `alphabet` still has 300 bytes, so this form has to cut it as
  // the two-argument form does. The old ranks must also be replaced as a whole: A drops from 1 to
  // 0.
  SetActiveAlphabet(tables, alphabet, ranked.LetterRank);
  EXPECT_EQ(tables.ActiveAlphabet, ranked.ActiveAlphabet);
  EXPECT_EQ(tables.ActiveAlphabet.size(), 255u);
  EXPECT_EQ(tables.LetterRank, ranked.LetterRank);
  EXPECT_EQ(tables.LetterRank['q'], 1);
  EXPECT_EQ(tables.LetterRank['A'], 0);
}

TEST(LetterTablesTest, EmptyAlphabetRanksNothing) {
  LetterTables tables;
  SetActiveAlphabet(tables, "");
  for (int c = 0; c < 256; ++c) EXPECT_EQ(tables.LetterRank[c], 0) << c;
}

}  // namespace
}  // namespace quarvex
