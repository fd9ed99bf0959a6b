// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/alphabet_choice.h"

#include <gtest/gtest.h>

#include "core/alphabet_files.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

const std::string kLatin =
    "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
    "small_abc=abcdefghijklmnopqrstuvwxyz\n";
const std::string kCyrillic =
    "[General]\nbig_abc=АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n"
    "small_abc=абвгдеёжзийклмнопрстуфхцчшщъыьэюя\n";
const std::string kNoLetters = "[General]\nbig_abc=\n";

TEST(AlphabetChoiceTest, MostCoveredLettersWinAndATieGoesToThePreferredOrTheLowerNumber) {
  struct Case {
    const char* label;
    std::vector<std::string> files;  // file i + 1; "" leaves that number missing
    std::string phrase;              // UTF-8
    int expected;
    int preferred = -1;  // the alphabet the interface language preselects
  };
  const Case cases[] = {
      {"Latin phrase", {kLatin, kCyrillic}, "Fig leaf", 0},
      {"Cyrillic phrase", {kLatin, kCyrillic}, "Фиговый листок", 1},
      {"capitals only", {kLatin, kCyrillic}, "ФИГА", 1},
      {"Cyrillic phrase, Cyrillic first", {kCyrillic, kLatin}, "Фиговый листок", 0},
      {"more Cyrillic than Latin", {kLatin, kCyrillic}, "Fig лист", 1},
      {"repeats count", {kLatin, kCyrillic}, "aaaa бвг", 0},
      {"no letters at all: a tie", {kLatin, kCyrillic}, "12 34", 0},
      {"equal alphabets: a tie", {kCyrillic, kLatin, kLatin}, "Fig leaf", 1},
      {"a file without letters is passed over", {kNoLetters, kLatin}, "12", 1},
      {"nothing after the first gap", {kCyrillic, "", kLatin}, "Fig leaf", 0},
      {"only files without letters", {kNoLetters}, "Fig leaf", -1},
      {"no alphabet file", {}, "Fig leaf", -1},
      {"a tie goes to the preferred", {kCyrillic, kLatin, kLatin}, "Fig leaf", 2, 2},
      {"the preferred loses when it covers less", {kLatin, kCyrillic}, "Fig leaf", 0, 1},
      {"the preferred is among the tied only", {kLatin, kLatin, kCyrillic}, "Fig", 0, 2},
      {"no such preferred file", {kLatin, kLatin}, "Fig", 0, 7},
      {"the preferred wins a tie of none", {kLatin, kCyrillic}, "12 34", 1, 1},
  };
  for (const Case& c : cases) {
    testing::TempDir dir;
    for (std::size_t i = 0; i < c.files.size(); ++i) {
      if (!c.files[i].empty()) dir.Write(std::to_string(i + 1) + ".abc", c.files[i]);
    }
    EXPECT_EQ(BestCoveringAlphabetIndex(dir.path(), ToShortString(c.phrase), c.preferred),
              c.expected)
        << c.label;
    // The same choice among the files kept as UTF-8, as a count makes it.
    if (c.expected >= 0) {
      EXPECT_EQ(
          BestCoveringAlphabetIndex(LoadAlphabetTexts(dir.path()), c.phrase, true, c.preferred),
          c.expected)
          << c.label << " (UTF-8)";
    }
  }
}

// The shipped alphabets, as a count without a chosen alphabet takes them: each phrase's
// alphabet file worked out by hand from the files' letters, under three interface
// languages (each preferring its own alphabet on a tie: English 1, German 8, Ukrainian 11).
TEST(AlphabetChoiceTest, ShippedAlphabetsPhraseByPhraseUnderThreeInterfaceLanguages) {
  struct Case {
    const char* label;
    std::string phrase;
    int english, german, ukrainian;  // the alphabet file's number under each
  };
  const Case cases[] = {
      // Every Latin alphabet holds it: the interface's own, else the lowest number.
      {"plain Latin", "Fig leaf", 1, 8, 1},
      // Every Latin alphabet counts Ñ as N; only Spanish holds it as written.
      {"Ñ as written beats Ñ folded", "Ñandú", 9, 9, 9},
      {"Polish letters", "Źdźbło", 10, 10, 10},
      {"umlaut", "Hände", 8, 8, 8},
      {"eszett, which folds to nothing", "Straße", 8, 8, 8},
      // Five Greek letters against four Latin ones; Greek before its numerals on a tie.
      {"more Greek than Latin", "Nero Νερων", 3, 3, 3},
      {"accent and final sigma", "Ζεύς", 3, 3, 3},
      // Russian and Ukrainian hold all of it.
      {"Cyrillic both hold", "Число зверя", 2, 2, 11},
      {"Ukrainian Ї", "Їжак", 11, 11, 11},
      // Ukrainian counts Ё as Е; Russian holds it.
      {"Russian Ё", "Ёлка", 2, 2, 2},
      // A final form is spelling: the Hebrew letters go before the Hebrew numerals' finals.
      // Fita is Church Slavonic's alone: no fold turns it into a Russian letter.
      {"Church Slavonic fita", "Ѳеодоръ", 12, 12, 12},
      {"Hebrew with final forms", "נרון קסר", 5, 5, 5},
      {"Arabic", "بسم الله", 7, 7, 7},
      {"no letters: a tie of all", "12 34", 1, 8, 11},
  };
  const std::string data = std::string(QUARVEX_SOURCE_DATA_DIR) + "/";
  const std::vector<AlphabetText> alphabets = LoadAlphabetTexts(data);
  for (const auto& [language, column] : {std::pair{"ENGLISH", &Case::english},
                                         {"GERMAN", &Case::german},
                                         {"UKRAINIAN", &Case::ukrainian}}) {
    const int preferred = PreferredAlphabetIndex(data, language);
    for (const Case& c : cases) {
      EXPECT_EQ(BestCoveringAlphabetIndex(alphabets, c.phrase, true, preferred) + 1, c.*column)
          << c.label << " under " << language;
    }
  }
}

}  // namespace
}  // namespace quarvex
