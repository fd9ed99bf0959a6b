// SPDX-License-Identifier: GPL-3.0-or-later
// The run's context: the folder's alphabets, word lists and cipher tables read through the
// seam it is handed, each once, and the count timed by the seam's clock.

#include "core/program_folder.h"

#include <gtest/gtest.h>

#include "core/count_run.h"
#include "support/fake_folder_env.h"
#include "support/recording_host.h"
#include "support/search_comparison.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// No such folder on disk: whatever is read comes from the fake.
const std::string kFolder = "/quarvex-fake-folder/";

class ProgramFolderTest : public ::testing::Test {
 protected:
  ProgramFolderTest() {
    env_.files[kFolder + "1.abc"] =
        "[General]\nbig_abc=ABC\nsmall_abc=abc\nwords=abc.txt\n[ENGLISH]\nlanguage=Letters\n";
    env_.files[kFolder + "words/abc.txt"] = "cab\nab\nba\nbad\n";
    env_.files[kFolder + "2.abc"] = "[General]\nbig_abc=XYZ\nwords=../secret.txt\n";
    env_.files[kFolder + "3.abc"] = "[General]\nbig_abc=QRS\n";
    env_.files[kFolder + "5.abc"] = "[General]\nbig_abc=JKL\n";  // after the gap: not listed
  }

  testing::FakeFolderEnv env_;
};

TEST_F(ProgramFolderTest, AlphabetsAndListsComeFromTheSeamEachReadOnce) {
  ProgramFolder folder(kFolder, env_);
  ASSERT_EQ(folder.Alphabets().size(), 3u) << "1.abc to 3.abc; 5.abc lies after the gap";
  EXPECT_EQ(folder.Alphabets()[0].upper, "ABC");
  EXPECT_EQ(folder.Alphabets()[0].lower, "abc");
  EXPECT_EQ(folder.Alphabets()[2].upper, "QRS");
  EXPECT_EQ(folder.AlphabetNames("ENGLISH"), std::vector<std::string>{"Letters"});

  struct Case {
    const char* label;
    int index;
    std::string file;  // where the list lives, as every front end is told
    WordsLeftOut left_out;
    std::string name;
  };
  const Case cases[] = {
      {"a list in the words folder", 0, "words/abc.txt", WordsLeftOut::kNone, "abc.txt"},
      {"a name that leaves the folder", 1, "", WordsLeftOut::kUnreadable, "../secret.txt"},
      {"no list named", 2, "", WordsLeftOut::kNoList, ""},
  };
  const LetterTables tables = testing::AlphabetTables("ABC", "abc");
  for (const Case& c : cases) {
    EXPECT_EQ(folder.WordListFile(c.index), c.file) << c.label;
    for (int pass = 0; pass < 2; ++pass) {
      const WordLists::Found found = folder.Words().For(c.index, tables);
      EXPECT_EQ(found.left_out, c.left_out) << c.label;
      EXPECT_EQ(found.name, c.name) << c.label;
    }
  }
  const WordLists::Found found = folder.Words().For(0, tables);
  ASSERT_NE(found.list, nullptr);
  EXPECT_EQ(found.list->OfLength(2), (std::vector<ShortString>{"ab", "ba"}));
  EXPECT_EQ(found.list->OfLength(3), std::vector<ShortString>{"cab"})
      << "bad has a letter ABC lacks";

  EXPECT_EQ(&folder.Words(), &folder.Words());
  EXPECT_EQ(env_.ReadsOf(kFolder + "1.abc"), 1);
  EXPECT_EQ(env_.ReadsOf(kFolder + "words/abc.txt"), 1);
  EXPECT_EQ(env_.ReadsOf(kFolder + "secret.txt"), 0);
  EXPECT_EQ(env_.ReadsOf(kFolder + "5.abc"), 0);
}

TEST_F(ProgramFolderTest, ACountReadsItsAlphabetFromTheFolderAndItsTimeFromTheSeamsClock) {
  env_.files[kFolder + "1.abc"] = testing::EnglishAlphabetFile();
  env_.clock_step = 250;
  ProgramFolder folder(kFolder, env_);
  const MessageTable messages;
  testing::RecordingHost host(SearchDepth::kQuick);
  for (const int alphabet : {0, kChooseAlphabet}) {
    const CountReport report =
        RunCount({&folder, "WORD", alphabet, &messages, nullptr, SearchEngine::kFast}, host);
    ASSERT_EQ(report.stage, CountStage::kCounted) << alphabet;
    EXPECT_EQ(report.alphabet_index, 0) << alphabet;
    EXPECT_EQ(report.alphabet_path, kFolder + "1.abc") << alphabet;
    EXPECT_GT(report.counts.VariantCount, 0) << alphabet;
    // Two readings of the clock, one before the count and one after it.
    EXPECT_EQ(report.milliseconds, 250) << alphabet;
  }
  EXPECT_EQ(env_.ReadsOf(kFolder + "1.abc"), 1) << "read when the folder was opened, not per count";

  // An entry beyond the files the folder holds is looked for at each count, through the seam.
  const CountReport missing =
      RunCount({&folder, "WORD", 6, &messages, nullptr, SearchEngine::kFast}, host);
  EXPECT_EQ(missing.stage, CountStage::kNoAlphabet);
  EXPECT_EQ(env_.ReadsOf(kFolder + "7.abc"), 1);
}

TEST_F(ProgramFolderTest, ClassicCiphersComeFromTheFoldersTablesAndAreKept) {
  env_.files[kFolder + "ciphers/a.json"] = "{";  // not a table: passed over
  env_.files[kFolder + "ciphers/b.json"] =
      R"({"script": "Test", "block": ["0041", "007A"], "ciphers": [)"
      R"({"name": "simple", "message": "mNoSuchText", "values": {"A": 1, "B": 2, "C": 3}}]})";
  env_.files[kFolder + "ciphers/notes.txt"] = "not a table";
  ProgramFolder folder(kFolder, env_);
  const MessageTable messages;
  ClassicCiphers& ciphers = folder.Ciphers(0);
  EXPECT_EQ(&folder.Ciphers(0), &ciphers) << "kept for later phrases";
  for (const auto& [phrase, value] : {std::pair{"cab", 6}, {"Ba", 3}, {"xyz", 0}}) {
    const ClassicFigures figures = ciphers.Figures(phrase, messages);
    ASSERT_EQ(figures.ciphers.size(), 1u) << phrase;
    EXPECT_EQ(figures.ciphers[0].name, "simple") << phrase;
    EXPECT_EQ(figures.ciphers[0].title, "simple") << "a message the table lacks falls back";
    EXPECT_EQ(figures.ciphers[0].reading.value, value) << phrase;
    EXPECT_EQ(figures.list, "abc.txt") << phrase;
    EXPECT_EQ(figures.words_left_out, WordsLeftOut::kNone) << phrase;
  }
  EXPECT_EQ(env_.ReadsOf(kFolder + "ciphers/b.json"), 1);
  EXPECT_EQ(env_.ReadsOf(kFolder + "ciphers/notes.txt"), 0);
  EXPECT_EQ(env_.ReadsOf(kFolder + "words/abc.txt"), 1);
  // 3.abc (QRS, in the same block) names no list: its words are left out.
  EXPECT_EQ(folder.Ciphers(2).Figures("SQ", messages).words_left_out, WordsLeftOut::kNoList);
  EXPECT_EQ(env_.ReadsOf(kFolder + "ciphers/b.json"), 1) << "the tables are read once per folder";
}

}  // namespace
}  // namespace quarvex
