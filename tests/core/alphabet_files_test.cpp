// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/alphabet_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "letters/letter_folding.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

using Names = std::vector<std::string>;

// Each test gets its own dir_, so numbered files written by one test can't lengthen or cut short
// the list another one reads. File names are appended straight to dir_.path(), which therefore has
// to end in a separator.
class AlphabetFilesTest : public ::testing::Test {
 protected:
  // Takes the file's number, counted from 1, while the functions under test take and return
  // indexes from 0: 1.abc is index 0.
  void WriteAlphabet(int number, const std::string& english_name) {
    dir_.Write(std::to_string(number) + ".abc",
               "[General]\nbig_abc=AB\nsmall_abc=ab\n[english]\nLANGUAGE=" + english_name + "\n");
  }
  testing::TempDir dir_;
};

TEST_F(AlphabetFilesTest, ListStopsAtTheFirstGapOrMissingName) {
  WriteAlphabet(1, "English");
  WriteAlphabet(2, "Second");
  WriteAlphabet(4, "Fourth");
  EXPECT_EQ(AlphabetDisplayNames(dir_.path(), "ENGLISH"), (Names{"English", "Second"}));
  // 3.abc now closes the gap, but its LANGUAGE is empty, so the list still ends after two names
  // and 4.abc stays out of reach.
  WriteAlphabet(3, "");
  EXPECT_EQ(AlphabetDisplayNames(dir_.path(), "ENGLISH"), (Names{"English", "Second"}));
  EXPECT_TRUE(AlphabetDisplayNames(dir_.path(), "").empty());
  // The files have only an [english] section, so under GERMAN the very first one has no name and
  // the list is empty.
  EXPECT_TRUE(AlphabetDisplayNames(dir_.path(), "GERMAN").empty());
}

TEST_F(AlphabetFilesTest, AFolderNamedLikeAnAlphabetEndsTheList) {
  WriteAlphabet(1, "English");
  std::filesystem::create_directory(dir_.path() + "2.abc");
  WriteAlphabet(3, "Third");
  EXPECT_EQ(AlphabetDisplayNames(dir_.path(), "ENGLISH"), (Names{"English"}));
}

TEST_F(AlphabetFilesTest, LoadReplacesBothStringsAndCutsAt255) {
  // The 300 letters exceed the 255 a table string holds. The small letters are written as UTF-8
  // but expected below as one byte each.
  dir_.Write("1.abc", "[General]\nbig_abc=" + std::string(300, 'Q') + "\nsmall_abc=абв\n");
  LetterTables tables;
  tables.UpperAlphabet = "old";
  LoadAlphabet(tables, dir_.path(), 0);
  EXPECT_EQ(tables.UpperAlphabet, std::string(255, 'Q'));
  EXPECT_EQ(tables.LowerAlphabet, "\xE0\xE1\xE2");
  // Index -1 gives number 0, and no such file exists: both strings must come back empty, not keep
  // the letters of the load before.
  LoadAlphabet(tables, dir_.path(), -1);  // no selection names 0.abc
  EXPECT_TRUE(tables.UpperAlphabet.empty());
  EXPECT_TRUE(tables.LowerAlphabet.empty());
}

TEST_F(AlphabetFilesTest, PreselectionFollowsTheInterfaceLanguage) {
  const Names names = {"Russian", "ENGLISH", "Русский"};
  EXPECT_EQ(PreselectedAlphabetIndex(names, "ENGLISH"), 1);
  EXPECT_EQ(PreselectedAlphabetIndex({"Английский", "РУССКИЙ"}, "RUSSIAN"), 1);
  EXPECT_EQ(PreselectedAlphabetIndex(names, "GERMAN"), -1);
  // The language key is matched with its case, so "english" selects nothing although "ENGLISH" is
  // listed.
  EXPECT_EQ(PreselectedAlphabetIndex(names, "english"), -1);
  EXPECT_EQ(PreselectedAlphabetIndex({"Russian"}, "ENGLISH"), -1);
}

// Other languages go by the files' declarations, only among the listed files; ENGLISH
// and RUSSIAN keep their rule by name whatever a file declares.
TEST_F(AlphabetFilesTest, PreselectionOfOtherLanguagesFollowsTheFilesDeclaration) {
  const auto write = [&](int number, const std::string& name, const std::string& declared) {
    dir_.Write(std::to_string(number) + ".abc",
               "[General]\nbig_abc=AB\nINTERFACE_LANGUAGE=" + declared +
                   "\n[ENGLISH]\nlanguage=" + name + "\n[X]\nlanguage=x\n");
  };
  write(1, "Latin", "french");
  write(2, "English", "ENGLISH RUSSIAN");
  // One file may declare several languages: both SWISS and GERMAN lead to 3.abc, index 2.
  write(3, "German", "SWISS, GERMAN");
  // No name: the list ends before it, so its declaration counts for nothing.
  dir_.Write("4.abc", "[General]\ninterface_language=POLISH\n");
  const Names names = AlphabetDisplayNames(dir_.path(), "ENGLISH");
  ASSERT_EQ(names.size(), 3u);
  // LATIN is the display name of 1.abc but declared by none, so it selects nothing.
  struct Case {
    const char* language;
    int expected;
  } const cases[] = {
      {"FRENCH", 0},   {"GERMAN", 2},  {"SWISS", 2}, {"ENGLISH", 1},
      {"RUSSIAN", -1}, {"POLISH", -1}, {"", -1},     {"LATIN", -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PreselectedAlphabetIndex(dir_.path(), names, c.language), c.expected) << c.language;
  }
}

// The file's own pairs reach the count: in the shipped Arabic alphabet the letters it
// lacks count as those it lists.
TEST_F(AlphabetFilesTest, TextKeepsTheFilesOwnPairs) {
  // Only the first equals sign ends the key; the rest is pairs. In "xY z", x becomes a and Y
  // becomes B, while z, in neither the alphabet nor a pair, stays.
  dir_.Write("1.abc", "[General]\nbig_abc=AB\nsmall_abc=ab\ncounts_as=x=a Y=B\n");
  const AlphabetText own = LoadAlphabetText(dir_.path(), 0);
  EXPECT_EQ(FoldPhrase("xY z", own), "aB z");

  // Index 6 is 7.abc.
  const AlphabetText arabic = LoadAlphabetText(std::string(QUARVEX_SOURCE_DATA_DIR) + "/", 6);
  ASSERT_FALSE(arabic.empty());
  EXPECT_EQ(FoldPhrase("ة ى ٱ ی ک", arabic), "ه ي ا ي ك");
}

}  // namespace
}  // namespace quarvex
