// SPDX-License-Identifier: GPL-3.0-or-later
// The skeptic's options of the command line: --sweep, --baseline and --batch.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <nlohmann/json.hpp>
#include <numeric>
#include <sstream>
#include <streambuf>

#include "cli/cli_app.h"
#include "core/baseline.h"
#include "core/silent_host.h"
#include "core/verdict.h"
#include "language/message_format.h"
#include "language/message_table.h"
#include "support/event_flag.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// The fields of one CSV line: a comma inside quotes belongs to its field, "" is a quote.
std::vector<std::string> CsvFields(const std::string& line) {
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (quoted && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      fields.back() += '"';
      ++i;
    } else if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

// An output whose bytes others see only once it is flushed, as a program reading a pipe
// sees them. Published may be read on any thread.
class PublishedOnFlush final : public std::streambuf {
 public:
  std::string Published() {
    std::lock_guard lock(mutex_);
    return published_;
  }

 protected:
  int_type overflow(int_type c) override {
    if (!traits_type::eq_int_type(c, traits_type::eof())) pending_ += traits_type::to_char_type(c);
    return traits_type::not_eof(c);
  }
  std::streamsize xsputn(const char* bytes, std::streamsize n) override {
    pending_.append(bytes, static_cast<std::size_t>(n));
    return n;
  }
  int sync() override {
    std::lock_guard lock(mutex_);
    published_ += pending_;
    pending_.clear();
    return 0;
  }

 private:
  std::mutex mutex_;
  std::string pending_;
  std::string published_;
};

// "(low–high %)": the 95% interval of `reached` of `of` as the verdict states it (its values
// are checked against published ones in the verdict's own test).
std::string IntervalText(std::int64_t reached, std::int64_t of) {
  const ShareInterval interval = WilsonInterval(reached, of);
  return "(" + PercentTenths(interval.low, ".") + "\u2013" + PercentTenths(interval.high, ".") +
         " %)";
}

// WORD over the English letters at the quick depth: its CSV row, and the steps of its
// count (five string variants of 512 steps each).
constexpr const char* kWordRow = "WORD,1,quick,found,3884584,1492,265,1227,0";
constexpr int kWordQuickSteps = 5 * 512;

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
  const std::string no_page =
      "quarvex-cli: no page was written: with --sweep the page is written only when --output "
      "FILE is given\n";
  EXPECT_EQ(err_.str(), no_page);
  ASSERT_EQ(Run({"--depth", "quick", "--sweep", "600..700", "WORD"}), kExitFound);
  EXPECT_EQ(err_.str(), no_page) << "as text too";
  EXPECT_EQ(out_.str().find("result.html"), std::string::npos) << out_.str();

  // With --output the page is written as well, and the figures stay the same.
  ASSERT_EQ(Run({"--depth", "quick", "--sweep", "600..700", "--json", "--output",
                 dir_.path() + "page.html", "WORD"}),
            kExitFound);
  const auto with_page = nlohmann::json::parse(out_.str());
  EXPECT_EQ(with_page["sweep"], report["sweep"]);
  EXPECT_EQ(with_page["matches"], 1492);
  EXPECT_EQ(err_.str(), "") << "the page was written";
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

// Every line of the table and the sentence against figures worked out here: the table's
// from the sweep's counts, the sentence's from single counts of the drawn phrases.
TEST_F(SkepticCliTest, SweepTableAndBaselineSentence) {
  ASSERT_EQ(Run({"--depth", "quick", "--sweep", "1..1000", "--json", "WORD"}), kExitFound);
  const auto counts =
      nlohmann::json::parse(out_.str())["sweep"]["counts"].get<std::vector<std::int64_t>>();
  ASSERT_EQ(counts.size(), 1000u);
  std::vector<std::int64_t> sorted = counts;
  std::sort(sorted.begin(), sorted.end());
  // The lower middle: with an even number of totals it is not the upper one.
  const std::int64_t median = sorted[(sorted.size() - 1) / 2];
  std::vector<std::int64_t> totals(counts.size());
  std::iota(totals.begin(), totals.end(), 1);
  // Most reached first; stable, so a tie keeps the smaller total first.
  std::stable_sort(totals.begin(), totals.end(),
                   [&](std::int64_t a, std::int64_t b) { return counts[a - 1] > counts[b - 1]; });
  std::string most_reached;
  for (std::size_t i = 0; i < 5; ++i) {
    most_reached += (i == 0 ? "" : ", ") + GroupDigits(totals[i], ",") + " (" +
                    GroupDigits(counts[totals[i] - 1], ",") + ")";
  }
  const std::int64_t rank =
      1 + std::count_if(counts.begin(), counts.end(), [&](std::int64_t c) { return c > 1492; });

  // The baseline's 20 phrases, each counted as a phrase of its own.
  LetterTables english;
  english.UpperAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  english.LowerAlphabet = "abcdefghijklmnopqrstuvwxyz";
  int at_least = 0;
  for (const ShortString& drawn : DrawBaselinePhrases(english, "WORD", 20, kDefaultBaselineSeed)) {
    Run({"--depth", "quick", "--sweep", "666..666", "--json", drawn});
    at_least += nlohmann::json::parse(out_.str())["matches"].get<std::int64_t>() >= 1492 ? 1 : 0;
  }
  EXPECT_GT(at_least, 0);
  EXPECT_LT(at_least, 20) << "at_least must tell the phrases apart";

  ASSERT_EQ(Run({"--depth", "quick", "--sweep", "1..1000", "--baseline", "20", "WORD"}),
            kExitFound);
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 8u) << out_.str();
  EXPECT_EQ(lines[0].rfind("Found 1492 correspondence(-s):;  Time spent: ", 0), 0u);
  EXPECT_EQ(lines[1], "Totals 1..1,000");
  EXPECT_EQ(lines[2], "  666             1,492 counting variants");
  EXPECT_EQ(lines[3], "  median count    " + GroupDigits(median, ","));
  EXPECT_EQ(lines[4], "  most reached    " + most_reached);
  EXPECT_EQ(lines[5], "  rank of 666     " + std::to_string(rank) + " of 1,000");
  EXPECT_EQ(lines[6], std::to_string(at_least) +
                          " of 20 random phrases of the same shape and the same repeated letters "
                          "reach 666 at least as often.");
  // The verdict last: 3 or more of 20 random phrases reach 666 at least as often (3 of 20
  // reach down to 5.2 %), so it is nothing special without drawing on.
  ASSERT_GE(at_least, 3);
  const auto fewer =
      std::count_if(counts.begin(), counts.end(), [](std::int64_t c) { return c < 1492; });
  EXPECT_EQ(lines[7],
            "Nothing special: 666 comes out in 1,492 of 3,884,584 counting variants, more "
            "often than " +
                std::to_string(100 * fewer / 1000) + "% of the totals from 1 to 1,000; " +
                std::to_string(at_least) + " of 20 random phrases " + IntervalText(at_least, 20) +
                " of the same shape reach 666 at least as often. A 95 % interval lies at 5 % or "
                "above.");

  ASSERT_EQ(Run({"--depth", "quick", "--baseline", "20", "--json", "WORD"}), kExitFound);
  EXPECT_EQ(nlohmann::json::parse(out_.str())["baseline"]["at_least"], at_least);

  dir_.Write("RUSSIAN.lng", "[Messages]\nmBaselineSentence=%1 из %2 случайных фраз\n");
  ASSERT_EQ(Run({"--depth", "quick", "--language", "russian", "--baseline", "20", "WORD"}),
            kExitFound);
  EXPECT_NE(out_.str().find("\n" + std::to_string(at_least) + " из 20 случайных фраз\n"),
            std::string::npos)
      << out_.str();
}

// Ctrl+C during the sweep: the count's figures stand and the sweep, cut short, is not
// shown.
TEST_F(SkepticCliTest, CtrlCDuringTheSweepShowsNoSweep) {
  for (const bool json : {true, false}) {
    SCOPED_TRACE(json ? "json" : "text");
    int steps = 0;
    CliHooks hooks;
    hooks.on_step = [&steps](int) {
      if (++steps == kWordQuickSteps + 100) std::raise(SIGINT);
    };
    std::vector<std::string> args = {"--depth", "quick", "--sweep", "1..999", "WORD"};
    if (json) args.insert(args.begin(), "--json");
    EXPECT_EQ(Run(args, hooks), kExitStopped);
    EXPECT_GE(steps, kWordQuickSteps + 100);
    if (json) {
      const auto report = nlohmann::json::parse(out_.str());
      EXPECT_EQ(report["outcome"], "stopped");
      EXPECT_EQ(report["matches"], 1492) << "the count itself ran in full";
      EXPECT_FALSE(report.contains("sweep")) << out_.str();
      EXPECT_FALSE(report.contains("rank")) << out_.str();
    } else {
      EXPECT_NE(out_.str().find("Execution was terminated by user"), std::string::npos)
          << out_.str();
      EXPECT_EQ(out_.str().find("Totals"), std::string::npos) << out_.str();
    }
  }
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
    std::string error;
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
      {"no word list",
       {"--words", dir_.path() + "missing.txt", "WORD"},
       "cannot read the word list " + dir_.path() + "missing.txt"},
      {"a folder for a word list", {"--words", dir_.path(), "WORD"}, "cannot read the word list"},
      {"a word list not in UTF-8",
       {"--words", dir_.Write("1251.txt", "cat\n\n\xEB\xE8\xF1\xF2\n"), "WORD"},
       "1251.txt is not UTF-8 text: line 3"},
      {"a word list without words",
       {"--words", dir_.Write("blank.txt", "\n \n"), "WORD"},
       "blank.txt holds no word"},
      {"no phrase of real words", {"--words", "--word-phrases", "0", "WORD"}, "--word-phrases"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), kExitRefused) << c.label;
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << c.label << ": " << err_.str();
    EXPECT_TRUE(dir_.Read("result.html").empty()) << c.label;
  }
}

TEST_F(SkepticCliTest, BatchWritesCsvInInputOrder) {
  const std::string list = dir_.Write(
      "list.txt", "\xEF\xBB\xBFWORD\r\nx\r\n\r\nsay \"hi\", you\r\nFig leaf\r\nline\nbreak\n\nz");
  ASSERT_EQ(Run({"--depth", "quick", "--batch", list}), kExitRefused);
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 8u) << out_.str();
  EXPECT_EQ(lines[0], "phrase,alphabet,depth,outcome,variants,matches,best,good,rest");
  EXPECT_EQ(lines[1], "WORD,1,quick,found,3884584,1492,265,1227,0");
  EXPECT_EQ(lines[2], "x,1,quick,refused,,,,,");
  EXPECT_EQ(lines[3].rfind("\"say \"\"hi\"\", you\",1,quick,", 0), 0u) << lines[3];
  EXPECT_EQ(lines[4].rfind("Fig leaf,1,quick,found,", 0), 0u) << lines[4];
  EXPECT_EQ(lines[5].rfind("line,", 0), 0u);
  EXPECT_EQ(lines[6].rfind("break,", 0), 0u);
  EXPECT_EQ(lines[7], "z,1,quick,refused,,,,,");
  // Errors name the line of the file, the empty lines counted: z is the 7th row but line 9.
  EXPECT_EQ(err_.str(), "quarvex-cli: line 2: " + MessageTable{}.mTooShort +
                            "\nquarvex-cli: line 9: " + MessageTable{}.mTooShort + "\n");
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
  // 3 random phrases leave the verdict open: they are drawn on to 100, which settle it.
  EXPECT_EQ(word["baseline"]["phrases"], 100);
  EXPECT_EQ(word["verdict"]["judgement"], "ordinary");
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

// Ctrl+C while row 3 is counted, once rows 1 and 2 are printed: the list ends with row 3
// as stopped, and no row after it is printed, though other threads may have counted some.
TEST_F(SkepticCliTest, CtrlCStopsTheBatch) {
  std::istringstream in("WORD\nWORD\nWORD\nWORD\nWORD\nWORD\n");
  testing::EventFlag second_row_printed;
  bool waited = false;
  CliHooks hooks;
  hooks.input = &in;
  hooks.on_row = [&](int row) {
    if (row == 2) second_row_printed.Set();
  };
  hooks.on_row_step = [&](int row, int step) {
    if (row == 3 && step == 1) {
      waited = second_row_printed.Wait();
      std::raise(SIGINT);
    }
  };
  EXPECT_EQ(Run({"--depth", "quick", "--batch", "-"}, hooks), kExitStopped);
  ASSERT_TRUE(waited) << "row 2 was not printed while row 3 was counted";
  const std::vector<std::string> lines = OutLines();
  ASSERT_GE(lines.size(), 4u) << out_.str();
  EXPECT_EQ(lines[1], kWordRow);
  EXPECT_EQ(lines[2], kWordRow);
  EXPECT_EQ(lines[3].rfind("WORD,1,quick,stopped,", 0), 0u) << lines[3];
  for (std::size_t i = 4; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].find(",found,"), std::string::npos) << "row " << i << " after the stop";
  }
  EXPECT_EQ(lines.size(), 4u) << "rows after the stopped one:\n" << out_.str();
}

// Each row reaches the output when it is done: a reader of the output sees row 1 while
// row 2 is still being counted.
TEST_F(SkepticCliTest, BatchRowsReachTheOutputOneByOne) {
  std::istringstream in("WORD\nFig leaf\nWORD\n");
  PublishedOnFlush published;
  std::ostream out(&published);
  testing::EventFlag first_row_printed;
  bool waited = false;
  std::string seen_during_row_2;
  CliHooks hooks;
  hooks.input = &in;
  hooks.on_row = [&](int row) {
    if (row == 1) first_row_printed.Set();
  };
  hooks.on_row_step = [&](int row, int step) {
    if (row == 2 && step == 1) {
      waited = first_row_printed.Wait();
      seen_during_row_2 = published.Published();
    }
  };
  std::ostringstream err;
  EXPECT_EQ(RunCli({"--dir", dir_.path(), "--alphabet", "1", "--depth", "quick", "--batch", "-"},
                   out, err, hooks),
            kExitFound)
      << err.str();
  ASSERT_TRUE(waited) << "row 1 was not printed while row 2 was counted";
  EXPECT_EQ(seen_during_row_2, "phrase,alphabet,depth,outcome,variants,matches,best,good,rest\n" +
                                   std::string(kWordRow) + "\n");
}

// Each JSON Lines row is what a single count of its phrase prints with --json, less the
// time and the page, which a list has not.
TEST_F(SkepticCliTest, BatchJsonRowsAreTheSingleCountsJson) {
  const std::vector<std::string> phrases = {"WORD", "Fig leaf", "a<b & \"c\""};
  std::string list;
  for (const std::string& phrase : phrases) list += phrase + "\n";
  const std::vector<std::string> figures = {"--depth",    "quick", "--json", "--sweep", "600..700",
                                            "--baseline", "3",     "--seed", "4"};
  std::vector<std::string> args = figures;
  args.insert(args.end(), {"--batch", dir_.Write("list.txt", list)});
  ASSERT_EQ(Run(args), kExitFound) << err_.str();
  const std::vector<std::string> rows = OutLines();
  ASSERT_EQ(rows.size(), phrases.size()) << out_.str();
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    args = figures;
    args.push_back(phrases[i]);
    Run(args);
    nlohmann::json single = nlohmann::json::parse(out_.str());
    for (const char* key : {"milliseconds", "page", "page_written"}) {
      EXPECT_TRUE(single.contains(key)) << key;
      single.erase(key);
    }
    EXPECT_EQ(nlohmann::json::parse(rows[i]), single) << phrases[i];
  }
}

// --baseline without --sweep gives every row its baseline, drawn with --seed: each row's
// figures are those of RunBaseline for its phrase with that seed.
TEST_F(SkepticCliTest, BatchBaselineWithoutSweepFollowsTheSeed) {
  const std::vector<std::string> phrases = {"WORD", "Fig leaf"};
  const std::string list = dir_.Write("list.txt", "WORD\nFig leaf\n");
  LetterTables english;
  english.UpperAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  english.LowerAlphabet = "abcdefghijklmnopqrstuvwxyz";

  ASSERT_EQ(Run({"--depth", "quick", "--json", "--baseline", "5", "--seed", "7", "--batch", list}),
            kExitFound);
  const std::vector<std::string> rows = OutLines();
  ASSERT_EQ(rows.size(), phrases.size()) << out_.str();
  std::vector<BaselineFigures> expected;
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    SCOPED_TRACE(phrases[i]);
    const auto row = nlohmann::json::parse(rows[i]);
    EXPECT_FALSE(row.contains("sweep"));
    ASSERT_TRUE(row.contains("baseline")) << rows[i];
    SilentHost host(SearchDepth::kQuick);
    expected.push_back(
        RunBaseline(english, phrases[i], row["matches"].get<std::int64_t>(), 5, 7, host));
    const BaselineFigures& e = expected.back();
    // Both settle the verdict at 5: 3 and 2 of 5 (23-88 % and 12-77 %).
    nlohmann::json baseline = row["baseline"];
    EXPECT_EQ(baseline["interval"].size(), 2u) << baseline;
    baseline.erase("interval");
    EXPECT_EQ(baseline, (nlohmann::json{{"phrases", 5},
                                        {"seed", 7},
                                        {"min", e.min},
                                        {"median", e.median},
                                        {"p90", e.p90},
                                        {"max", e.max},
                                        {"at_least", e.at_least}}));
  }

  // The same figures in the CSV's columns.
  ASSERT_EQ(Run({"--depth", "quick", "--baseline", "5", "--seed", "7", "--batch", list}),
            kExitFound);
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 3u) << out_.str();
  EXPECT_EQ(lines[0],
            "phrase,alphabet,depth,outcome,variants,matches,best,good,rest,baseline_phrases,"
            "baseline_seed,baseline_min,baseline_median,baseline_p90,baseline_max,"
            "baseline_at_least");
  for (std::size_t i = 0; i < phrases.size(); ++i) {
    const BaselineFigures& e = expected[i];
    const std::string baseline = ",5,7," + std::to_string(e.min) + "," + std::to_string(e.median) +
                                 "," + std::to_string(e.p90) + "," + std::to_string(e.max) + "," +
                                 std::to_string(e.at_least);
    EXPECT_TRUE(lines[i + 1].ends_with(baseline)) << lines[i + 1] << " against " << baseline;
  }
}

// With --sweep or --baseline every CSV line, a refused row's too, has the header's
// number of fields.
TEST_F(SkepticCliTest, BatchCsvLinesHaveTheHeadersFields) {
  const std::string list = dir_.Write("list.txt", "WORD\nx\nsay \"hi\", you\n");
  const std::vector<std::vector<std::string>> asks = {
      {"--sweep", "660..670"},
      {"--baseline", "2"},
      {"--words", "--word-phrases", "2"},
      {"--sweep", "660..670", "--baseline", "2", "--words", "--word-phrases", "2"}};
  for (const std::vector<std::string>& ask : asks) {
    std::vector<std::string> args = {"--depth", "quick", "--batch", list};
    args.insert(args.end(), ask.begin(), ask.end());
    SCOPED_TRACE(args.back());
    EXPECT_EQ(Run(args), kExitRefused);
    const std::vector<std::string> lines = OutLines();
    ASSERT_EQ(lines.size(), 4u) << out_.str();
    const std::size_t fields = CsvFields(lines[0]).size();
    for (const std::string& line : lines) EXPECT_EQ(CsvFields(line).size(), fields) << line;
    EXPECT_EQ(CsvFields(lines[2])[3], "refused");
    EXPECT_EQ(CsvFields(lines[3])[0], "say \"hi\", you");
  }
}

// An alphabet file that names the word list pets.txt, and that list.
void WritePetsAlphabet(const testing::TempDir& dir) {
  dir.Write("1.abc",
            "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\nsmall_abc=abcdefghijklmnopqrstuvwxyz\n"
            "words=pets.txt\n");
  std::filesystem::create_directories(dir.path() + "words");
  dir.Write("words/pets.txt", "cat\ndog\nowl\nemu\nyak\ncod\nfox\nboar\nlamb\nmole\nwolf\n");
}

// --words draws from the list the alphabet names; the JSON's words and the text's sentence
// agree with single counts of the drawn phrases, and the verdict comes last.
TEST_F(SkepticCliTest, WordsFromTheListTheAlphabetNames) {
  WritePetsAlphabet(dir_);
  ASSERT_EQ(Run({"--depth", "quick", "--json", "--words", "--word-phrases", "10", "--seed", "3",
                 "Fig leaf"}),
            kExitFound);
  const auto report = nlohmann::json::parse(out_.str());
  const auto words = report["words"];
  EXPECT_EQ(words["list"], "pets.txt");
  EXPECT_EQ(words["phrases"], 10);
  EXPECT_EQ(words["seed"], 3);
  ASSERT_EQ(words["top"].size(), 3u) << words;
  std::int64_t previous = INT64_MAX;
  for (const auto& top : words["top"]) {
    const std::string drawn = top["phrase"];
    ASSERT_EQ(drawn.size(), 8u) << drawn;
    EXPECT_TRUE(std::isupper(drawn[0]) && drawn[3] == ' ' && std::islower(drawn[4])) << drawn;
    Run({"--depth", "quick", "--sweep", "666..666", "--json", drawn});
    EXPECT_EQ(nlohmann::json::parse(out_.str())["matches"], top["matches"]) << drawn;
    EXPECT_LE(top["matches"].get<std::int64_t>(), previous);
    previous = top["matches"];
  }
  const auto verdict = report["verdict"];
  EXPECT_TRUE(verdict["percentile"].is_null()) << "no sweep";
  // Settled at 10 when the interval of the share lies at 5 % or above (2 of 10 reach down to
  // 5.7 %); the fixture's list gives more.
  ASSERT_GE(words["at_least"].get<std::int64_t>(), 2) << words;
  EXPECT_EQ(verdict["judgement"], "ordinary");
  EXPECT_EQ(verdict["text"],
            "Nothing special: 666 comes out in " + GroupDigits(report["matches"], ",") + " of " +
                GroupDigits(report["variants"], ",") + " counting variants; " +
                std::to_string(words["at_least"].get<std::int64_t>()) +
                " of 10 phrases of real words " + IntervalText(words["at_least"], 10) +
                " of the same shape reach 666 at least as often. A 95 % interval "
                "lies at 5 % or above.");

  // The same count as text: the words' sentence, then the verdict; and "--words PHRASE"
  // takes the word for the phrase.
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--depth", "quick", "--words", "--word-phrases", "10", "--seed",
                                 "3", "Fig leaf"},
        std::vector<std::string>{"--depth", "quick", "--word-phrases", "10", "--seed", "3",
                                 "--words", "Fig leaf"}}) {
    ASSERT_EQ(Run(args), kExitFound) << err_.str();
    const std::vector<std::string> lines = OutLines();
    // As with --baseline, the page is written: the outcome box names it.
    ASSERT_EQ(lines.size(), 4u) << out_.str();
    EXPECT_EQ(lines[2], std::to_string(words["at_least"].get<std::int64_t>()) +
                            " of 10 phrases of real words of the same shape (pets.txt) reach 666 "
                            "at least as often; for instance \"" +
                            words["top"][0]["phrase"].get<std::string>() + "\" reaches it in " +
                            GroupDigits(words["top"][0]["matches"], ",") + " counting variants.");
    EXPECT_EQ(lines[3], verdict["text"]);
  }

  // The user's own list, named by its path, serves any alphabet.
  const std::string own = dir_.Write("own.txt", "ant\nbee\nbug\nfly\nmoth\nwasp\ngnat\n");
  ASSERT_EQ(Run({"--depth", "quick", "--json", "--words", own, "--word-phrases", "4", "Fig leaf"}),
            kExitFound);
  const auto own_words = nlohmann::json::parse(out_.str())["words"];
  EXPECT_EQ(own_words["list"], own);
  for (const auto& top : own_words["top"]) {
    const std::string drawn = top["phrase"];
    EXPECT_NE(std::string("AntBeeBugFly").find(drawn.substr(0, 3)), std::string::npos) << drawn;
  }
}

// Without a list the words part is left out and says why; the verdict rests on the rest.
TEST_F(SkepticCliTest, WordsLeftOutSayWhy) {
  ASSERT_EQ(Run({"--depth", "quick", "--json", "--baseline", "5", "--words", "WORD"}), kExitFound);
  const auto report = nlohmann::json::parse(out_.str());
  EXPECT_EQ(report["words"], (nlohmann::json{{"list", nullptr},
                                             {"left_out", "no_list"},
                                             {"message", MessageTable{}.mWordsNoList}}));
  // 5 random phrases leave it open, 100 settle it.
  EXPECT_NE(report["verdict"]["text"].get<std::string>().find("of 100 random phrases ("),
            std::string::npos)
      << report["verdict"];

  WritePetsAlphabet(dir_);
  ASSERT_EQ(Run({"--depth", "quick", "--words", "--word-phrases", "3", "Elephant"}), kExitFound);
  const std::vector<std::string> lines = OutLines();
  // The box and its page, the reason, and no verdict: nothing was compared.
  ASSERT_EQ(lines.size(), 3u) << out_.str();
  EXPECT_EQ(lines[2],
            "The word list pets.txt has no word of 8 letters, so real words are left out.");
}

// A phrase without a letter of any alphabet file (or of the one given) is refused before
// the count: no page, no figures, in the text, the JSON and a list's row.
TEST_F(SkepticCliTest, PhraseWithoutALetterIsRefused) {
  const std::vector<std::string> figures = {"--depth",    "quick", "--sweep", "1..999",
                                            "--baseline", "5",     "--words"};
  const MessageTable messages;
  struct Case {
    std::vector<std::string> alphabet;
    std::string message;
  };
  const Case cases[] = {{{"--alphabet", "auto"}, messages.mNoLetter},
                        {{"--alphabet", "1"}, messages.mNoLetterOfAlphabet}};
  for (const Case& c : cases) {
    // Run() gives --alphabet 1; here the alphabet is the case's.
    std::vector<std::string> args = {"--dir", dir_.path()};
    args.insert(args.end(), c.alphabet.begin(), c.alphabet.end());
    args.insert(args.end(), figures.begin(), figures.end());
    args.insert(args.end(), {"--output", dir_.path() + "result.html", "12 345"});
    const auto run = [&] {
      out_.str("");
      err_.str("");
      return RunCli(args, out_, err_);
    };
    ASSERT_EQ(run(), kExitRefused) << c.message;
    EXPECT_EQ(out_.str(), "");
    EXPECT_EQ(err_.str(), messages.mNoLetterTitle + "\n" + c.message + "\n");
    EXPECT_FALSE(std::filesystem::exists(dir_.path() + "result.html")) << "no page";

    args.insert(args.begin(), "--json");
    ASSERT_EQ(run(), kExitRefused);
    const auto report = nlohmann::json::parse(out_.str());
    EXPECT_EQ(report["outcome"], "refused");
    EXPECT_EQ(report["message"], messages.mNoLetterTitle + "\n" + c.message);
  }

  std::vector<std::string> args = figures;
  args.insert(args.end(), {"--batch", dir_.Write("list.txt", "12 345\nWORD\n")});
  Run(args);
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 3u) << out_.str();
  const std::vector<std::string> row = CsvFields(lines[1]);
  ASSERT_EQ(row.size(), CsvFields(lines[0]).size()) << lines[1];
  EXPECT_EQ(row[3], "refused");
  EXPECT_EQ(CsvFields(lines[2])[3], "found");
}

// The columns a list gains: 666's rank, percentile and the median of the sweep in place of
// its counts, and words_at_least; each as a single count's JSON has it.
TEST_F(SkepticCliTest, BatchColumnsOfTheSweepAndTheWords) {
  WritePetsAlphabet(dir_);
  const std::vector<std::string> figures = {"--depth", "quick",          "--sweep", "1..999",
                                            "--words", "--word-phrases", "4"};
  std::vector<std::string> args = figures;
  args.insert(args.end(), {"--batch", dir_.Write("list.txt", "Fig leaf\nWORD\n")});
  ASSERT_EQ(Run(args), kExitFound) << err_.str();
  const std::vector<std::string> lines = OutLines();
  ASSERT_EQ(lines.size(), 3u) << out_.str();
  EXPECT_EQ(lines[0],
            "phrase,alphabet,depth,outcome,variants,matches,best,good,rest,rank,percentile,median,"
            "words_at_least");
  for (const std::string& phrase : {std::string("Fig leaf"), std::string("WORD")}) {
    args = figures;
    args.insert(args.end(), {"--json", phrase});
    Run(args);
    const auto single = nlohmann::json::parse(out_.str());
    auto counts = single["sweep"]["counts"].get<std::vector<std::int64_t>>();
    std::sort(counts.begin(), counts.end());
    const std::vector<std::string> row = CsvFields(lines[phrase == "WORD" ? 2 : 1]);
    ASSERT_EQ(row.size(), 13u);
    EXPECT_EQ(row[9], std::to_string(single["rank"].get<std::int64_t>())) << phrase;
    EXPECT_EQ(row[10], std::to_string(single["verdict"]["percentile"].get<std::int64_t>()))
        << phrase;
    EXPECT_EQ(row[11], std::to_string(counts[499])) << phrase;
    EXPECT_EQ(row[12], std::to_string(single["words"]["at_least"].get<std::int64_t>())) << phrase;
  }
}

}  // namespace
}  // namespace quarvex
