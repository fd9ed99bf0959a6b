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

}  // namespace
}  // namespace quarvex
