// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet files shipped in data/: every one named in every shipped language, and
// every one counting a phrase of its own script to a match.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "core/alphabet_files.h"
#include "core/word_list.h"
#include "platform/ini_file.h"
#include "platform/utf8.h"
#include "support/shipped_data.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

const std::string& kShipped = testing::kShippedDataFolder;
using testing::ShippedLanguages;

// How many N.abc files the data folder holds, whatever their numbers.
int ShippedAlphabetFiles() {
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(kShipped)) {
    files += entry.path().extension() == ".abc" ? 1 : 0;
  }
  return files;
}

// The list stops at the first file without a name in the interface language, so a name
// missing from one file hides that file and every later one.
TEST(ShippedAlphabetsTest, EveryFileIsNamedOnceInEveryShippedLanguage) {
  const std::vector<std::string> languages = ShippedLanguages();
  ASSERT_GE(languages.size(), 2u);
  for (const std::string& language : languages) {
    const std::vector<std::string> names = AlphabetDisplayNames(kShipped, language);
    EXPECT_EQ(static_cast<int>(names.size()), ShippedAlphabetFiles()) << language;
    // One name stands for one file in the list and for --alphabet NAME.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << language;
  }
}

// A phrase of each shipped alphabet's script, by file number.
const std::map<int, std::string> kScriptPhrases = {
    {1, "WORD"},     {2, "Зверь"},    {3, "ΛΑΤΕΙΝΟΣ"}, {4, "ΛΑΤΕΙΝΟΣ"},
    {5, "נרון קסר"}, {6, "נרון קסר"}, {7, "عبد الله"}, {8, "Straße"},
    {9, "España"},   {10, "Źdźbło"},  {11, "Їжак"},    {12, "Ѳома"},
};

// The word list of each shipped alphabet's language, by file number: both Greek and both
// Hebrew files share theirs, and Church Slavonic, without a list of its own, draws on the
// Russian one.
const std::map<int, std::string> kLanguageLists = {
    {1, "english.txt"}, {2, "russian.txt"}, {3, "greek.txt"},      {4, "greek.txt"},
    {5, "hebrew.txt"},  {6, "hebrew.txt"},  {7, "arabic.txt"},     {8, "german.txt"},
    {9, "spanish.txt"}, {10, "polish.txt"}, {11, "ukrainian.txt"}, {12, "russian.txt"},
};

// Counted as the command line counts it, the alphabet named by its number; the page goes
// to a scratch folder so the shipped one stays untouched.
TEST(ShippedAlphabetsTest, EveryFileCountsAPhraseOfItsScriptToAMatch) {
  for (int file = 1; file <= ShippedAlphabetFiles(); ++file) {
    const auto phrase = kScriptPhrases.find(file);
    if (phrase == kScriptPhrases.end()) {
      ADD_FAILURE() << file << ".abc has no phrase of its script here";
      continue;
    }
    SCOPED_TRACE(std::to_string(file) + ".abc: " + phrase->second);
    testing::TempDir scratch;
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunCli(
        {"--dir", kShipped, "--language", "ENGLISH", "--alphabet", std::to_string(file), "--depth",
         "quick", "--output", scratch.path() + "result.html", "--json", phrase->second},
        out, err);
    EXPECT_EQ(status, kExitFound) << out.str() << err.str();
    if (status != kExitFound && status != kExitNotFound) continue;
    const nlohmann::json figures = nlohmann::json::parse(out.str());
    EXPECT_EQ(figures["alphabet"], file);
    EXPECT_GE(figures["matches"].get<long long>(), 1);
  }
}

// Each file names a shipped list with its licence beside it, and the phrases drawn from it
// for the file's phrase are words of the alphabet's letters: a list in another encoding,
// or of words the alphabet cannot spell, would leave the real words out.
TEST(ShippedAlphabetsTest, EveryFileNamesAListThatDrawsPhrasesOfItsLetters) {
  for (int file = 1; file <= ShippedAlphabetFiles(); ++file) {
    const auto phrase = kScriptPhrases.find(file);
    if (phrase == kScriptPhrases.end()) continue;  // reported by the test above
    SCOPED_TRACE(std::to_string(file) + ".abc: " + phrase->second);
    const std::string list =
        ReadIniString(AlphabetPath(kShipped, file), "General", kWordListKey, "");
    ASSERT_FALSE(list.empty()) << "names no word list";
    EXPECT_EQ(list, kLanguageLists.at(file)) << "another language's list";
    const std::string words = kShipped + kWordListFolder;
    const std::string licence = list.substr(0, list.rfind('.')) + ".copyright";
    EXPECT_TRUE(std::filesystem::is_regular_file(words + list)) << list;
    EXPECT_TRUE(std::filesystem::is_regular_file(words + licence)) << licence;

    testing::TempDir scratch;
    std::ostringstream out;
    std::ostringstream err;
    RunCli({"--dir", kShipped, "--language", "ENGLISH", "--alphabet", std::to_string(file),
            "--depth", "quick", "--output", scratch.path() + "result.html", "--json", "--words",
            "--word-phrases", "3", phrase->second},
           out, err);
    const nlohmann::json figures = nlohmann::json::parse(out.str(), nullptr, false);
    ASSERT_TRUE(figures.contains("words")) << out.str() << err.str();
    const nlohmann::json& drawn = figures["words"];
    EXPECT_EQ(drawn["list"], list);
    EXPECT_FALSE(drawn.contains("left_out")) << drawn.dump();
    // 3 asked, drawn on to 100, 400 or 1,600 while the verdict is open.
    const std::int64_t phrases = drawn["phrases"].get<std::int64_t>();
    EXPECT_TRUE(phrases == 3 || phrases == 100 || phrases == 400 || phrases == 1600) << phrases;
    const AlphabetText alphabet = LoadAlphabetText(kShipped, file - 1);
    ASSERT_FALSE(drawn["top"].empty());
    for (const nlohmann::json& top : drawn["top"]) {
      // Shown as the list writes its words: counted, each is of the alphabet's letters.
      const std::string text = FoldPhrase(top["phrase"].get<std::string>(), alphabet);
      const std::string counted = FoldPhrase(
          figures.value("counted_phrase", figures["phrase"].get<std::string>()), alphabet);
      EXPECT_EQ(CharacterCount(text), CharacterCount(counted)) << text;
      for (std::size_t pos = 0; pos < text.size();) {
        const char32_t code = NextCodePoint(text, pos);
        EXPECT_TRUE(code == U' ' || ListsLetter(alphabet, code)) << text;
      }
    }
  }
}

// Under a German interface a phrase that the English and German alphabets both spell goes
// to the German one (8.abc), counted alone or as a row of a list.
TEST(ShippedAlphabetsTest, ATieGoesToTheInterfaceLanguagesAlphabetAloneAndInAList) {
  testing::TempDir scratch;
  const std::vector<std::string> common = {"--dir",   kShipped, "--language", "GERMAN",
                                           "--depth", "quick",  "--json"};
  std::ostringstream out, err;
  std::vector<std::string> alone = common;
  alone.insert(alone.end(), {"--output", scratch.path() + "result.html", "Hand"});
  ASSERT_EQ(RunCli(alone, out, err), kExitFound) << err.str();
  EXPECT_EQ(nlohmann::json::parse(out.str())["alphabet"], 8);

  std::ostringstream list_out, list_err;
  std::vector<std::string> listed = common;
  listed.insert(listed.end(), {"--batch", scratch.Write("list.txt", "Hand\nWORD\n")});
  ASSERT_EQ(RunCli(listed, list_out, list_err), kExitFound) << list_err.str();
  std::istringstream rows(list_out.str());
  int read = 0;
  for (std::string row; std::getline(rows, row); ++read) {
    EXPECT_EQ(nlohmann::json::parse(row)["alphabet"], 8) << row;
  }
  EXPECT_EQ(read, 2);
}

// The page's heading shows the phrase as typed, with its final letters and marks, and
// the form it was counted in once, below it, as its readers write it: final letters and
// final sigma are spelling and stay. A phrase that lost nothing but final forms to folding
// has no second line.
TEST(ShippedAlphabetsTest, PagesShowThePhraseAsTypedAndOnceAsCounted) {
  struct Case {
    const char* phrase;
    int file;
    std::string typed;    // as the page writes it
    std::string counted;  // the same; empty when the page has no line for it
  };
  const Case cases[] = {
      {"Café crème", 1, "Caf&#233; cr&#232;me", "Cafe creme"},
      {"נֵרוֹן קֵסַר", 5, "<bdi>נֵרוֹן קֵסַר</bdi>", "<bdi>נרון קסר</bdi>"},
      {"Λατεῖνος", 3, "<bdi>Λατεῖνος</bdi>", "<bdi>Λατεινος</bdi>"},
      {"נרון קסר", 5, "<bdi>נרון קסר</bdi>", ""},
      {"Ιησους", 3, "<bdi>Ιησους</bdi>", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.phrase);
    testing::TempDir scratch;
    std::ostringstream out;
    std::ostringstream err;
    const int exit_code =
        RunCli({"--dir", kShipped, "--language", "ENGLISH", "--alphabet", std::to_string(c.file),
                "--depth", "quick", "--output", scratch.path() + "result.html", c.phrase},
               out, err);
    ASSERT_TRUE(exit_code == kExitFound || exit_code == kExitNotFound) << err.str();
    const std::string page = scratch.Read("result.html");
    const std::string heading = "<b>\"<font color=blue>" + c.typed + "</font>\"</b>";
    if (c.counted.empty()) {
      EXPECT_NE(page.find(heading + "</h2>"), std::string::npos) << page.substr(0, 1200);
      EXPECT_EQ(out.str().find("Counted as"), std::string::npos) << out.str();
      continue;
    }
    EXPECT_NE(page.find(heading + "<br><small>Counted as: <font color=blue>" + c.counted +
                        "</font></small></h2>"),
              std::string::npos)
        << page.substr(0, 1200);
    const std::size_t sections = page.find("<dir>");
    EXPECT_EQ(page.find(c.counted), page.rfind(c.counted, sections)) << "counted as, once";
  }
}

// The sections of a page without their numbers, in page order.
std::vector<std::string> UnnumberedSections(const std::string& page) {
  const std::string number_line = "Counting variant # ";
  std::vector<std::string> sections;
  for (std::size_t at = page.find(number_line); at != std::string::npos;) {
    const std::size_t body = page.find("</b>", at);
    const std::size_t next = page.find(number_line, body);
    sections.push_back(page.substr(body, page.rfind("<hr>", next) - body));
    at = next;
  }
  return sections;
}

// Alphabets without small letters: the phrase as typed, in capitals and under
// Upper+Lower is one and the same entry, searched once, so every numbering that gives
// 666 is on the page once.
TEST(ShippedAlphabetsTest, AlphabetsWithoutSmallLettersCountEachNumberingOnce) {
  struct Case {
    int file;
    std::string phrase;
    // A third of what the entry searched three times numbered.
    long long variants;
  };
  const Case cases[] = {{5, "נרון קסר", 1030920 / 3}, {7, "بسم الله", 1269048 / 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.file) + ".abc: " + c.phrase);
    testing::TempDir scratch;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(
        RunCli({"--dir", kShipped, "--language", "ENGLISH", "--alphabet", std::to_string(c.file),
                "--depth", "quick", "--output", scratch.path() + "result.html", "--json", c.phrase},
               out, err),
        kExitFound)
        << err.str();
    const nlohmann::json figures = nlohmann::json::parse(out.str());
    const std::vector<std::string> sections = UnnumberedSections(scratch.Read("result.html"));
    EXPECT_EQ(static_cast<long long>(sections.size()), figures["matches"].get<long long>());
    EXPECT_EQ(std::set<std::string>(sections.begin(), sections.end()).size(), sections.size())
        << "a section appears twice";
    EXPECT_EQ(figures["variants"].get<long long>(), c.variants);
  }
}

// English and German alphabets both hold every letter of the phrase: the interface
// language decides, and its alphabet names the words drawn.
TEST(ShippedAlphabetsTest, ATieOfLettersGoesToTheInterfaceLanguagesAlphabet) {
  struct Case {
    std::string language;
    int alphabet;
    std::string list;
  };
  const Case cases[] = {{"GERMAN", 8, "german.txt"}, {"ENGLISH", 1, "english.txt"}};
  for (const Case& c : cases) {
    testing::TempDir scratch;
    std::ostringstream out;
    std::ostringstream err;
    ASSERT_EQ(RunCli({"--dir", kShipped, "--language", c.language, "--depth", "quick", "--output",
                      scratch.path() + "result.html", "--words", "--word-phrases", "3", "--json",
                      "Zahl des Tieres"},
                     out, err),
              kExitFound)
        << c.language << err.str();
    const nlohmann::json figures = nlohmann::json::parse(out.str());
    EXPECT_EQ(figures["alphabet"], c.alphabet) << c.language;
    EXPECT_EQ(figures["words"]["list"], c.list) << c.language;
  }
}

}  // namespace
}  // namespace quarvex
