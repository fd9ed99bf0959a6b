// SPDX-License-Identifier: GPL-3.0-or-later
// Every value of every shipped cipher table against a list typed here from the numeral
// system it follows, letter by letter, and against the sums those systems are known by.
// The lists name letters by code point, so a letter that the table file spells with a
// look-alike of another block fails too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "core/classic_ciphers.h"
#include "support/shipped_data.h"

namespace quarvex {
namespace {

using Values = std::map<char32_t, std::int64_t>;

// The ciphers of the shipped table file `name` in data/ciphers/.
ScriptCiphers ShippedTable(const std::string& name) {
  std::ifstream file(testing::kShippedDataFolder + kCipherFolder + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  ScriptCiphers script;
  std::string error;
  EXPECT_TRUE(ParseScriptCiphers(text.str(), &script, &error)) << name << ": " << error;
  return script;
}

const CipherTable* Named(const ScriptCiphers& script, const std::string& name) {
  const auto found = std::find_if(script.ciphers.begin(), script.ciphers.end(),
                                  [&](const CipherTable& cipher) { return cipher.name == name; });
  return found == script.ciphers.end() ? nullptr : &*found;
}

std::string CodePoint(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Each letter of `expected` with its value in the table, and no letter more.
void ExpectValues(const ScriptCiphers& script, const std::string& name, const Values& expected) {
  SCOPED_TRACE(name);
  const CipherTable* cipher = Named(script, name);
  ASSERT_NE(cipher, nullptr) << "no such cipher";
  for (const auto& [letter, value] : expected) {
    const auto found = cipher->values.find(letter);
    if (found == cipher->values.end()) {
      ADD_FAILURE() << CodePoint(letter) << " is missing";
    } else {
      EXPECT_EQ(found->second, value) << CodePoint(letter);
    }
  }
  for (const auto& [letter, value] : cipher->values) {
    EXPECT_TRUE(expected.contains(letter)) << CodePoint(letter) << " = " << value << " is extra";
  }
}

std::int64_t SumOf(const ScriptCiphers& script, const std::string& name,
                   const std::u32string& letters) {
  const CipherTable* cipher = Named(script, name);
  if (cipher == nullptr) return -1;
  std::int64_t sum = 0;
  for (const char32_t c : letters) {
    const auto found = cipher->values.find(c);
    sum += found == cipher->values.end() ? -1'000'000 : found->second;
  }
  return sum;
}

// The 22 letters' values of Hebrew numerals (the standard count, mispar hechrechi), as
// in the table of the Jewish Encyclopedia (1906), "Gematria", and the Unicode Standard's
// Hebrew block chart (U+05D0..U+05EA) for the code points.
const Values kHebrewStandard = {
    {0x05D0, 1},   {0x05D1, 2},   {0x05D2, 3},   {0x05D3, 4},   {0x05D4, 5},  {0x05D5, 6},
    {0x05D6, 7},   {0x05D7, 8},   {0x05D8, 9},   {0x05D9, 10},  {0x05DB, 20}, {0x05DC, 30},
    {0x05DE, 40},  {0x05E0, 50},  {0x05E1, 60},  {0x05E2, 70},  {0x05E4, 80}, {0x05E6, 90},
    {0x05E7, 100}, {0x05E8, 200}, {0x05E9, 300}, {0x05EA, 400},
};

TEST(CipherTablesTest, HebrewGematriaWithAndWithoutTheFinalHundreds) {
  const ScriptCiphers hebrew = ShippedTable("hebrew.json");
  ExpectValues(hebrew, "hebrew_standard", kHebrewStandard);
  // Mispar gadol: the five final forms continue the hundreds after tav, in the order
  // final kaf, mem, nun, pe, tsadi.
  Values finals = kHebrewStandard;
  finals.insert({{0x05DA, 500}, {0x05DD, 600}, {0x05DF, 700}, {0x05E3, 800}, {0x05E5, 900}});
  ExpectValues(hebrew, "hebrew_final_values", finals);
  // The alphabet's sums: 45 + 450 + 1000 (qof..tav), then the finals' 3500.
  EXPECT_EQ(SumOf(hebrew, "hebrew_standard", U"אבגדהוזחטיכלמנסעפצקרשת"), 1495);
  EXPECT_EQ(SumOf(hebrew, "hebrew_final_values", U"אבגדהוזחטיכלמנסעפצקרשתךםןףץ"), 4995);
}

// Abjad numerals in the eastern (Mashriqi) order, abjad hawwaz hutti kalaman sa'fas
// qarashat thakhadh dazagh, as the table of the letters in W. Wright, A Grammar of the
// Arabic Language, 3rd ed. (1896), vol. 1, gives their numerical values; code points from
// the Unicode Standard's Arabic block chart.
TEST(CipherTablesTest, AbjadInTheEasternOrder) {
  const ScriptCiphers arabic = ShippedTable("arabic.json");
  ExpectValues(arabic, "abjad",
               {
                   {0x0627, 1},     // alif
                   {0x0628, 2},     // ba
                   {0x062C, 3},     // jim
                   {0x062F, 4},     // dal
                   {0x0647, 5},     // ha
                   {0x0648, 6},     // waw
                   {0x0632, 7},     // zay
                   {0x062D, 8},     // ha (hutti)
                   {0x0637, 9},     // ta (emphatic)
                   {0x064A, 10},    // ya
                   {0x0643, 20},    // kaf
                   {0x0644, 30},    // lam
                   {0x0645, 40},    // mim
                   {0x0646, 50},    // nun
                   {0x0633, 60},    // sin
                   {0x0639, 70},    // ayn
                   {0x0641, 80},    // fa
                   {0x0635, 90},    // sad
                   {0x0642, 100},   // qaf
                   {0x0631, 200},   // ra
                   {0x0634, 300},   // shin
                   {0x062A, 400},   // ta
                   {0x062B, 500},   // tha
                   {0x062E, 600},   // kha
                   {0x0630, 700},   // dhal
                   {0x0636, 800},   // dad
                   {0x0638, 900},   // za
                   {0x063A, 1000},  // ghayn
               });
  // Units, tens and hundreds add to 4995; ghayn's thousand makes 5995.
  EXPECT_EQ(SumOf(arabic, "abjad", U"ابجدهوزحطيكلمنسعفصقرشتثخذضظغ"), 5995);
}

// Greek isopsephy: the alphabetic (Milesian) numerals, with the three letters kept for
// numbers only, stigma (or digamma) 6, koppa 90 and sampi 900, as in the table of numerals
// of H. W. Smyth, Greek Grammar (1920); code points from the Unicode Standard's Greek and
// Coptic chart.
TEST(CipherTablesTest, GreekIsopsephyWithStigmaKoppaAndSampi) {
  const ScriptCiphers greek = ShippedTable("greek.json");
  ExpectValues(greek, "isopsephy",
               {
                   {0x0391, 1},   {0x0392, 2},   {0x0393, 3},   {0x0394, 4},   {0x0395, 5},
                   {0x03DA, 6},   {0x03DC, 6},  // stigma, digamma
                   {0x0396, 7},   {0x0397, 8},   {0x0398, 9},   {0x0399, 10},  {0x039A, 20},
                   {0x039B, 30},  {0x039C, 40},  {0x039D, 50},  {0x039E, 60},  {0x039F, 70},
                   {0x03A0, 80},  {0x03DE, 90},  {0x03D8, 90},   // koppa, archaic koppa
                   {0x03A1, 100}, {0x03A3, 200}, {0x03F9, 200},  // sigma, lunate sigma
                   {0x03A4, 300}, {0x03A5, 400}, {0x03A6, 500}, {0x03A7, 600}, {0x03A8, 700},
                   {0x03A9, 800}, {0x03E0, 900},  // sampi
               });
  // One letter for each of the 27 numerals: 45 + 450 + 4500.
  EXPECT_EQ(SumOf(greek, "isopsephy", U"ΑΒΓΔΕϚΖΗΘΙΚΛΜΝΞΟΠϞΡΣΤΥΦΧΨΩϠ"), 4995);
}

// The Cyrillic numerals of Church Slavonic, the letters that took the Greek numerals'
// places (with their variant forms of the same value), as the table of the alphabet in
// H. G. Lunt, Old Church Slavonic Grammar, 7th ed. (2001), gives their numerical values;
// letters without one (be, zhe, sha, the yers, ...) are not in it.
TEST(CipherTablesTest, ChurchSlavonicNumerals) {
  const ScriptCiphers cyrillic = ShippedTable("cyrillic.json");
  ExpectValues(cyrillic, "church_slavonic",
               {
                   {0x0410, 1},    // az
                   {0x0412, 2},    // vedi
                   {0x0413, 3},    // glagoli
                   {0x0414, 4},    // dobro
                   {0x0415, 5},    // yest
                   {0x0404, 5},    // broad yest
                   {0x0405, 6},    // dzelo
                   {0x0417, 7},    // zemlya
                   {0x0418, 8},    // izhe
                   {0x0472, 9},    // fita
                   {0x0406, 10},   // i (dotted)
                   {0x041A, 20},   // kako
                   {0x041B, 30},   // lyudi
                   {0x041C, 40},   // myslete
                   {0x041D, 50},   // nash
                   {0x046E, 60},   // ksi
                   {0x041E, 70},   // on
                   {0x047A, 70},   // round on
                   {0x041F, 80},   // pokoi
                   {0x0427, 90},   // cherv
                   {0x0480, 90},   // koppa
                   {0x0420, 100},  // rtsy
                   {0x0421, 200},  // slovo
                   {0x0422, 300},  // tverdo
                   {0x0423, 400},  // uk
                   {0x0474, 400},  // izhitsa
                   {0x0478, 400},  // uk (digraph)
                   {0x0424, 500},  // fert
                   {0x0425, 600},  // kher
                   {0x0470, 700},  // psi
                   {0x0460, 800},  // omega
                   {0x047E, 800},  // ot
                   {0x0426, 900},  // tsy
               });
  // One letter for each of the 27 numerals, as in Greek.
  EXPECT_EQ(SumOf(cyrillic, "church_slavonic", U"АВГДЕЅЗИѲІКЛМНѮОПЧРСТУФХѰѠЦ"), 4995);
  // The ordinal cipher takes its values from each alphabet, not from the table.
  const CipherTable* ordinal = Named(cyrillic, "alphabet_ordinal");
  ASSERT_NE(ordinal, nullptr);
  EXPECT_TRUE(ordinal->alphabet_ordinal);
  EXPECT_TRUE(ordinal->values.empty());
}

// The English ordinal and the counts made from it, each worked from the letter's place
// by its own rule; and the Roman numerals I V X L C D M, J written as I and U as V.
TEST(CipherTablesTest, LatinOrdinalsAndRomanNumerals) {
  const ScriptCiphers latin = ShippedTable("latin.json");
  Values ordinal, reverse, reduction, sixfold;
  for (int place = 1; place <= 26; ++place) {
    const char32_t letter = U'A' + static_cast<char32_t>(place - 1);
    ordinal[letter] = place;
    reverse[letter] = 27 - place;
    int digits = place;
    while (digits > 9) digits = digits / 10 + digits % 10;
    reduction[letter] = digits;
    sixfold[letter] = 6 * place;
  }
  ExpectValues(latin, "english_ordinal", ordinal);
  ExpectValues(latin, "reverse_ordinal", reverse);
  ExpectValues(latin, "reduction", reduction);
  ExpectValues(latin, "sixfold", sixfold);
  ExpectValues(latin, "roman",
               {{U'I', 1},
                {U'J', 1},
                {U'V', 5},
                {U'U', 5},
                {U'X', 10},
                {U'L', 50},
                {U'C', 100},
                {U'D', 500},
                {U'M', 1000}});
  // 351 = 26 * 27 / 2; the reduced places: 45 + 45 + 36.
  const std::u32string alphabet = U"ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  EXPECT_EQ(SumOf(latin, "english_ordinal", alphabet), 351);
  EXPECT_EQ(SumOf(latin, "reduction", alphabet), 126);
  EXPECT_EQ(SumOf(latin, "roman", U"MDCLXVI"), 1666);
}

// Every table file in the folder is one of those checked above, so a new one comes with
// its own list.
TEST(CipherTablesTest, EveryShippedTableIsChecked) {
  std::vector<std::string> files;
  for (const auto& entry :
       std::filesystem::directory_iterator(testing::kShippedDataFolder + kCipherFolder)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path().filename().string());
  }
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"arabic.json", "cyrillic.json", "greek.json",
                                             "hebrew.json", "latin.json"}));
}

}  // namespace
}  // namespace quarvex
