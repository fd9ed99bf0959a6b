// SPDX-License-Identifier: GPL-3.0-or-later
// --other-words: the sentence, the JSON and the page's lines of the other words under the
// phrase's own counting variants.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "cli/cli_app.h"
#include "cli/exit_status.h"
#include "core/verdict.h"
#include "language/message_format.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// Four-letter words, names and an abbreviation among them.
constexpr const char* kFourLetterWords =
    "word\nlove\nbird\nfish\nHELL\nlamb\nmoon\nstar\nking\nRome\nnero\nfire\nwind\nrain\nsnow\n"
    "leaf\nhope\nfear\ncity\nlord\nzero\nmark\nJohn\nWord\nowl\ncat\n";

class OtherWordsCliTest : public ::testing::Test {
 protected:
  OtherWordsCliTest() {
    dir_.Write("1.abc",
               "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
               "small_abc=abcdefghijklmnopqrstuvwxyz\nwords=four.txt\n");
    std::filesystem::create_directories(dir_.path() + "words");
    dir_.Write("words/four.txt", kFourLetterWords);
  }

  int Run(std::vector<std::string> args) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(), {"--dir", dir_.path(), "--alphabet", "1", "--depth", "quick"});
    return RunCli(args, out_, err_);
  }

  testing::TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

// The JSON holds one count per counting variant of the page, and the text says the same
// figures in the sentence and the best variant's line.
TEST_F(OtherWordsCliTest, JsonAndTextAgreeOnTheCounts) {
  ASSERT_EQ(Run({"--json", "--other-words", "WORD"}), kExitFound) << err_.str();
  const auto report = nlohmann::json::parse(out_.str());
  const auto other = report["other_words"];
  EXPECT_EQ(other["list"], "four.txt");
  EXPECT_EQ(other["shape"], nlohmann::json::array({4}));
  // 23 four-letter words, WORD itself left out whether written word or Word.
  EXPECT_EQ(other["candidates"], 22);
  EXPECT_EQ(other["exact"], true);
  const auto counts = other["counts"].get<std::vector<std::int64_t>>();
  ASSERT_EQ(counts.size(), report["matches"].get<std::size_t>());
  const auto most = std::max_element(counts.begin(), counts.end());
  ASSERT_GT(*most, 0);
  EXPECT_EQ(other["best"]["variant"], most - counts.begin() + 1);
  EXPECT_EQ(other["best"]["count"], *most);
  const auto examples = other["best"]["examples"].get<std::vector<std::string>>();
  EXPECT_EQ(examples.size(), std::min<std::int64_t>(5, *most));
  const std::int64_t reaching = other["reaching"];
  EXPECT_GE(reaching, *most);
  EXPECT_LE(reaching, 22);

  ASSERT_EQ(Run({"--other-words", "WORD"}), kExitFound);
  std::string joined;
  for (const std::string& e : examples) joined += (joined.empty() ? "" : ", ") + e;
  const std::string text = out_.str();
  EXPECT_NE(text.find("The " + GroupDigits(report["matches"], ",") +
                      " counting variants that give WORD 666 give it to " +
                      std::to_string(reaching) + " of the 22 words of its length in four.txt " +
                      "as well.\nCounting variant #" + GroupDigits(other["best"]["variant"], ",") +
                      " gives it to the most: " + std::to_string(*most) + ", for instance " +
                      joined + ".\n"),
            std::string::npos)
      << text;
}

// The page with the option is the page without it plus one line after each section's
// letter table, naming that variant's examples.
TEST_F(OtherWordsCliTest, ThePageGainsExactlyOneLinePerSection) {
  ASSERT_EQ(Run({"WORD"}), kExitFound);
  const std::string plain = dir_.Read("result.html");
  ASSERT_EQ(Run({"--other-words", "--json", "WORD"}), kExitFound);
  const std::string with_lines = dir_.Read("result.html");
  const auto report = nlohmann::json::parse(out_.str());
  const std::regex line("<center><font color=green>([^<]*)</font></center><br>");
  std::vector<std::string> lines;
  for (auto it = std::sregex_iterator(with_lines.begin(), with_lines.end(), line);
       it != std::sregex_iterator(); ++it) {
    lines.push_back((*it)[1]);
  }
  EXPECT_EQ(std::regex_replace(with_lines, line, ""), plain);
  ASSERT_EQ(lines.size(), report["matches"].get<std::size_t>());
  const auto counts = report["other_words"]["counts"].get<std::vector<std::int64_t>>();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const bool none = lines[i].starts_with("No other word of four.txt");
    EXPECT_EQ(none, counts[i] == 0) << lines[i];
    if (counts[i] > 5) {
      EXPECT_NE(lines[i].find(" and " + std::to_string(counts[i] - 5) + " more of four.txt"),
                std::string::npos)
          << lines[i];
    }
  }
  // The best variant's line starts with its examples.
  const std::size_t best = report["other_words"]["best"]["variant"].get<std::size_t>() - 1;
  std::string joined;
  for (const std::string& e : report["other_words"]["best"]["examples"]) {
    joined += (joined.empty() ? "" : ", ") + e;
  }
  EXPECT_TRUE(lines[best].starts_with("Also 666 under this counting variant: " + joined))
      << lines[best];
  // Without the option nothing of the other words shows.
  ASSERT_EQ(Run({"--json", "WORD"}), kExitFound);
  EXPECT_FALSE(nlohmann::json::parse(out_.str()).contains("other_words"));
}

// A list of the user's own, a phrase of two words, and lists that cannot serve.
TEST_F(OtherWordsCliTest, OwnListsAndTheirFaults) {
  // "--other-words PHRASE" takes the word for the phrase, as --words does.
  ASSERT_EQ(Run({"--json", "--other-words", "ox leaf"}), kExitFound) << err_.str();
  const auto left_out = nlohmann::json::parse(out_.str())["other_words"];
  EXPECT_EQ(left_out["left_out"], "no_word_of_length");
  EXPECT_EQ(left_out["message"],
            "The word list four.txt has no word of 2 letters, so real words are left out.");
  const std::string own = dir_.Write("own.txt", "fig\ncat\nowl\nleaf\nlamb\nwolf\n");
  ASSERT_EQ(Run({"--json", "--other-words=" + own, "Fig leaf"}), kExitFound) << err_.str();
  const auto other = nlohmann::json::parse(out_.str())["other_words"];
  EXPECT_EQ(other["list"], own);
  EXPECT_EQ(other["shape"], nlohmann::json::array({3, 4}));
  EXPECT_EQ(other["candidates"], 3 * 3 - 1);
  EXPECT_FALSE(other.contains("reaching"));

  // A line of 10 MB among the words is left out like any line that is no word.
  const std::string long_line =
      dir_.Write("long.txt", "cat\n" + std::string(10 << 20, 'a') + "\nowl\n");
  ASSERT_EQ(Run({"--json", "--other-words", long_line, "dog"}), kExitFound) << err_.str();
  EXPECT_EQ(nlohmann::json::parse(out_.str())["other_words"]["candidates"], 2);

  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string error;
  };
  const Case cases[] = {
      {"no such list",
       {"--other-words", dir_.path() + "missing.txt", "WORD"},
       "cannot read the word list " + dir_.path() + "missing.txt"},
      {"a folder", {"--other-words", dir_.path(), "WORD"}, "cannot read the word list"},
      {"not UTF-8",
       {"--other-words", dir_.Write("1251.txt", "cat\n\xEB\xE8\xF1\xF2\n"), "WORD"},
       "1251.txt is not UTF-8 text: line 2"},
      {"a list of a batch", {"--other-words", "--batch", own}, "--other-words reads one PHRASE"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(dir_.path() + "result.html");
    EXPECT_EQ(Run(c.args), kExitRefused) << c.label;
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << c.label << ": " << err_.str();
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "result.html")) << c.label;
  }
}

}  // namespace
}  // namespace quarvex
