// SPDX-License-Identifier: GPL-3.0-or-later
// The classic ciphers: the shipped tables' known answers, the breakdown, which tables
// serve which alphabet, and the table file's faults.

#include "core/classic_ciphers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/alphabet_files.h"

namespace quarvex {
namespace {

const std::string kData = std::string(QUARVEX_SOURCE_DATA_DIR) + "/";

// The reading of `phrase` under cipher `name` of shipped alphabet file `file`.
CipherReading Read(int file, const std::string& name, const std::string& phrase) {
  const AlphabetText alphabet = LoadAlphabetText(kData, file - 1);
  const std::vector<CipherTable> ciphers = CiphersForAlphabet(kData, alphabet);
  const auto found = std::find_if(ciphers.begin(), ciphers.end(),
                                  [&](const CipherTable& cipher) { return cipher.name == name; });
  EXPECT_NE(found, ciphers.end()) << name << " for " << file << ".abc";
  return found == ciphers.end() ? CipherReading{} : ReadWithCipher(phrase, *found, alphabet);
}

TEST(ClassicCiphersTest, ShippedTablesGiveTheKnownAnswers) {
  struct Case {
    int file;
    const char* cipher;
    const char* phrase;
    std::int64_t value;
    bool unvalued;
  };
  const Case cases[] = {
      {4, "isopsephy", "χξϛ", 666, false},
      {3, "isopsephy", "ΛΑΤΕΙΝΟΣ", 666, false},
      // Small letters, an accent and the final sigma read as the capitals.
      {3, "isopsephy", "Λατεῖνος", 666, false},
      {3, "isopsephy", "ϝ ϟ ϡ", 6 + 90 + 900, false},
      {5, "hebrew_final_values", "ארץ", 1101, false},
      {5, "hebrew_standard", "ארץ", 291, false},
      {5, "hebrew_standard", "אבגדהוזחטיכלמנסעפצקרשת", 1495, false},
      {6, "hebrew_standard", "ךםןףץ", 20 + 40 + 50 + 80 + 90, false},
      {7, "abjad", "بسم الله الرحمن الرحيم", 786, false},
      // Hamza on its seat as the seat, ta marbuta as heh (the alphabet's pair), ghain 1000.
      {7, "abjad", "أ ة غ", 1 + 5 + 1000, false},
      {1, "english_ordinal", "hello world", 124, false},
      {1, "reverse_ordinal", "hello world", 27 * 10 - 124, false},
      {1, "reduction", "hello world", 52, false},
      {1, "sixfold", "computer", 666, false},
      // U as V, J as I; S has no numeral.
      {1, "roman", "Julius", 1 + 5 + 50 + 1 + 5, true},
      {1, "roman", "MDCLXVI", 1666, false},
      // Umlauts count as their base letter, eszett (no capital in the table) as 0.
      {8, "english_ordinal", "Äpfel", 1 + 16 + 6 + 5 + 12, false},
      {8, "english_ordinal", "Straße", 19 + 20 + 18 + 1 + 5, true},
      // Be has no numeral; short i counts as i.
      {2, "church_slavonic", "бог", 73, true},
      {2, "church_slavonic", "й", 8, false},
      {11, "church_slavonic", "Їжак", 10 + 0 + 1 + 20, true},
      // The alphabet file's own order: io is 7th in Russian, not folded to ie.
      {2, "alphabet_ordinal", "ёж", 7 + 8, false},
      {11, "alphabet_ordinal", "ґ", 5, false},
  };
  for (const Case& c : cases) {
    const CipherReading reading = Read(c.file, c.cipher, c.phrase);
    EXPECT_EQ(reading.value, c.value) << c.cipher << ": " << c.phrase;
    EXPECT_EQ(reading.unvalued_letters, c.unvalued) << c.cipher << ": " << c.phrase;
  }
}

TEST(ClassicCiphersTest, BreakdownNamesEachLetterAndSkipsTheRest) {
  EXPECT_EQ(CipherBreakdown(Read(3, "isopsephy", "Λατεῖνος")),
            "Λ 30 + Α 1 + Τ 300 + Ε 5 + Ι 10 + Ν 50 + Ο 70 + Σ 200 = 666");
  // Blanks, digits, marks and another script's letters are no letters of the phrase.
  EXPECT_EQ(CipherBreakdown(Read(1, "roman", "x-l 7 Ж")), "X 10 + L 50 = 60");
  EXPECT_EQ(CipherBreakdown(Read(2, "church_slavonic", "Жук")), "Ж 0 + У 400 + К 20 = 420");
  EXPECT_EQ(CipherBreakdown(Read(1, "english_ordinal", "123")), "0");
}

TEST(ClassicCiphersTest, EachShippedAlphabetGetsItsScriptsTables) {
  const std::vector<std::pair<int, std::vector<std::string>>> cases = {
      {1, {"english_ordinal", "reverse_ordinal", "reduction", "sixfold", "roman"}},
      {10, {"english_ordinal", "reverse_ordinal", "reduction", "sixfold", "roman"}},
      {3, {"isopsephy"}},
      {4, {"isopsephy"}},
      {6, {"hebrew_standard", "hebrew_final_values"}},
      {7, {"abjad"}},
      {2, {"church_slavonic", "alphabet_ordinal"}},
  };
  for (const auto& [file, names] : cases) {
    std::vector<std::string> found;
    for (const CipherTable& cipher : CiphersForAlphabet(kData, LoadAlphabetText(kData, file - 1))) {
      found.push_back(cipher.name);
      EXPECT_FALSE(cipher.values.empty()) << cipher.name;
    }
    EXPECT_EQ(found, names) << file << ".abc";
  }
  EXPECT_TRUE(CiphersForAlphabet(kData, AlphabetText{"ᚠᚢᚦ", "", {}}).empty());
}

TEST(ClassicCiphersTest, TableFileFaultsAreRefusedWithAReason) {
  const std::string good_cipher = R"({"name": "n", "message": "m", "values": {"A": 1}})";
  const auto table = [](const std::string& block, const std::string& ciphers) {
    return "// a comment\n{\"block\": " + block + ", \"ciphers\": [" + ciphers + "]}";
  };
  ScriptCiphers script;
  std::string error;
  ASSERT_TRUE(ParseScriptCiphers(table(R"(["0041", "024F"])", good_cipher), &script, &error))
      << error;
  EXPECT_EQ(script.first, U'A');
  EXPECT_EQ(script.last, U'\u024F');
  EXPECT_EQ(script.ciphers.at(0).values.at(U'A'), 1);

  const std::pair<const char*, std::string> faults[] = {
      {"not JSON", "{\"block\": "},
      {"no block", table("[]", good_cipher)},
      {"reversed block", table(R"(["024F", "0041"])", good_cipher)},
      {"no ciphers", table(R"(["0041", "024F"])", "")},
      {"two letters in a key",
       table(R"(["0041", "024F"])", R"({"name": "n", "message": "m", "values": {"AB": 1}})")},
      {"a value that is no whole number",
       table(R"(["0041", "024F"])", R"({"name": "n", "message": "m", "values": {"A": "1"}})")},
      {"no values", table(R"(["0041", "024F"])", R"({"name": "n", "message": "m"})")},
  };
  for (const auto& [label, text] : faults) {
    error.clear();
    EXPECT_FALSE(ParseScriptCiphers(text, &script, &error)) << label;
    EXPECT_FALSE(error.empty()) << label;
  }
}

}  // namespace
}  // namespace quarvex
