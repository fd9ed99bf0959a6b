// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/message_table.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace quarvex {
namespace {

class MessageTableTest : public ::testing::Test {
 protected:
  testing::TempDir dir_;
  MessageTable table_;
};

TEST_F(MessageTableTest, BuiltInDefaultsMixRussianChecksAndEnglishPage) {
  EXPECT_EQ(table_.mNoWorkTitle, "Нечего проверять");
  EXPECT_EQ(table_.mTooLongTitle, "Слишком длинная фраза");
  EXPECT_EQ(table_.mNumber666, "Number 666");
  EXPECT_EQ(table_.mcorrespondences, "correspondence(-s):");
}

TEST_F(MessageTableTest, UnwrittenPageTextHasItsOwnKey) {
  EXPECT_EQ(table_.mFoundVariantsWereNotWritten,
            "Found coding variants could NOT be placed into file");
  dir_.Write("ENGLISH.lng", "[Messages]\nmFoundVariantsWereNotWritten=Not written to\n");
  LoadMessages(table_, dir_.path(), "ENGLISH");
  EXPECT_EQ(table_.mFoundVariantsWereNotWritten, "Not written to");
}

TEST_F(MessageTableTest, LoadingIsCumulativeAndCaseInsensitive) {
  dir_.Write("FIRST.lng", "[messages]\nMFOUND=Найдено\nmTooLongTitle=Too long\nmSearched=\n");
  dir_.Write("SECOND.lng", "[Messages]\nmTimeSpent=Затрачено\n");
  LoadMessages(table_, dir_.path(), "FIRST");
  EXPECT_EQ(table_.mFound, "Найдено");
  EXPECT_EQ(table_.mTooLongTitle, "Too long");
  EXPECT_EQ(table_.mSearched, "") << "an empty value empties the text";
  LoadMessages(table_, dir_.path(), "SECOND");
  EXPECT_EQ(table_.mFound, "Найдено");
  EXPECT_EQ(table_.mTimeSpent, "Затрачено");
}

TEST_F(MessageTableTest, NothingIsReadWithoutAUsableName) {
  // The language folder sits one level down, so that every path-like name leads to a
  // planted language file: "." to "..lng", ".." to "...lng", "../x" to the folder above,
  // "a/b" to a folder below.
  const std::string folder = dir_.path() + "lang/";
  std::filesystem::create_directories(folder + "a");
  const std::string planted = "[Messages]\nmFound=planted\n";
  for (const std::string file : {"lang/..lng", "lang/...lng", "x.lng", "lang/a/b.lng"}) {
    dir_.Write(file, planted);
  }
  dir_.Write("lang/ONLYFORMS.lng", "[Form1]\nForm1=Quarvex\n");
  const MessageTable defaults;
  for (const std::string name : {"", "ONLYFORMS", "MISSING", "..", ".", "../x", "a/b"}) {
    LoadMessages(table_, folder, name);
    EXPECT_EQ(table_.mFound, defaults.mFound) << name;
  }
}

TEST_F(MessageTableTest, LanguageFileNameMatchesWithoutRegardToCase) {
  dir_.Write("English.lng", "[Messages]\nmFound=Got\n");
  EXPECT_EQ(LanguageFilePath(dir_.path(), "ENGLISH"), dir_.path() + "English.lng");
  LoadMessages(table_, dir_.path(), "ENGLISH");
  EXPECT_EQ(table_.mFound, "Got");
  EXPECT_EQ(LanguageFilePath(dir_.path(), "../ENGLISH"), "");
}

// The language list shows each language by the name its own file gives it.
TEST_F(MessageTableTest, LanguageOwnNameComesFromItsFile) {
  dir_.Write("GREEK.lng", "[Language]\nname=Ελληνικά\n[Messages]\nmFound=Βρέθηκαν\n");
  dir_.Write("PLAIN.lng", "[Messages]\nname=not here\n");
  dir_.Write("EMPTY.lng", "[Language]\nname=\n");
  struct Case {
    const char* language;
    const char* name;
  };
  for (const Case& c :
       {Case{"GREEK", "Ελληνικά"}, Case{"greek", "Ελληνικά"}, Case{"PLAIN", "PLAIN"},
        Case{"EMPTY", "EMPTY"}, Case{"MISSING", "MISSING"}, Case{"../GREEK", "../GREEK"}}) {
    EXPECT_EQ(LanguageOwnName(dir_.path(), c.language), c.name) << c.language;
  }
}

// A language's help page lies beside its language file, named the same with .htm; any other
// language, or a name that is no file, gets the page that serves them all.
TEST_F(MessageTableTest, HelpPageOfALanguageLiesBesideItsFile) {
  dir_.Write("RUSSIAN.lng", "[Messages]\n");
  dir_.Write("RUSSIAN.htm", "<html></html>");
  dir_.Write("German.lng", "[Messages]\n");
  dir_.Write("German.htm", "<html></html>");
  dir_.Write("ENGLISH.lng", "[Messages]\n");
  dir_.Write("ORPHAN.htm", "<html></html>");  // no language file: no language's page
  dir_.Write("FOLDER.lng", "[Messages]\n");
  std::filesystem::create_directory(dir_.path() + "FOLDER.htm");  // a folder is no page
  struct Case {
    const char* language;
    std::string page;
  };
  const std::string shared = dir_.path() + "Help.htm";
  for (const Case& c :
       {Case{"RUSSIAN", dir_.path() + "RUSSIAN.htm"}, Case{"GERMAN", dir_.path() + "German.htm"},
        Case{"ENGLISH", shared}, Case{"ORPHAN", shared}, Case{"FOLDER", shared}, Case{"", shared},
        Case{"../RUSSIAN", shared}}) {
    EXPECT_EQ(HelpPagePath(dir_.path(), c.language, "Help.htm"), c.page) << c.language;
  }
}

}  // namespace
}  // namespace quarvex
