// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <iomanip>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "report/program_version.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// Gives each test a fresh folder whose one alphabet is English, as 1.abc. Tests run the command
// line in-process through Run, then check the exit status, the text in out_ and err_, and the page
// left in the folder. Derived fixtures add more alphabets to the same folder.
class CliAppTest : public ::testing::Test {
 protected:
  CliAppTest() { dir_.Write("1.abc", testing::EnglishAlphabetFile()); }

  // Takes args by value, so putting --dir in front leaves the caller's list as it was, and a table
  // row can be run twice. Both streams are emptied first: whatever a test needs from an earlier
  // run must be copied before the next call.
  int Run(std::vector<std::string> args, const CliHooks& hooks = {}) {
    out_.str("");
    err_.str("");
    args.insert(args.begin(), {"--dir", dir_.path()});
    return RunCli(args, out_, err_, hooks);
  }

  // Declared before the streams and shared by all runs of one test, so files written by one run
  // are still there for the next.
  testing::TempDir dir_;
  std::ostringstream out_;
  std::ostringstream err_;
};

TEST_F(CliAppTest, CountsWordAndWritesThePageBesideTheProgram) {
  EXPECT_EQ(Run({"--depth", "normal", "--alphabet", "1", "WORD"}), kExitFound);
  const std::string page = dir_.path() + "result.html";
  // rfind with position 0 tests for a prefix. The expected text stops just before the time, which
  // differs from run to run.
  EXPECT_EQ(out_.str().rfind("Found 2306 correspondence(-s):;  Time spent: ", 0), 0u) << out_.str();
  EXPECT_NE(out_.str().find("\nFound coding variants were placed into file \"" + page + "\"\n"),
            std::string::npos);
  // The page states how many variants were tried. Normal depth tries 6292384 of them, against the
  // 3884584 of quick depth in the JSON test.
  EXPECT_NE(dir_.Read("result.html").find("Searched <b>6292384</b>"), std::string::npos);
}

TEST_F(CliAppTest, FolderGivenWithoutItsSeparatorHoldsThePage) {
  std::string folder = dir_.path();
  // Drops the trailing separator. Were the folder and file name simply joined, 1.abc would be
  // looked for under a wrong name and the page would land beside the folder.
  folder.pop_back();
  EXPECT_EQ(RunCli({"--dir", folder, "--depth", "quick", "--alphabet", "1", "WORD"}, out_, err_),
            kExitFound)
      << err_.str();
  EXPECT_NE(dir_.Read("result.html").find("Found <b>1492</b>"), std::string::npos);
}

TEST_F(CliAppTest, JsonReportsEveryFigure) {
  // Changes a single message, so the page's "Got" below shows that the language file was read,
  // while the JSON keys and the outcome stay untranslated.
  dir_.Write("ENGLISH.lng", "[Messages]\nmFound=Got\n");
  ASSERT_EQ(Run({"--json", "--depth", "quick", "WORD"}), kExitFound);
  const auto report = nlohmann::json::parse(out_.str());
  EXPECT_EQ(report["phrase"], "WORD");
  // No --alphabet is given, so this is the automatic choice, and 1.abc is the only file it can
  // take.
  EXPECT_EQ(report["alphabet"], 1);
  EXPECT_EQ(report["depth"], "quick");
  EXPECT_EQ(report["variants"], 3884584);
  EXPECT_EQ(report["matches"], 1492);
  // The three tiers add up to the matches: 265 + 1227 + 0 = 1492.
  EXPECT_EQ(report["best"], 265);
  EXPECT_EQ(report["good"], 1227);
  EXPECT_EQ(report["rest"], 0);
  EXPECT_EQ(report["page"], dir_.path() + "result.html");
  EXPECT_EQ(report["outcome"], "found");
  // Only the type is checked, because the time itself cannot be predicted.
  EXPECT_TRUE(report["milliseconds"].is_number_integer());
  EXPECT_NE(dir_.Read("result.html").find("Got <b>1492</b>"), std::string::npos);
}

// Runs the same phrase through each engine and compares everything except the time taken. An
// engine may be faster, but it must not change a figure or a byte of the page.
TEST_F(CliAppTest, BothEnginesGiveTheSameCountAndPage) {
  std::string pages[2];
  std::string figures[2];
  for (int i = 0; i < 2; ++i) {
    ASSERT_EQ(Run({"--engine", i == 0 ? "plain" : "fast", "--depth", "normal", "--alphabet", "1",
                   "--json", "Fig leaf"}),
              kExitFound);
    auto report = nlohmann::json::parse(out_.str());
    // The time is the one figure that may differ between the runs, so it goes before the
    // comparison.
    report.erase("milliseconds");
    figures[i] = report.dump();
    // Read inside the loop because both runs write the same result.html, and the second replaces
    // the first.
    pages[i] = dir_.Read("result.html");
  }
  EXPECT_EQ(figures[0], figures[1]);
  // Compared as a bool, so that a difference prints the short message and not two whole pages.
  EXPECT_TRUE(pages[0] == pages[1]) << "the pages differ";
  // quick is a depth, not an engine, so the name is refused here.
  EXPECT_EQ(Run({"--engine", "quick", "WORD"}), kExitRefused);
}

TEST_F(CliAppTest, NotFoundWritesThePageAndSaysWhere) {
  // Digits are not in the alphabet, which leaves the single letter a to count. Finding nothing has
  // a status of its own, apart from a refusal, and the page is still written.
  EXPECT_EQ(Run({"--depth", "quick", "--alphabet", "1", "12 34 a"}), kExitNotFound);
  EXPECT_EQ(out_.str(),
            "Correspondence was NOT found\n"
            "Are you sure you use correct character encoding in the string?\n"
            "Result page: " +
                dir_.path() + "result.html\n");
  EXPECT_FALSE(dir_.Read("result.html").empty());
}

// Runs each bad input twice, plain and with --json. Both must refuse with the same stderr text and
// leave no page; plain stdout stays empty, while --json prints one object. The end of the test
// covers a missing folder and a language name that leads out of the folder.
TEST_F(CliAppTest, RefusedInputAndOptions) {
  struct Case {
    const char* label;
    std::vector<std::string> args;
    std::string error;
  };
  // The folder has no .lng file at this point, so the phrase refusals appear in the built-in
  // Russian text. The 256 letters are one more than the longest phrase taken. Each error is
  // matched as a part of stderr, not as the whole of it.
  const Case cases[] = {
      {"empty phrase", {"--alphabet", "1", ""}, "Нечего проверять\n"},
      {"one character", {"--alphabet", "1", "W"}, "Слишком короткая фраза\n"},
      {"256 characters", {"--alphabet", "1", std::string(256, 'a')}, "Слишком длинная фраза\n"},
      {"no alphabet file", {"--alphabet", "7", "WORD"}, "Error\nUnable to get alphabetical"},
      {"alphabet 0", {"--alphabet", "0", "WORD"}, "--alphabet"},
      {"alphabet not a number", {"--alphabet", "first", "WORD"}, "--alphabet"},
      {"unknown depth", {"--depth", "deep", "WORD"}, "--depth"},
      {"alphabet out of range", {"--alphabet", "101", "WORD"}, "--alphabet"},
      {"language without file", {"--language", "GERMAN", "WORD"}, "no language file"},
      {"no phrase", {"--alphabet", "1"}, "PHRASE"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Run(c.args), kExitRefused) << c.label;
    EXPECT_NE(err_.str().find(c.error), std::string::npos) << c.label << ": " << err_.str();
    EXPECT_TRUE(out_.str().empty()) << c.label << ": " << out_.str();
    // An empty read stands for no page. No earlier case may leave one behind either, since all of
    // them share the folder.
    EXPECT_TRUE(dir_.Read("result.html").empty()) << c.label;
    // With --json, stdout carries the refusal too: one object with the stderr text.
    std::vector<std::string> json_args = c.args;
    json_args.insert(json_args.begin(), "--json");
    // Kept before the second run, which empties err_.
    const std::string error = err_.str();
    EXPECT_EQ(Run(json_args), kExitRefused) << c.label;
    EXPECT_EQ(err_.str(), error) << c.label;
    const std::string printed = out_.str();
    // One line exactly: the line breaks inside a message such as "Error\nUnable..." must come out
    // escaped, so that a script can read stdout line by line.
    ASSERT_EQ(std::count(printed.begin(), printed.end(), '\n'), 1) << c.label << printed;
    // With exceptions turned off, text that is not JSON gives a discarded value, and the check
    // below then reports it along with the case's label.
    const auto report = nlohmann::json::parse(printed, nullptr, false);
    ASSERT_TRUE(report.is_object()) << c.label << ": " << out_.str();
    EXPECT_EQ(report.size(), 2u) << c.label << ": " << out_.str();
    EXPECT_EQ(report.value("outcome", ""), "refused") << c.label;
    // The message leaves out the newline that ends the stderr text, so it is added back for the
    // comparison.
    EXPECT_EQ(report.value("message", "") + "\n", error) << c.label;
  }
  for (const bool json : {false, true}) {
    std::ostringstream out, err;
    // Calls RunCli directly, because Run would put the existing folder in as --dir first.
    std::vector<std::string> args = {"--dir", dir_.path() + "missing", "WORD"};
    if (json) args.push_back("--json");
    EXPECT_EQ(RunCli(args, out, err), kExitRefused);
    EXPECT_NE(err.str().find("folder not found"), std::string::npos);
    const nlohmann::json refused = {
        {"outcome", "refused"},
        {"message", "quarvex-cli: folder not found: " + dir_.path() + "missing"}};
    // Compares the printed text itself, so key order, spacing and the final newline are checked
    // along with the content.
    EXPECT_EQ(out.str(), json ? refused.dump() + "\n" : "");
  }

  // A language outside the folder, with a language file planted where "../ENGLISH" leads.
  std::filesystem::create_directory(dir_.path() + "program");
  dir_.Write("program/1.abc", testing::EnglishAlphabetFile());
  // This file would be reached by joining program/ and ../ENGLISH.lng. It has to exist, or the
  // refusal would only show that nothing was there to open.
  dir_.Write("ENGLISH.lng", "[Messages]\nmFound=outside\n");
  std::ostringstream outside_out, outside_err;
  EXPECT_EQ(RunCli({"--dir", dir_.path() + "program/", "--language", "../ENGLISH", "--alphabet",
                    "1", "WORD"},
                   outside_out, outside_err),
            kExitRefused);
  EXPECT_NE(outside_err.str().find("no language file"), std::string::npos) << outside_err.str();
  EXPECT_TRUE(dir_.Read("program/result.html").empty());
}

// Alphabets whose names start alike, for looking one up by the start of its name.
class CliOptionsTest : public CliAppTest {
 protected:
  // The base constructor has already written 1.abc. The three added here have the same capitals,
  // so only their names tell them apart. One name is the start of another, and the last alphabet
  // has a second name in German.
  CliOptionsTest() {
    const std::string letters =
        "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n[ENGLISH]\nlanguage=";
    dir_.Write("2.abc", letters + "Hebrew\n");
    dir_.Write("3.abc", letters + "Hebrew with final forms\n");
    dir_.Write("4.abc", letters + "Arabic (abjad)\n[GERMAN]\nlanguage=Arabisch (Abdschad)\n");
  }
};

// Every bad option gets one message in plain words that names the value and what would be
// taken, and none of the option parser's own wording.
TEST_F(CliOptionsTest, BadOptionsAreExplainedInPlainWords) {
  // Ends the messages about a badly formed option or value. A missing alphabet file and a name
  // that fits none or several alphabets end differently, pointing to the list or asking for more
  // of the name.
  const std::string help = "\nRun with --help for more information.\n";
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // The cases sit at the edges of what is taken. 100 passes the range check and fails only for
  // want of its file, while 0 and -1 fail the check. The twenty nines do not fit 64 bits, yet must
  // be repeated as typed. A sweep counts both ends, so 0..100000 holds 100000 - 0 + 1 = 100001
  // totals, one too many. The second bad seed is one above the largest unsigned 64-bit number.
  const Case cases[] = {
      {{"--alphabet", "0", "WORD"},
       "quarvex-cli: --alphabet: there is no alphabet number 0; the files are numbered 1 to 100, "
       "and --list-alphabets shows them" +
           help},
      {{"--alphabet", "-1", "WORD"},
       "quarvex-cli: --alphabet: there is no alphabet number -1; the files are numbered 1 to 100, "
       "and --list-alphabets shows them" +
           help},
      {{"--alphabet", "99999999999999999999", "WORD"},
       "quarvex-cli: --alphabet: there is no alphabet number 99999999999999999999; the files are "
       "numbered 1 to 100, and --list-alphabets shows them" +
           help},
      {{"--alphabet", "99", "WORD"},
       "Error\nUnable to get alphabetical information from file \"" + dir_.path() +
           "99.abc\"\n--list-alphabets shows the alphabet files\n"},
      // The last number taken: the file is looked for.
      {{"--alphabet", "100", "WORD"},
       "Error\nUnable to get alphabetical information from file \"" + dir_.path() +
           "100.abc\"\n--list-alphabets shows the alphabet files\n"},
      {{"--alphabet", "heb", "WORD"},
       "quarvex-cli: --alphabet: \"heb\" could mean Hebrew (2) or Hebrew with final forms (3); "
       "give more of the name\n"},
      {{"--alphabet", "Latin", "WORD"},
       "quarvex-cli: --alphabet: no alphabet named \"Latin\" in " + dir_.path() +
           "; --list-alphabets shows them\n"},
      {{"--sweep", "999..1", "WORD"},
       "quarvex-cli: --sweep: \"999..1\" runs backwards; give the smaller total first, as in "
       "1..999" +
           help},
      {{"--sweep", "666", "WORD"},
       "quarvex-cli: --sweep: \"666\" is not a range of totals; give two whole numbers, as in "
       "1..999" +
           help},
      {{"--sweep", "0..100000", "WORD"},
       "quarvex-cli: --sweep: \"0..100000\" holds 100001 totals; a sweep takes at most 100000 "
       "totals" +
           help},
      {{"--sweep", "1..1000000000000000001", "WORD"},
       "quarvex-cli: --sweep: \"1..1000000000000000001\" goes past the totals a sweep takes, each "
       "between -1000000000000000000 and 1000000000000000000" +
           help},
      {{"--seed", "-5", "WORD"},
       "quarvex-cli: --seed: \"-5\" is not a seed; give a whole number from 0 to "
       "18446744073709551615" +
           help},
      {{"--seed", "18446744073709551616", "WORD"},
       "quarvex-cli: --seed: \"18446744073709551616\" is not a seed; give a whole number from 0 to "
       "18446744073709551615" +
           help},
      {{"--depth", "deep", "WORD"},
       "quarvex-cli: --depth: \"deep\" is not a depth; use quick, normal, hard or paranoic" + help},
      {{"--engine", "turbo", "WORD"},
       "quarvex-cli: --engine: \"turbo\" is not an engine; use plain or fast" + help},
      {{"--baseline", "0", "WORD"},
       "quarvex-cli: --baseline: \"0\" is not a number of phrases; give a whole number from 1 to "
       "100000" +
           help},
      {{"--word-phrases", "ten", "--words", "WORD"},
       "quarvex-cli: --word-phrases: \"ten\" is not a number of phrases; give a whole number from "
       "1 to 100000" +
           help},
      {{"WORD", "--depth"}, "quarvex-cli: --depth needs a value" + help},
      {{"--colour", "WORD"}, "quarvex-cli: there is no option --colour" + help},
      {{"Fig", "leaf"},
       "quarvex-cli: \"leaf\" is one word too many; put a phrase of several words in quotes, as "
       "in \"Fig leaf\"" +
           help},
  };
  for (const Case& c : cases) {
    const std::string label = ::testing::PrintToString(c.args);
    EXPECT_EQ(Run(c.args), kExitRefused) << label;
    // Compared whole, so any wording added by the option parser would fail the test.
    EXPECT_EQ(err_.str(), c.error) << label;
    EXPECT_TRUE(dir_.Read("result.html").empty()) << label;
  }
}

// Names of depths, engines and "auto" in any case; an alphabet by the start of its name.
TEST_F(CliOptionsTest, OptionValuesInAnyCaseAndAlphabetsByTheStartOfTheirName) {
  struct Case {
    std::vector<std::string> args;
    int alphabet;
  };
  // Hebrew is the full name of 2 and also the start of 3, and the full name wins; one more letter,
  // as in "Hebrew w", leaves only 3. arabisch finds 4 by its German name. With AUTO all four
  // alphabets hold the letters of WORD equally well, and the tie goes to 1. The seed beside it is
  // the largest one taken.
  const Case cases[] = {
      {{"--depth", "Quick", "--engine", "PLAIN", "--alphabet", "Arabic"}, 4},
      {{"--depth", "QUICK", "--alphabet", "arabisch"}, 4},
      {{"--depth", "quick", "--alphabet", "Hebrew"}, 2},
      {{"--depth", "quick", "--alphabet", "Hebrew w"}, 3},
      {{"--depth", "quick", "--alphabet", "AUTO", "--seed", "18446744073709551615"}, 1},
  };
  // A copy, because the row's arguments are extended below.
  for (Case c : cases) {
    const std::string label = ::testing::PrintToString(c.args);
    c.args.insert(c.args.end(), {"--json", "WORD"});
    ASSERT_EQ(Run(c.args), kExitFound) << label << ": " << err_.str();
    const auto report = nlohmann::json::parse(out_.str());
    EXPECT_EQ(report["depth"], "quick") << label;
    EXPECT_EQ(report["alphabet"], c.alphabet) << label;
  }
}

// The alphabet box names the file that was looked for, after the message table's text.
TEST_F(CliAppTest, MissingAlphabetNamesTheFileLookedFor) {
  EXPECT_EQ(Run({"--alphabet", "3", "WORD"}), kExitRefused);
  // The full path is expected, so a user can see which folder was searched.
  EXPECT_EQ(err_.str(), "Error\nUnable to get alphabetical information from file \"" + dir_.path() +
                            "3.abc\"\n--list-alphabets shows the alphabet files\n");
  // Replaces the sentence but not the caption, so "Error" stays while the text and the file name
  // after it change.
  dir_.Write("ENGLISH.lng", "[Messages]\nmUnableToGetAlphabeticalInformation=No letters in\n");
  // The file exists but holds no letters, which must be reported just like a missing file.
  dir_.Write("2.abc", "[General]\nbig_abc=\n");
  // The language is given in small letters and still finds ENGLISH.lng.
  EXPECT_EQ(Run({"--language", "english", "--alphabet", "2", "WORD"}), kExitRefused);
  EXPECT_EQ(err_.str(), "Error\nNo letters in \"" + dir_.path() +
                            "2.abc\"\n--list-alphabets shows the alphabet files\n");
}

// Phrases at the edges of what the count takes: the page shows each one as the count
// saw it, in windows-1251 when that holds it, else in UTF-8 within <bdi>, markup escaped.
TEST_F(CliAppTest, PhrasesAtTheLimitsReachThePageAsCounted) {
  // Holds 127 * 2 = 254 UTF-16 units so far. The "a" added in the table makes 255, the longest
  // phrase taken. In UTF-8 the same text is more than 500 bytes, so a limit counted in bytes would
  // refuse it.
  std::string emoji_255;  // 127 characters beyond the BMP, two UTF-16 units each, and one
  for (int i = 0; i < 127; ++i) emoji_255 += "\xF0\x9F\x98\x80";
  struct Case {
    const char* label;
    std::string phrase;
    std::string on_page;
  };
  // Some literals are split before a letter because a hex escape takes every hex digit that
  // follows: "\xB1b" would be read as one escape. The Cyrillic row expects one windows-1251 byte
  // per letter. In the markup row the apostrophe stays as it is, while the angle brackets, the
  // ampersand and the double quote are escaped.
  const Case cases[] = {
      {"255 characters", std::string(255, 'w'), std::string(255, 'w')},
      {"255 UTF-16 units with surrogate pairs", emoji_255 + "a", "<bdi>" + emoji_255 + "a</bdi>"},
      {"outside windows-1251",
       "a\xE4\xB8\xAD\xCE\xB1"
       "b",
       "<bdi>a\xE4\xB8\xAD\xCE\xB1"
       "b</bdi>"},
      {"Cyrillic", "Слово a", "\xD1\xEB\xEE\xE2\xEE a"},
      {"control characters",
       "a\tb\x01"
       "c\x7F",
       "a\tb\x01"
       "c\x7F"},
      {"markup", "<b>&\"x'</b>", "&lt;b&gt;&amp;&quot;x'&lt;/b&gt;"},
  };
  for (const Case& c : cases) {
    const int status = Run({"--depth", "quick", "--alphabet", "1", c.phrase});
    // Either outcome will do, since both write the page and only the phrase on it is checked here.
    EXPECT_TRUE(status == kExitFound || status == kExitNotFound) << c.label << ": " << err_.str();
    const std::string page = dir_.Read("result.html");
    // The markup on both sides of the phrase in the page's heading. Cutting out what stands
    // between them checks the phrase byte for byte, so a stray or missing character at either end
    // shows.
    const std::string before = "<b>\"<font color=blue>", after = "</font>\"</b></h2>";
    const std::size_t start = page.find(before);
    ASSERT_NE(start, std::string::npos) << c.label;
    // Searched from start, so that the closing markup found is the one belonging to this heading.
    const std::size_t end = page.find(after, start);
    ASSERT_NE(end, std::string::npos) << c.label;
    EXPECT_EQ(page.substr(start + before.size(), end - start - before.size()), c.on_page)
        << c.label;
  }
  // 254 units and two letters make 256, one more than is taken.
  std::string emoji_256 = emoji_255 + "ab";
  EXPECT_EQ(Run({"--alphabet", "1", emoji_256}), kExitRefused) << "256 UTF-16 units";
}

// A page that cannot be created: status 3, and nothing on stdout claims the page.
// A page that cannot be written is found out before the count: a plain error naming the
// file and the system's reason, no outcome that speaks of a page, and status 3.
TEST_F(CliAppTest, PageThatCannotBeCreatedEndsWithStatus3) {
  // The folder missing/ is never created, so opening the page fails with ENOENT, whose system text
  // the expected error repeats.
  const std::string page = dir_.path() + "missing/result.html";
  const std::string error = "quarvex-cli: Unable to write the result page \"" + page +
                            "\": " + std::strerror(ENOENT) + "\n";
  // The first phrase would be found and the second would not. Both must end the same way, because
  // the page is tried before anything is counted.
  for (const char* phrase : {"WORD", "12 34 a"}) {
    EXPECT_EQ(Run({"--depth", "quick", "--alphabet", "1", "--output", page, phrase}),
              kExitPageNotWritten)
        << phrase;
    EXPECT_EQ(err_.str(), error) << phrase;
    EXPECT_EQ(out_.str(), "") << phrase << ": nothing is claimed of a page";
  }
  EXPECT_EQ(Run({"--depth", "quick", "--alphabet", "1", "--output", page, "--json", "WORD"}),
            kExitPageNotWritten);
  const auto report = nlohmann::json::parse(out_.str());
  EXPECT_EQ(report["outcome"], "refused");
  // The JSON message is the stderr text without its final newline.
  EXPECT_EQ(report["message"], error.substr(0, error.size() - 1));
  // The same phrase with a page that can be written, to show the other value of the outcome and
  // that page_written is then true.
  EXPECT_EQ(Run({"--depth", "quick", "--alphabet", "1", "--json", "WORD"}), kExitFound);
  EXPECT_EQ(nlohmann::json::parse(out_.str())["page_written"], true);

  // The trial leaves no file of its own behind, and an earlier page as it was, when the
  // phrase is then refused.
  const std::string fresh = dir_.path() + "fresh.html";
  // An empty phrase is refused whatever the page, so any file left at this path could only come
  // from the trial.
  EXPECT_EQ(Run({"--output", fresh, ""}), kExitRefused);
  EXPECT_FALSE(std::filesystem::exists(fresh));
  dir_.Write("old.html", "earlier page");
  // Opening the page for the trial in a way that empties it would lose the earlier page here.
  EXPECT_EQ(Run({"--output", dir_.path() + "old.html", ""}), kExitRefused);
  EXPECT_EQ(dir_.Read("old.html"), "earlier page");
}

// Without --alphabet and without a language, as in a fresh folder, or with --alphabet
// auto: the alphabet that holds the most of the phrase's letters, named in the output.
TEST_F(CliAppTest, AlphabetIsChosenByThePhrasesLetters) {
  // Beside the English 1.abc, this gives the choice two scripts with no letter in common, so each
  // phrase in the table has a clear winner.
  dir_.Write("2.abc",
             "[General]\nbig_abc=АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n"
             "small_abc=абвгдеёжзийклмнопрстуфхцчшщъыьэюя\n[ENGLISH]\nlanguage=Russian\n");
  struct Case {
    const char* label;
    std::vector<std::string> args;
    int alphabet;
  };
  // In the last row five of the six different letters are Latin, yet alphabet 2 is used: a given
  // number is taken as it is, without weighing the letters. The rows with --language ENGLISH show
  // that a language does not outweigh the letters either.
  const Case cases[] = {
      {"fresh folder, Latin phrase", {"Fig leaf"}, 1},
      {"fresh folder, Cyrillic phrase", {"Фиговый листок"}, 2},
      {"auto over the language's alphabet",
       {"--language", "ENGLISH", "--alphabet", "auto", "Лист"},
       2},
      // The language decides only a tie of letters.
      {"no --alphabet, whatever the language", {"--language", "ENGLISH", "Лист"}, 2},
      {"a given number", {"--alphabet", "2", "Fig leaf Ж"}, 2},
  };
  // The file may be empty of messages, but it has to exist for --language ENGLISH to be accepted.
  dir_.Write("ENGLISH.lng", "[Messages]\n");
  for (const Case& c : cases) {
    std::vector<std::string> args = {"--depth", "quick", "--json"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const int status = Run(args);
    EXPECT_TRUE(status == kExitFound || status == kExitNotFound) << c.label << ": " << err_.str();
    const auto report = nlohmann::json::parse(out_.str(), nullptr, false);
    EXPECT_EQ(report.value("alphabet", 0), c.alphabet) << c.label << ": " << out_.str();
  }

  EXPECT_EQ(Run({"--depth", "quick", "Фиговый листок"}), kExitFound);
  // The choice is announced on the very first line, ahead of the result.
  EXPECT_EQ(out_.str().rfind("Alphabet: Russian, chosen for the phrase's letters\n", 0), 0u)
      << out_.str();
  EXPECT_EQ(Run({"--depth", "quick", "--alphabet", "2", "Фиговый листок"}), kExitFound);
  EXPECT_EQ(out_.str().find("Alphabet:"), std::string::npos) << "a given alphabet goes unsaid";

  // With no alphabet at all there is nothing to choose from, and the error names 1.abc as the file
  // looked for.
  testing::TempDir empty;
  std::ostringstream out, err;
  EXPECT_EQ(RunCli({"--dir", empty.path(), "--alphabet", "auto", "WORD"}, out, err), kExitRefused);
  EXPECT_EQ(err.str(), "Error\nUnable to get alphabetical information from file \"" + empty.path() +
                           "1.abc\"\n--list-alphabets shows the alphabet files\n");
}

// An empty phrase is refused without counting, and the first line of the refusal comes from the
// chosen language file. That makes it a quick way to see which language was picked.
TEST_F(CliAppTest, LanguageComesFromTheLocaleOrEnglish) {
  struct Case {
    const char* label;
    const char* stored;  // Quarvex.ini's Language, or null
    std::map<std::string, std::string> environment;
    const char* files;  // which language files the folder holds: E(nglish), R(ussian)
    const char* title;  // the caption of the refusal of an empty phrase
  };
  // LC_ALL goes before LC_MESSAGES, which goes before LANG, and a variable set to nothing is
  // passed over. A locale without a language file falls back to English. In the last row only the
  // Russian file exists and the locale is German: the built-in text shows, not "Russian title", so
  // another language's file is not taken as a stand-by.
  const Case cases[] = {
      {"no locale", nullptr, {}, "ER", "English title"},
      {"C locale", nullptr, {{"LANG", "C.UTF-8"}}, "ER", "English title"},
      {"LANG", nullptr, {{"LANG", "ru_RU.UTF-8"}}, "ER", "Russian title"},
      {"bare code", nullptr, {{"LANG", "ru"}}, "ER", "Russian title"},
      {"LC_MESSAGES over LANG",
       nullptr,
       {{"LC_MESSAGES", "ru_RU.UTF-8"}, {"LANG", "en_GB.UTF-8"}},
       "ER",
       "Russian title"},
      {"LC_ALL over both",
       nullptr,
       {{"LC_ALL", "en_US.UTF-8"}, {"LC_MESSAGES", "ru_RU"}, {"LANG", "ru_RU"}},
       "ER",
       "English title"},
      {"empty LC_ALL is not set",
       nullptr,
       {{"LC_ALL", ""}, {"LANG", "ru_RU"}},
       "ER",
       "Russian title"},
      {"locale without its file", nullptr, {{"LANG", "de_DE.UTF-8"}}, "ER", "English title"},
      // The window's stored language is the window's alone.
      {"stored language passed over", "RUSSIAN", {{"LANG", "en_US.UTF-8"}}, "ER", "English title"},
      {"stored language, no locale", "RUSSIAN", {}, "ER", "English title"},
      {"stored language under the locale's", "ENGLISH", {{"LANG", "ru_RU"}}, "ER", "Russian title"},
      {"no English file", nullptr, {{"LANG", "de_DE"}}, "R", "Нечего проверять"},
  };
  for (const Case& c : cases) {
    // A new folder per case, so that language files and settings of an earlier row cannot affect a
    // later one.
    testing::TempDir dir;
    dir.Write("1.abc", testing::EnglishAlphabetFile());
    if (std::strchr(c.files, 'E'))
      dir.Write("ENGLISH.lng", "[Messages]\nmNoWorkTitle=English title\n");
    if (std::strchr(c.files, 'R'))
      dir.Write("RUSSIAN.lng", "[Messages]\nmNoWorkTitle=Russian title\n");
    if (c.stored) dir.Write("Quarvex.ini", std::string("[General]\nLanguage=") + c.stored + "\n");
    CliHooks hooks;
    // Stands in for the process environment, so the result does not depend on the locale of the
    // machine running the tests. Like getenv, it returns null for a variable that is not set,
    // which the empty LC_ALL row needs to tell apart from an empty value. The pointer refers to
    // the table row, which outlives the call.
    hooks.environment = [&](const char* name) -> const char* {
      const auto it = c.environment.find(name);
      return it == c.environment.end() ? nullptr : it->second.c_str();
    };
    std::ostringstream out, err;
    EXPECT_EQ(RunCli({"--dir", dir.path(), ""}, out, err, hooks), kExitRefused) << c.label;
    EXPECT_EQ(err.str().substr(0, err.str().find('\n')), c.title) << c.label;
  }
}

// A program folder the user cannot write (a system-wide install) leaves its page to the
// user's XDG folder; a writable one (a portable install) keeps it. The settings in either
// place are the window's, which the command line does not read.
TEST_F(CliAppTest, PageGoesToTheUsersFolderWhenTheProgramFolderIsReadOnly) {
  testing::TempDir home;
  // The folder is not created here. The run itself must make it before it can write the page
  // there.
  const std::string data = home.path() + "data/quarvex/";
  const std::map<std::string, std::string> environment = {
      {"HOME", home.path()},
      {"XDG_CONFIG_HOME", home.path() + "config"},
      {"XDG_DATA_HOME", home.path() + "data"}};
  // This depth and the different one in the user's folder below would each show in the report if
  // either file were read.
  dir_.Write("Quarvex.ini", "[General]\nSearch=3\n");
  ASSERT_TRUE(std::filesystem::create_directories(home.path() + "config/quarvex/"));
  home.Write("config/quarvex/Quarvex.ini", "[General]\nSearch=1\n");
  // The read-only pass has to come first: the last check of the loop wants no page in the program
  // folder, and the writable pass leaves one there.
  for (const bool writable : {false, true}) {
    CliHooks hooks;
    hooks.environment = [&](const char* name) -> const char* {
      const auto it = environment.find(name);
      return it == environment.end() ? nullptr : it->second.c_str();
    };
    // Answers in place of a real permission test, which would not work for a user such as root who
    // may write anywhere. It also checks that the folder asked about is the program folder.
    hooks.folder_writable = [&](const std::string& folder) {
      EXPECT_EQ(folder, dir_.path());
      return writable;
    };
    ASSERT_EQ(Run({"--json", "--alphabet", "1", "WORD"}, hooks), kExitFound) << err_.str();
    const auto report = nlohmann::json::parse(out_.str());
    const std::string page = (writable ? dir_.path() : data) + "result.html";
    EXPECT_EQ(report["page"], page) << writable;
    EXPECT_EQ(report["depth"], "normal") << "neither stored depth is read; " << writable;
    // The report could name a page that was never written, so the file itself is looked for too.
    EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
    EXPECT_EQ(std::filesystem::exists(dir_.path() + "result.html"), writable);
  }
}

// After Paranoic and Russian were picked in the window, a script's run is the same as
// before: normal depth, the locale's language (English here), and the alphabet that
// language prefers on a tie of the phrase's letters.
TEST_F(CliAppTest, TheWindowsStoredDepthAndLanguageAreNotRead) {
  // A second Latin alphabet, the one a Russian interface preselects.
  dir_.Write("2.abc",
             "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\n"
             "small_abc=abcdefghijklmnopqrstuvwxyz\n[ENGLISH]\nlanguage=Latin\n"
             "[RUSSIAN]\nlanguage=Русский\n");
  // Both language files exist, so a stored RUSSIAN could take effect if the settings were read.
  dir_.Write("ENGLISH.lng", "[Messages]\nmNoWorkTitle=English title\n");
  dir_.Write("RUSSIAN.lng", "[Messages]\nmNoWorkTitle=Russian title\n");
  const std::string list = dir_.Write("list.txt", "WORD\n");
  // The first pass has no settings file and sets the standard; the second adds one and must give
  // the same figures. The order matters, because the file stays in the folder once written.
  for (const char* settings : {"", "[General]\nSearch=4\nLanguage=RUSSIAN\n"}) {
    if (*settings != 0) dir_.Write("Quarvex.ini", settings);
    ASSERT_EQ(Run({"--json", "--batch", list}), kExitFound) << settings << err_.str();
    // The list has one line, so the output is a single JSON row and can be parsed whole.
    const auto row = nlohmann::json::parse(out_.str());
    EXPECT_EQ(row["depth"], "normal") << settings;
    EXPECT_EQ(row["alphabet"], 1) << settings;
    EXPECT_EQ(row["matches"], 2306) << settings;
    // The empty phrase brings up the refusal whose first line tells the language in use.
    EXPECT_EQ(Run({""}), kExitRefused);
    EXPECT_EQ(err_.str().rfind("English title\n", 0), 0u) << settings << err_.str();
  }
  // The preselection itself works: the Russian interface, asked for, takes the second.
  ASSERT_EQ(Run({"--json", "--language", "RUSSIAN", "--depth", "quick", "WORD"}), kExitFound);
  // WORD fits both alphabets equally, so the language decides: 2.abc has a Russian name and 1 is
  // passed over. Without this check, the 1 expected in the loop could also mean that the language
  // never has a say.
  EXPECT_EQ(nlohmann::json::parse(out_.str())["alphabet"], 2);
}

TEST_F(CliAppTest, CtrlCStopsTheSearchAndTheFoundPartIsWritten) {
  CliHooks hooks;
  hooks.on_step = [](int step) {
    // raise delivers the signal in this thread before it returns, so the stop comes at a fixed
    // step and not after some delay. The default action of SIGINT would end the test program, so
    // this relies on RunCli handling the signal while it counts.
    if (step == 1500) std::raise(SIGINT);
  };
  EXPECT_EQ(Run({"--depth", "quick", "--alphabet", "1", "--json", "WORD"}, hooks), kExitStopped);
  const auto report = nlohmann::json::parse(out_.str());
  EXPECT_EQ(report["outcome"], "stopped");
  EXPECT_GT(report["matches"].get<int>(), 0);
  // 3884584 is the full number for quick depth. Fewer variants, with some matches already found,
  // shows that the search stopped partway.
  EXPECT_LT(report["variants"].get<int>(), 3884584);
  // The page must state the same partial count as the JSON.
  EXPECT_NE(dir_.Read("result.html").find("Found <b>" + report["matches"].dump() + "</b>"),
            std::string::npos);
}

TEST_F(CliAppTest, ProgressLineFollowsTheSecondBar) {
  CliHooks hooks;
  // Asks for the progress line explicitly, since err_ is a string stream and not a terminal.
  hooks.show_progress = 1;
  Run({"--depth", "quick", "--alphabet", "1", "WORD"}, hooks);
  // Each update starts with a carriage return, so that on a terminal it overwrites the one before.
  // The line goes to stderr and leaves stdout to the result.
  EXPECT_NE(err_.str().find("\rCounting... 50%"), std::string::npos);
  EXPECT_NE(err_.str().find("\rCounting... 100%"), std::string::npos);
}

// A second script: alphabets listed and named in any language, the phrase folded to the
// alphabet's letters unless --marks keep, and text that is not UTF-8 refused.
class CliScriptsTest : public CliAppTest {
 protected:
  // The Greek alphabet lists 24 plain letters in each case, with no accented letters and no final
  // sigma. Phrases with those need folding before they can match, which the tests below rely on.
  // The alphabet has an English and a Greek name, and both can be used to pick it.
  CliScriptsTest() {
    dir_.Write("2.abc",
               "[General]\nbig_abc=ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ\nsmall_abc=αβγδεζηθικλμνξοπρστυφχψω\n"
               "[ENGLISH]\nlanguage=Greek\n[GREEK]\nlanguage=Ελληνικά\n");
  }

  // Parses the output of the last run anew at each call. Text that is not JSON gives a discarded
  // value and does not throw.
  nlohmann::json Json() const { return nlohmann::json::parse(out_.str(), nullptr, false); }
};

TEST_F(CliScriptsTest, ListAlphabetsAsTextAndJson) {
  ASSERT_EQ(Run({"--list-alphabets"}), 0) << err_.str();
  // Tabs separate the number, the names and the letter counts, so the commas between names cannot
  // be mistaken for a column break.
  EXPECT_EQ(out_.str(),
            "1\tEnglish, Английский\t26 capitals, 26 small letters\n"
            "2\tGreek, Ελληνικά\t24 capitals, 24 small letters\n");
  ASSERT_EQ(Run({"--list-alphabets", "--json"}), 0) << err_.str();
  // Compared as parsed values: the order of keys and the spacing do not matter, but the order of
  // the alphabets and of their names does.
  EXPECT_EQ(Json(), nlohmann::json::parse(
                        R"([{"number":1,"names":["English","Английский"],"capitals":26,"small":26},
                            {"number":2,"names":["Greek","Ελληνικά"],"capitals":24,"small":24}])"));
}

TEST_F(CliScriptsTest, AlphabetByItsNameInAnyLanguageAndCase) {
  // The last name is the Greek one in capitals with its accent kept, so ignoring case has to work
  // beyond ASCII. The "2" shows that the number picks the same alphabet.
  for (const char* name : {"Greek", "gReEk", "Ελληνικά", "ελληνικά", "ΕΛΛΗΝΙΚΆ", "2"}) {
    ASSERT_EQ(Run({"--json", "--depth", "quick", "--alphabet", name, "ΛΑΤΕΙΝΟΣ"}), kExitFound)
        << name << ": " << err_.str();
    EXPECT_EQ(Json()["alphabet"], 2) << name;
  }
  // The same name without its accent. Case is ignored in a name, but marks are not.
  EXPECT_EQ(Run({"--alphabet", "ελληνικα", "ΛΑΤΕΙΝΟΣ"}), kExitRefused) << "accents count";
  EXPECT_NE(err_.str().find("no alphabet named \"ελληνικα\""), std::string::npos) << err_.str();
}

TEST_F(CliScriptsTest, FoldedPhraseIsNamedAndMarksKeepCountsAsTyped) {
  // No alphabet is named, so the Greek letters choose it, accents or not.
  ASSERT_EQ(Run({"--depth", "quick", "λατεῖνος"}), kExitFound) << err_.str();
  EXPECT_NE(out_.str().find("\nCounted as: λατεινος\n"), std::string::npos) << out_.str();
  ASSERT_EQ(Run({"--json", "--depth", "quick", "λατεῖνος"}), kExitFound);
  // The accented iota loses its mark, while the final sigma stays in the text shown.
  EXPECT_EQ(Json()["counted_phrase"], "λατεινος") << "final sigma is spelling";
  // Copied now, because the next run replaces the output that Json() reads.
  const auto folded_matches = Json()["matches"];
  EXPECT_NE(dir_.Read("result.html").find("<bdi>λατεινος</bdi>"), std::string::npos);

  ASSERT_EQ(Run({"--json", "--depth", "quick", "--marks", "keep", "λατεῖνος"}), kExitFound);
  EXPECT_FALSE(Json().contains("counted_phrase")) << out_.str();
  // Keeping the marks turns two of the eight characters into non-letters, so a different sum is
  // counted. Equal figures would mean that --marks had no effect.
  EXPECT_NE(Json()["matches"], folded_matches) << "ῖ and ς count as non-letters when kept";
  EXPECT_NE(dir_.Read("result.html").find("<bdi>λατεῖνος</bdi>"), std::string::npos);
  const auto kept_matches = Json()["matches"];
  ASSERT_EQ(Run({"--depth", "quick", "--marks", "keep", "λατεῖνος"}), kExitFound);
  EXPECT_EQ(out_.str().find("Counted as"), std::string::npos);
  // keep is accepted above and drop is not, so an unknown value is refused and not ignored.
  EXPECT_EQ(Run({"--marks", "drop", "λατεῖνος"}), kExitRefused);

  // A list's rows fold, or keep what was typed, as a single phrase does.
  const std::string list = dir_.Write("list.txt", "λατεῖνος\n");
  for (const bool keep : {false, true}) {
    std::vector<std::string> args = {"--json", "--depth", "quick", "--batch", list};
    if (keep) args.insert(args.begin(), {"--marks", "keep"});
    ASSERT_EQ(Run(args), kExitFound) << err_.str();
    // A list's row must give the same figure as the single phrase did in the same mode, so both
    // ways of running are held to one rule.
    EXPECT_EQ(Json()["matches"], keep ? kept_matches : folded_matches) << out_.str();
    EXPECT_EQ(Json().contains("counted_phrase"), !keep) << out_.str();
  }
}

// Letters the alphabet does not hold are named under the phrase as counted, in the text, the
// JSON and a list's rows, and the box's own text is printed without the line a second time.
TEST_F(CliScriptsTest, LettersLeftOutAreNamed) {
  // Five Greek letters against four Latin ones: the Greek alphabet wins, and the Latin word is the
  // part left out.
  ASSERT_EQ(Run({"--depth", "quick", "Nero Νερων"}), kExitFound) << err_.str();
  const std::string page = dir_.path() + "result.html";
  EXPECT_EQ(out_.str().rfind("Alphabet: Greek, chosen for the phrase's letters\n"
                             "Counted as: Νερων\n"
                             "Nero: not letters of the Greek alphabet\n"
                             "Found 1140 correspondence(-s):;  Time spent: ",
                             0),
            0u)
      << out_.str();
  // The start and the end of the output are checked separately, because the time between them
  // varies.
  EXPECT_TRUE(
      out_.str().ends_with(" ms\nFound coding variants were placed into file \"" + page + "\"\n"))
      << out_.str();
  // The first and the last place of "Nero:" are the same, so it occurs once.
  EXPECT_EQ(out_.str().rfind("Nero:"), out_.str().find("Nero:")) << "named once";

  ASSERT_EQ(Run({"--json", "--depth", "quick", "Nero Νερων"}), kExitFound);
  EXPECT_EQ(Json()["counted_phrase"], "Νερων");
  // The word is listed whole, not letter by letter.
  EXPECT_EQ(Json()["left_out"], nlohmann::json::parse(R"(["Nero"])"));
  ASSERT_EQ(Run({"--json", "--depth", "quick", "Νερων"}), kExitFound);
  EXPECT_FALSE(Json().contains("left_out")) << out_.str();

  const std::string list = dir_.Write("list.txt", "Nero Νερων\nΝερων\n");
  ASSERT_EQ(Run({"--json", "--depth", "quick", "--batch", list}), kExitFound) << err_.str();
  std::istringstream rows(out_.str());
  std::string row;
  ASSERT_TRUE(std::getline(rows, row));
  EXPECT_EQ(nlohmann::json::parse(row)["left_out"], nlohmann::json::parse(R"(["Nero"])"));
  ASSERT_TRUE(std::getline(rows, row));
  // The second row has nothing left out, so the first row's list must not carry over to it.
  EXPECT_FALSE(nlohmann::json::parse(row).contains("left_out")) << row;
}

TEST_F(CliScriptsTest, TextThatIsNotUtf8IsRefused) {
  // The bytes FF and FE never occur in UTF-8.
  EXPECT_EQ(Run({"--json", "ab\xFF\xFE"}), kExitRefused);
  EXPECT_EQ(Json()["outcome"], "refused");
  EXPECT_NE(Json()["message"].get<std::string>().find("not valid UTF-8"), std::string::npos);
  // In a list, the line alone is refused; the others are counted.
  const std::string list = dir_.Write("list.txt", "WORD\nab\xC0\xAF\nλόγος\n");
  // The status of the whole list is a refusal because one line was refused, although the other two
  // were counted.
  EXPECT_EQ(Run({"--json", "--depth", "quick", "--batch", list}), kExitRefused);
  std::istringstream rows(out_.str());
  std::vector<nlohmann::json> parsed;
  for (std::string row; std::getline(rows, row);) parsed.push_back(nlohmann::json::parse(row));
  ASSERT_EQ(parsed.size(), 3u) << out_.str();
  EXPECT_EQ(parsed[0]["outcome"], "found");
  EXPECT_EQ(parsed[1]["outcome"], "refused");
  // C0 AF is an overlong form of the slash, which UTF-8 forbids, so the check has to look further
  // than whether the bytes come in pairs.
  EXPECT_NE(parsed[1]["message"].get<std::string>().find("not valid UTF-8"), std::string::npos);
  EXPECT_EQ(parsed[2]["alphabet"], 2) << "each line chooses its alphabet and its table";
  // The accent is gone, so this row was folded by the Greek alphabet even though the first row
  // used the English one.
  EXPECT_EQ(parsed[2]["counted_phrase"], "λογος");
}

TEST_F(CliAppTest, HelpAndVersion) {
  std::ostringstream out, err;
  // Neither --version nor --help needs a folder or a phrase, so RunCli is called without the
  // fixture's --dir.
  EXPECT_EQ(RunCli({"--version"}, out, err), 0);
  EXPECT_EQ(out.str(), std::string("quarvex-cli ver. ") + kVersionNumber + "\n");
  out.str("");
  EXPECT_EQ(RunCli({"--help"}, out, err), 0);
  const std::string help = out.str();
  EXPECT_NE(help.find("--depth"), std::string::npos);
  // After the options: every exit status, then one example as its last line.
  const std::size_t statuses = help.find("\nExit status:");
  ASSERT_NE(statuses, std::string::npos) << help;
  EXPECT_GT(statuses, help.find("--json"));
  // The spaces around each number keep 1 from being found inside 130.
  for (const char* status : {" 0 ", " 1 ", " 2 ", " 3 ", " 130 "}) {
    EXPECT_NE(help.find(status, statuses), std::string::npos) << status << " in " << help;
  }
  // Searched from the end, because the example has to be the last thing printed.
  const std::size_t example = help.rfind("\nExample: quarvex-cli ");
  ASSERT_NE(example, std::string::npos) << help;
  EXPECT_GT(example, statuses);
  // The first newline after the example's own is also the last character of the help, so nothing
  // follows that line.
  EXPECT_EQ(help.find('\n', example + 1), help.size() - 1) << "the example ends the help";

  // The example counts as it stands in a folder with the shipped alphabets.
  std::vector<std::string> args;
  // Starts after the program's name, leaving just the arguments. std::quoted reads a phrase in
  // double quotes as one word, much as a shell would, so a phrase with spaces stays a single
  // argument.
  std::istringstream words(help.substr(example + std::strlen("\nExample: quarvex-cli ")));
  std::string word;
  while (words >> std::quoted(word)) args.push_back(word);
  // Run adds --dir with the fixture's folder, so an example that stops working, for instance after
  // an option is renamed, fails here.
  EXPECT_EQ(Run(args), kExitFound) << err_.str();
}

}  // namespace
}  // namespace quarvex
