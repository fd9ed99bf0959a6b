// SPDX-License-Identifier: GPL-3.0-or-later
// --classic: the phrase under the classic ciphers of its script, as text and as JSON.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "cli/exit_status.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// Gives each test its own temporary folder with two English alphabets, a word list and the shipped
// Latin ciphers. Run calls the command line in-process, and the tests read its text from out_ and
// err_ afterwards.
class ClassicCliTest : public ::testing::Test {
 protected:
  ClassicCliTest() {
    // 1.abc names a small list; 2.abc, the same letters, names none.
    dir_.Write("1.abc",
               "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
               "small_abc=abcdefghijklmnopqrstuvwxyz\nwords=mini.txt\n");
    dir_.Write("2.abc", testing::EnglishAlphabetFile());
    std::filesystem::create_directory(dir_.path() + "words");
    // copy_file does not create folders, so ciphers/ has to exist before the copy below.
    std::filesystem::create_directory(dir_.path() + "ciphers");
    // English ordinal 111 each but USA, so 666 under the ordinal times six.
    dir_.Write("words/mini.txt",
               "Computer\ncomputer\naltogether\nHogwarts\nkissinger\namethyst\nUSA\n");
    std::filesystem::copy_file(std::string(QUARVEX_SOURCE_DATA_DIR) + "/ciphers/latin.json",
                               dir_.path() + "ciphers/latin.json");
  }

  // Both streams are emptied first, so after a call they hold that run's output alone. The fixed
  // options go in front of the test's own.
  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(),
                {"--dir", dir_.path(), "--depth", "quick", "--output", dir_.path() + "page.html"});
    return RunCli(args, out_, err_);
  }

  testing::TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// computer is 3+15+13+16+21+20+5+18 = 111 under the ordinal. Of the seven listed words, Computer
// and computer are the phrase and USA gives 41, which leaves the four expected.
TEST_F(ClassicCliTest, JsonHoldsEveryCipherWithLettersAndWords) {
  ASSERT_EQ(Run({"--alphabet", "1", "--classic", "--json", "computer"}), kExitFound) << err_.str();
  const auto report = nlohmann::json::parse(out_.str());
  ASSERT_EQ(report["classic"].size(), 5u);
  const auto& ordinal = report["classic"][0];
  EXPECT_EQ(ordinal["name"], "english_ordinal");
  EXPECT_EQ(ordinal["value"], 111);
  ASSERT_EQ(ordinal["letters"].size(), 8u);
  // A braced list of name and value pairs becomes a JSON object, so this compares the whole entry,
  // not two separate fields.
  EXPECT_EQ(ordinal["letters"][0], (nlohmann::json{{"letter", "C"}, {"value", 3}}));
  // Computer is the phrase itself.
  EXPECT_EQ(ordinal["words_with_value"], 4);
  // Arrays compare in order, so the sequence is checked too. It is not the file's order, where
  // altogether comes first.
  EXPECT_EQ(ordinal["examples"],
            (nlohmann::json{"amethyst", "kissinger", "altogether", "Hogwarts"}));
  const auto& sixfold = report["classic"][3];
  EXPECT_EQ(sixfold["name"], "sixfold");
  // Six times the ordinal value: 6 * 111 = 666.
  EXPECT_EQ(sixfold["value"], 666);
  EXPECT_EQ(report["classic"][4]["name"], "roman");
  EXPECT_EQ(report["classic"][4]["value"], 100 + 1000 + 5);  // C, M, and U as V
  // The count's own keys are unchanged.
  EXPECT_EQ(report["outcome"], "found");
}

TEST_F(ClassicCliTest, TextShowsTheBreakdownTheMarkAndTheWords) {
  // Replaces the fixture's list with one where nothing but the phrase gives 41: computer is 111,
  // yb 25+2 = 27 and zebra 26+5+2+18+1 = 52.
  dir_.Write("words/mini.txt", "computer\nUSA\nyb\nzebra\n");
  ASSERT_EQ(Run({"--alphabet", "1", "--classic", "USA"}), kExitFound) << err_.str();
  const std::string text = out_.str();
  EXPECT_NE(text.find("Classic ciphers (outside the family of counting variants):\n"
                      "  English ordinal: U 21 + S 19 + A 1 = 41\n"
                      "    No word of mini.txt gives 41 under this cipher.\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("  Roman numerals: U 5 + S 0 + A 0 = 5\n"
                      "    Letters without a value in this cipher count 0.\n"),
            std::string::npos)
      << text;
  // Each letter shows its value already multiplied, as in C 3*6 = 18, and the check mark follows
  // because the sum is 666.
  ASSERT_EQ(Run({"--alphabet", "1", "--classic", "computer"}), kExitFound);
  EXPECT_NE(out_.str().find("  English ordinal \u00d76: C 18 + O 90 + M 78 + P 96 + U 126 + T "
                            "120 + E 30 + R 108 = 666  \u2713 666\n"),
            std::string::npos)
      << out_.str();
}

// How many words give the phrase's value, then the value: 4 words of the list (the phrase
// itself left out) give 111 under the ordinal, each worked out by hand.
TEST_F(ClassicCliTest, TextNamesHowManyWordsGiveTheValue) {
  // This is the constructor's list again, since each test runs on a new fixture.
  ASSERT_EQ(Run({"--alphabet", "1", "--classic", "computer"}), kExitFound) << err_.str();
  EXPECT_NE(out_.str().find("  English ordinal: C 3 + O 15 + M 13 + P 16 + U 21 + T 20 + E 5 + R "
                            "18 = 111\n"
                            "    4 words of mini.txt give 111 under this cipher, for instance: "
                            "amethyst, kissinger, altogether, Hogwarts.\n"),
            std::string::npos)
      << out_.str();
}

TEST_F(ClassicCliTest, AnAlphabetWithoutAListSaysSoAndNullsTheCount) {
  // Null tells "no list to search" apart from 0, which would mean that a list was searched without
  // a hit.
  ASSERT_EQ(Run({"--alphabet", "2", "--classic", "--json", "computer"}), kExitFound);
  const auto report = nlohmann::json::parse(out_.str());
  EXPECT_TRUE(report["classic"][0]["words_with_value"].is_null());
  EXPECT_TRUE(report["classic"][0]["examples"].empty());
  ASSERT_EQ(Run({"--alphabet", "2", "--classic", "computer"}), kExitFound);
  EXPECT_NE(out_.str().find("  This alphabet names no word list, so the words with the same "
                            "value are left out.\n"),
            std::string::npos);
}

// The list file exists and is readable, so the refusal comes from combining the two options.
TEST_F(ClassicCliTest, ABatchListIsRefused) {
  dir_.Write("list.txt", "computer\n");
  EXPECT_EQ(Run({"--classic", "--batch", dir_.path() + "list.txt"}), kExitRefused);
  EXPECT_NE(err_.str().find("--classic reads one PHRASE"), std::string::npos) << err_.str();
  EXPECT_TRUE(out_.str().empty());
}

// Both output forms are checked, because the JSON key and the text heading could each leak in on
// their own.
TEST_F(ClassicCliTest, WithoutTheOptionTheOutputIsAsBefore) {
  ASSERT_EQ(Run({"--alphabet", "1", "--json", "computer"}), kExitFound);
  EXPECT_FALSE(nlohmann::json::parse(out_.str()).contains("classic"));
  ASSERT_EQ(Run({"--alphabet", "1", "computer"}), kExitFound);
  EXPECT_EQ(out_.str().find("Classic ciphers"), std::string::npos);
}

}  // namespace
}  // namespace quarvex
