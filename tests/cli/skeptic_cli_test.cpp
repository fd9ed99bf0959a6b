// The skeptic's options of the command line: --sweep, --baseline and --batch.

#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/cli_app.h"
#include "language/message_table.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

class SkepticCliTest : public ::testing::Test {
 protected:
  SkepticCliTest() { dir_.Write("1.abc", testing::EnglishAlphabetFile()); }

  int Run(std::vector<std::string> args, const CliHooks& hooks = {}) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(), {"--dir", dir_.path(), "--alphabet", "1"});
    return RunCli(args, out_, err_, hooks);
  }

  std::vector<std::string> OutLines() const {
    std::vector<std::string> lines;
    std::istringstream in(out_.str());
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  testing::TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(SkepticCliTest, SweepCountsEveryTotalWithoutAPage) {
  ASSERT_EQ(Run({"--depth", "quick", "--sweep", "600..700", "--json", "WORD"}), kExitFound);
  const auto report = nlohmann::json::parse(out_.str());
  EXPECT_EQ(report["matches"], 1492);
  EXPECT_EQ(report["variants"], 3884584);
  EXPECT_EQ(report["sweep"]["from"], 600);
  EXPECT_EQ(report["sweep"]["to"], 700);
  const auto counts = report["sweep"]["counts"].get<std::vector<std::int64_t>>();
  ASSERT_EQ(counts.size(), 101u);
  EXPECT_EQ(counts[66], 1492);
  std::int64_t larger = 0;
  for (const std::int64_t count : counts) larger += count > 1492 ? 1 : 0;
  EXPECT_EQ(report["rank"], 1 + larger);
  EXPECT_TRUE(report["page"].is_null());
  EXPECT_TRUE(dir_.Read("result.html").empty());

  // With --output the page is written as well, and the figures stay the same.
  ASSERT_EQ(Run({"--depth", "quick", "--sweep", "600..700", "--json", "--output",
                 dir_.path() + "page.html", "WORD"}),
            kExitFound);
  const auto with_page = nlohmann::json::parse(out_.str());
  EXPECT_EQ(with_page["sweep"], report["sweep"]);
  EXPECT_EQ(with_page["matches"], 1492);
  EXPECT_NE(dir_.Read("page.html").find("Found <b>1492</b>"), std::string::npos);

  // Without 666 in the range there is no rank.
  ASSERT_EQ(Run({"--depth", "quick", "--sweep", "-5..5", "--json", "WORD"}), kExitFound);
  EXPECT_FALSE(nlohmann::json::parse(out_.str()).contains("rank"));

  // Totals at the ends of the accepted span are reached by no variant.
  for (const char* range :
       {"-1000000000000000000..-999999999999999990", "999999999999999990..1000000000000000000"}) {
    ASSERT_EQ(Run({"--depth", "quick", "--sweep", range, "--json", "WORD"}), kExitFound) << range;
    EXPECT_EQ(nlohmann::json::parse(out_.str())["sweep"]["counts"],
              nlohmann::json(std::vector<int>(11, 0)))
        << range;
  }
}

TEST_F(SkepticCliTest, SweepTableAndBaselineSentence) {
  ASSERT_EQ(Run({"--depth", "quick", "--sweep", "1..999", "--baseline", "20", "WORD"}), kExitFound);
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 7u) << out_.str();
  EXPECT_EQ(lines[0].rfind("Found 1492 correspondence(-s):;  Time spent: ", 0), 0u);
  EXPECT_EQ(lines[1], "Totals 1..999");
  EXPECT_EQ(lines[2], "  666             1492 variants");
  EXPECT_EQ(lines[3].rfind("  median count    ", 0), 0u);
  EXPECT_EQ(lines[4].rfind("  most reached    ", 0), 0u);
  EXPECT_EQ(lines[5].rfind("  rank of 666     ", 0), 0u);
  EXPECT_NE(lines[5].find(" of 999"), std::string::npos);
  EXPECT_NE(lines[6].find(" of 20 random phrases of the same shape reach 666 at least as often."),
            std::string::npos)
      << lines[6];

  dir_.Write("RUSSIAN.lng", "[Messages]\nmBaselineSentence=%1 из %2 случайных фраз\n");
  ASSERT_EQ(Run({"--depth", "quick", "--language", "russian", "--baseline", "20", "WORD"}),
            kExitFound);
  EXPECT_NE(out_.str().find(" из 20 случайных фраз\n"), std::string::npos) << out_.str();
}

TEST_F(SkepticCliTest, BaselineIsRepeatableWithItsSeed) {
  const auto baseline = [&](std::vector<std::string> extra) {
    std::vector<std::string> args = {"--depth", "quick", "--baseline", "30", "--json"};
    args.insert(args.end(), extra.begin(), extra.end());
    args.push_back("Fig leaf");
    EXPECT_EQ(Run(args), kExitFound);
    return nlohmann::json::parse(out_.str())["baseline"];
  };
  const auto first = baseline({});
  EXPECT_EQ(first["phrases"], 30);
  EXPECT_EQ(first["seed"], 1);
  EXPECT_LE(first["min"], first["median"]);
  EXPECT_LE(first["median"], first["p90"]);
  EXPECT_LE(first["p90"], first["max"]);
  EXPECT_EQ(baseline({"--seed", "1"}), first);
  EXPECT_NE(baseline({"--seed", "2"}), first);
}

TEST_F(SkepticCliTest, RefusedRangesAndSizes) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    const char* error;
  };
  const Case cases[] = {
      {"reversed range", {"--sweep", "10..1", "WORD"}, "--sweep"},
      {"too wide", {"--sweep", "0..100000", "WORD"}, "at most 100000 totals"},
      {"totals past the limit",
       {"--sweep", "9223372036854775800..9223372036854775807", "WORD"},
       "each between -1000000000000000000 and 1000000000000000000"},
      {"not a range", {"--sweep", "666", "WORD"}, "--sweep"},
      {"no random phrase", {"--baseline", "0", "WORD"}, "--baseline"},
      {"too many", {"--baseline", "100001", "WORD"}, "--baseline"},
      {"a phrase and a list", {"--batch", "-", "WORD"}, "not both"},
      {"no list", {"--batch", dir_.path() + "missing.txt"}, "cannot read the list"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), kExitRefused) << c.label;
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << c.label << ": " << err_.str();
    EXPECT_TRUE(dir_.Read("result.html").empty()) << c.label;
  }
}

TEST_F(SkepticCliTest, BatchWritesCsvInInputOrder) {
  const std::string list = dir_.Write(
      "list.txt", "\xEF\xBB\xBFWORD\r\nx\r\n\r\nsay \"hi\", you\r\nFig leaf\r\nline\nbreak");
  ASSERT_EQ(Run({"--depth", "quick", "--batch", list}), kExitRefused);
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 7u) << out_.str();
  EXPECT_EQ(lines[0], "phrase,alphabet,depth,outcome,variants,matches,best,good,rest");
  EXPECT_EQ(lines[1], "WORD,1,quick,found,3884584,1492,265,1227,0");
  EXPECT_EQ(lines[2], "x,1,quick,refused,,,,,");
  EXPECT_EQ(lines[3].rfind("\"say \"\"hi\"\", you\",1,quick,", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("Fig leaf,1,quick,found,", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5].rfind("line,", 0), 0u);
  EXPECT_EQ(lines[6].rfind("break,", 0), 0u);
  EXPECT_NE(err_.str().find("row 2: " + MessageTable{}.mTooShort), std::string::npos);
  EXPECT_TRUE(dir_.Read("result.html").empty()) << "a list writes no page";

  // Every row counted: exit 0.
  EXPECT_EQ(Run({"--depth", "quick", "--batch", dir_.Write("ok.txt", "WORD\n")}), kExitFound);
}

TEST_F(SkepticCliTest, BatchFromStandardInputAsJsonLinesWithSweepAndBaseline) {
  std::istringstream in("WORD\n\nA\ndog\n");
  CliHooks hooks;
  hooks.input = &in;
  ASSERT_EQ(
      Run({"--depth", "quick", "--json", "--sweep", "660..670", "--baseline", "3", "--batch", "-"},
          hooks),
      kExitRefused);
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 3u) << out_.str();
  const auto word = nlohmann::json::parse(lines[0]);
  EXPECT_EQ(word["phrase"], "WORD");
  EXPECT_EQ(word["outcome"], "found");
  EXPECT_EQ(word["matches"], 1492);
  EXPECT_EQ(word["sweep"]["counts"][6], 1492);
  EXPECT_EQ(word["rank"].is_number_integer(), true);
  EXPECT_EQ(word["baseline"]["phrases"], 3);
  const auto refused = nlohmann::json::parse(lines[1]);
  EXPECT_EQ(refused["outcome"], "refused");
  EXPECT_EQ(refused["message"], MessageTable{}.mTooShort);
  EXPECT_FALSE(refused.contains("matches"));
  EXPECT_EQ(nlohmann::json::parse(lines[2])["phrase"], "dog");
}

TEST_F(SkepticCliTest, BatchRowsNameTheAlphabetTheirCountChose) {
  dir_.Write("2.abc",
             "[General]\nbig_abc=АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n"
             "small_abc=абвгдеёжзийклмнопрстуфхцчшщъыьэюя\n");
  const std::string list = dir_.Write("mixed.txt", "Fig leaf\nФиговый листок\nx\nЛист\n");
  // The alphabet a single count chooses for the phrase, as its JSON names it.
  const auto chosen = [&](const std::string& phrase) {
    out_.str("");
    RunCli({"--dir", dir_.path(), "--depth", "quick", "--json", phrase}, out_, err_);
    return nlohmann::json::parse(out_.str())["alphabet"];
  };
  ASSERT_EQ(chosen("Fig leaf"), 1);
  ASSERT_EQ(chosen("Фиговый листок"), 2);
  ASSERT_EQ(chosen("Лист"), 2);

  // --alphabet auto, and no --alphabet with no alphabet named after the language.
  for (const std::vector<std::string>& ask :
       {std::vector<std::string>{"--alphabet", "auto"}, std::vector<std::string>{}}) {
    const auto batch = [&](bool json) {
      out_.str("");
      std::vector<std::string> args = {"--dir", dir_.path(), "--depth", "quick", "--batch", list};
      args.insert(args.end(), ask.begin(), ask.end());
      if (json) args.push_back("--json");
      EXPECT_EQ(RunCli(args, out_, err_), kExitRefused);
      return OutLines();
    };
    const std::vector<std::string> csv = batch(false);
    ASSERT_EQ(csv.size(), 5u) << out_.str();
    EXPECT_EQ(csv[1].rfind("Fig leaf,1,quick,found,", 0), 0u) << csv[1];
    EXPECT_EQ(csv[2].rfind("Фиговый листок,2,quick,found,", 0), 0u) << csv[2];
    EXPECT_EQ(csv[3], "x,,quick,refused,,,,,") << "a refused phrase leaves the choice unmade";
    EXPECT_EQ(csv[4].rfind("Лист,2,quick,", 0), 0u) << csv[4];

    const std::vector<std::string> rows = batch(true);
    ASSERT_EQ(rows.size(), 4u) << out_.str();
    EXPECT_EQ(nlohmann::json::parse(rows[0])["alphabet"], chosen("Fig leaf"));
    EXPECT_EQ(nlohmann::json::parse(rows[1])["alphabet"], chosen("Фиговый листок"));
    EXPECT_TRUE(nlohmann::json::parse(rows[2])["alphabet"].is_null());
    EXPECT_EQ(nlohmann::json::parse(rows[3])["alphabet"], chosen("Лист"));
  }
}

TEST_F(SkepticCliTest, CtrlCStopsTheBatch) {
  // Enough rows that the counting threads cannot finish them all while the row that
  // raises the stop is printed, even on a busy machine.
  std::string list;
  for (int i = 0; i < 400; ++i) list += "WORD\n";
  std::istringstream in(list);
  CliHooks hooks;
  hooks.input = &in;
  hooks.on_row = [](int row) {
    if (row == 1) std::raise(SIGINT);
  };
  EXPECT_EQ(Run({"--depth", "normal", "--batch", "-"}, hooks), kExitStopped);
  const std::vector<std::string> lines = OutLines();
  EXPECT_GE(lines.size(), 2u);
  EXPECT_LT(lines.size(), 401u) << "the rows after the stop are not counted";
}

}  // namespace
}  // namespace quarvex
