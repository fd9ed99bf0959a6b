// SPDX-License-Identifier: GPL-3.0-or-later
// The one JSON schema of counts: exact lines, since scripts and the web page read them.
#include "core/count_json.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <tuple>

#include "core/count_names.h"
#include "core/verdict.h"
#include "language/locale_language.h"

namespace quarvex {
namespace {

// Pins the exact text of the JSON written for counts, list rows, worker replies and lookup tables,
// and the names spelt in it. Two helpers build a report and its figures from fixed numbers; the
// tests vary parts of them, turn them into JSON and compare either the whole line or a fragment.
// Keys come in alphabetical order, so a new or renamed key breaks the whole-line comparisons. The
// longer tests change one report step by step, so later checks depend on what earlier steps left
// in it.
CountReport Counted() {
  CountReport report;
  report.stage = CountStage::kCounted;
  report.alphabet_index = 0;
  report.outcome = CountOutcome::kFound;
  report.counts.VariantCount = 100;
  report.counts.MatchCount = 7;
  report.counts.MatchesInBestPass = 2;
  report.counts.MatchesInGoodPass = 5;
  report.milliseconds = 12;
  report.page_path = "/p/result.html";
  report.page_written = true;
  report.boxes.push_back({CountBoxKind::kOutcome, {"text", "Found 7", MessageIcon::kInformation}});
  return report;
}

// The sweep holds one count for each total of the range, lowest first: {665, 667} with {9, 7, 8}
// gives 666 the count 7. The baseline is the same for every caller, so its expected text,
// including the interval for 1 of 3, recurs unchanged in several tests.
CountFigures Figures(TotalRange range, std::vector<std::int64_t> sweep) {
  CountFigures figures;
  figures.worked_out = true;
  figures.range = range;
  figures.sweep = std::move(sweep);
  BaselineFigures baseline;
  baseline.phrases = 3;
  baseline.seed = 9;
  baseline.min = 1;
  baseline.median = 2;
  baseline.p90 = 4;
  baseline.max = 4;
  baseline.at_least = 1;
  figures.baseline = baseline;
  return figures;
}

// The braces are left off so that the test adds them itself. Index 0 in the report is written as
// alphabet 1, while the depth and the phrase come from the arguments of the call, not from the
// report.
constexpr const char* kCountKeys =
    R"("alphabet":1,"best":2,"depth":"hard","good":5,"matches":7,"milliseconds":12,)"
    R"("outcome":"found","page":"/p/result.html","page_written":true,"phrase":"Fig leaf",)"
    R"("rest":0,"variants":100)";

TEST(CountJsonTest, CountWithAndWithoutItsFigures) {
  CountReport report = Counted();
  // This report has no figures yet, so the keys baseline, rank and sweep are absent altogether
  // rather than null.
  EXPECT_EQ(CountJson("Fig leaf", SearchDepth::kHard, report), std::string("{") + kCountKeys + "}");

  // The figures' keys take their places in the alphabetical order. The baseline's 1 of 3
  // has Wilson's 95% interval 6.1-79.2 %, worked out from the formula apart from the code.
  report.figures = Figures({665, 667}, {9, 7, 8});
  // Rank 3 is the place of 666 by count, highest first: its 7 stands behind 9 and 8. The interval
  // is compared digit for digit here, so a change in the order of the floating-point operations
  // could already fail this line.
  const std::string expected =
      R"({"alphabet":1,"baseline":{"at_least":1,"interval":[0.06149194472039615,0.7923403991979523],)"
      R"("max":4,"median":2,"min":1,"p90":4,"phrases":3,"seed":9},)"
      R"("best":2,"depth":"hard","good":5,"matches":7,"milliseconds":12,"outcome":"found",)"
      R"("page":"/p/result.html","page_written":true,"phrase":"Fig leaf","rank":3,"rest":0,)"
      R"("sweep":{"counts":[9,7,8],"from":665,"to":667},"variants":100})";
  EXPECT_EQ(CountJson("Fig leaf", SearchDepth::kHard, report), expected);

  // 666 outside the range: no rank.
  report.figures = Figures({1, 3}, {0, 0, 1});
  // Only the key is searched for, since the sweep and the baseline are still written for such a
  // range.
  EXPECT_EQ(CountJson("Fig leaf", SearchDepth::kHard, report).find("\"rank\""), std::string::npos);

  // Figures that a stop cut short are left out, as is a page that was not asked for.
  report.figures.stopped = true;
  // An empty path is written as null and not as an empty string, while page_written stays a plain
  // boolean.
  report.page_path.clear();
  report.page_written = false;
  const std::string stopped = CountJson("Fig leaf", SearchDepth::kHard, report);
  EXPECT_EQ(stopped.find("\"sweep\""), std::string::npos);
  EXPECT_EQ(stopped.find("\"baseline\""), std::string::npos);
  EXPECT_NE(stopped.find(R"("page":null,"page_written":false)"), std::string::npos) << stopped;
}

TEST(CountJsonTest, TextIsEscapedAndInvalidUtf8Replaced) {
  EXPECT_EQ(RefusedJson("say \"hi\"\n\x01"),
            R"({"message":"say \"hi\"\n\u0001","outcome":"refused"})");
  // A lone 0xFF is never valid UTF-8, and nlohmann's dump throws on it unless told to replace it.
  // The expected bytes EF BF BD are U+FFFD. The blank after \xBD also ends the hex escape; a "b"
  // directly behind it would be read as another hex digit.
  EXPECT_EQ(RefusedJson("bad \xFF byte"),
            "{\"message\":\"bad \xEF\xBF\xBD byte\",\"outcome\":\"refused\"}");
}

TEST(CountJsonTest, ListRows) {
  BatchRow refused;
  refused.phrase = "x";
  // The request to choose an alphabet is no real index, so it must come out as null and not as a
  // number. A refused row carries its message in place of the counts.
  refused.alphabet_index = kChooseAlphabet;
  refused.refused = true;
  refused.message = "Too short";
  EXPECT_EQ(
      BatchRowJson(refused, SearchDepth::kQuick),
      R"({"alphabet":null,"depth":"quick","message":"Too short","outcome":"refused","phrase":"x"})");

  BatchRow row;
  row.phrase = "WORD";
  row.alphabet_index = 1;
  row.outcome = CountOutcome::kNotFound;
  // The other counts keep their defaults, and the row writes them as 0 instead of leaving them
  // out. Unlike a single count, a row has no page or milliseconds keys.
  row.variants = 10;
  row.figures = Figures({665, 667}, {9, 7, 8});
  EXPECT_EQ(
      BatchRowJson(row, SearchDepth::kNormal),
      R"({"alphabet":2,"baseline":{"at_least":1,)"
      R"("interval":[0.06149194472039615,0.7923403991979523],"max":4,"median":2,"min":1,"p90":4,)"
      R"("phrases":3,"seed":9},"best":0,"depth":"normal","good":0,"matches":0,)"
      R"("outcome":"not_found","phrase":"WORD","rank":3,"rest":0,)"
      R"("sweep":{"counts":[9,7,8],"from":665,"to":667},"variants":10})");
}

TEST(CountJsonTest, WorkerReplies) {
  CountReport refused;
  refused.stage = CountStage::kNoAlphabet;
  refused.boxes.push_back(
      {CountBoxKind::kNoAlphabet, {"No letters", "Error", MessageIcon::kWarning}});
  // A count that never ran is answered with its stage and boxes alone, so a reader has to look at
  // the stage before it expects any numbers.
  EXPECT_EQ(
      WorkerCountJson("WORD", SearchDepth::kQuick, refused),
      R"({"boxes":[{"caption":"Error","icon":"warning","kind":"no_alphabet","text":"No letters"}],)"
      R"("stage":"no_alphabet"})");

  CountReport report = Counted();
  // The same keys as in CountJson, with boxes and stage sorted in among them. The box is filled in
  // the order text, caption, icon but written as caption, icon, kind, text.
  EXPECT_EQ(WorkerCountJson("Fig leaf", SearchDepth::kHard, report),
            R"({"alphabet":1,"best":2,"boxes":[{"caption":"Found 7","icon":"information",)"
            R"("kind":"outcome","text":"text"}],"depth":"hard","good":5,"matches":7,)"
            R"("milliseconds":12,"outcome":"found","page":"/p/result.html","page_written":true,)"
            R"("phrase":"Fig leaf","rest":0,"stage":"counted","variants":100})");

  MessageTable messages;
  EXPECT_EQ(WorkerFiguresJson(report, messages), "") << "no figures were worked out";
  report.figures = Figures({665, 667}, {9, 7, 8});
  // The baseline's share, 1 of 3, with its 95% Wilson interval worked by hand: 6.1-79.2 %.
  nlohmann::json with_interval = nlohmann::json::parse(WorkerFiguresJson(report, messages));
  // The interval is checked within a tolerance and then erased, so that the remaining line can be
  // compared exactly without depending on the last digits of a double.
  const nlohmann::json interval = with_interval["baseline"]["interval"];
  // Stops the test here on a wrong size, because indexing a const JSON array past its end is
  // undefined.
  ASSERT_EQ(interval.size(), 2u) << with_interval;
  EXPECT_NEAR(interval[0].get<double>(), 0.06149, 0.00001);
  EXPECT_NEAR(interval[1].get<double>(), 0.79234, 0.00001);
  with_interval["baseline"].erase("interval");
  EXPECT_EQ(
      with_interval.dump(),
      R"({"baseline":{"at_least":1,"max":4,"median":2,"min":1,"p90":4,"phrases":3,"seed":9},)"
      R"("chart_numbers":{"count_666":"7","from":"665","highest":"9","rank":"3","to":"667",)"
      R"("totals":"3"},"rank":3,"sentence":"1 of 3 random phrases of the same shape and the )"
      R"(same repeated letters reach 666 at least as often.","stopped":false,"sweep":{"counts":[9,7,8],"from":665,"to":667}})");
  // The chart's numbers are grouped as the interface language groups them.
  MessageTable german;
  // Only numbers of four or more digits show the separator: 7000 becomes 7.000 while 665 stays as
  // it is. The chart's numbers are therefore strings, unlike the plain numbers in the sweep.
  german.mDigitGroupSeparator = ".";
  report.figures = Figures({665, 667}, {9000, 7000, 12345});
  EXPECT_NE(WorkerFiguresJson(report, german)
                .find(R"("chart_numbers":{"count_666":"7.000","from":"665","highest":"12.345",)"
                      R"("rank":"3","to":"667","totals":"3"})"),
            std::string::npos)
      << WorkerFiguresJson(report, german);
  report.figures.stopped = true;
  // The sweep and baseline are still in the struct, yet nothing but the flag is written.
  EXPECT_EQ(WorkerFiguresJson(report, messages), R"({"stopped":true})");

  // The verdict and the phrases of real words, drawn or left out; without letters, only
  // the verdict.
  report.figures = Figures({665, 667}, {9, 7, 8});
  report.figures.verdict = Verdict{Judgement::kUnusual, "Unusual: ...", 33};
  report.figures.words.emplace();
  // The reference points into the optional, so it holds only until the figures are replaced as a
  // whole further down; it must not be used after that.
  WordsFigures& words = *report.figures.words;
  words.list = "english.txt";
  words.phrases = 4;
  words.seed = 9;
  words.median = 3;
  words.at_least = 0;
  words.top = {{"Cat", 6}, {"Дом", 5}};
  const std::string figures = WorkerFiguresJson(report, messages);
  EXPECT_NE(
      figures.find(R"("verdict":{"judgement":"unusual","percentile":33,"text":"Unusual: ..."})"),
      std::string::npos)
      << figures;
  // 0 of 4: 0-49.0 %.
  EXPECT_NE(figures.find(R"("words":{"at_least":0,"interval":[0.0,0.48989083645459)"),
            std::string::npos)
      << figures;
  EXPECT_NE(figures.find(R"(,"list":"english.txt","median":3,"phrases":4,)"
                         R"("seed":9,"top":[{"matches":6,"phrase":"Cat"},)"
                         R"({"matches":5,"phrase":"Дом"}]})"),
            std::string::npos)
      << figures;
  // The page shows the real words' line under the chart, as the window does.
  EXPECT_NE(
      figures.find(R"("words_sentence":)" + nlohmann::json(WordsText(messages, words)).dump()),
      std::string::npos)
      << figures;
  EXPECT_NE(WordsText(messages, words).find("\"Cat\""), std::string::npos) << "the example";
  // Assigning through the reference clears the old values but keeps the optional filled. The
  // emptied list name is then written as null.
  words = WordsFigures{};
  words.left_out = WordsLeftOut::kNoList;
  words.message = "why";
  EXPECT_NE(WorkerFiguresJson(report, messages)
                .find(R"("words":{"left_out":"no_list","list":null,"message":"why"})"),
            std::string::npos);
  // The sentence comes from the message table, whereas the "why" set above appears only as the
  // message inside words.
  EXPECT_NE(WorkerFiguresJson(report, messages)
                .find(R"("words_sentence":)" + nlohmann::json(messages.mWordsNoList).dump()),
            std::string::npos);
  // Fresh figures drop the sweep, baseline and words of the steps before, so the exact line below
  // can hold the verdict alone. A percentile without a value is written as null.
  report.figures = CountFigures{};
  report.figures.worked_out = true;
  report.figures.no_letters = true;
  report.figures.verdict = Verdict{Judgement::kNoLetters, "No letters.", std::nullopt};
  EXPECT_EQ(WorkerFiguresJson(report, messages),
            R"({"stopped":false,"verdict":{"judgement":"no_letters","percentile":null,)"
            R"("text":"No letters."}})");

  // The preselected index is passed through counted from 0, unlike the alphabet key of a count,
  // which is counted from 1.
  EXPECT_EQ(AlphabetListJson({"English", "Русский"}, 1),
            R"({"names":["English","Русский"],"preselected":1})");
}

TEST(CountJsonTest, EveryBoxKindIconAndLeftOutListIsSpelt) {
  // Icon and kind are neighbours in the sorted keys, so one fragment checks both spellings and
  // that they belong to the same box.
  const std::vector<std::tuple<CountBoxKind, MessageIcon, std::string>> boxes = {
      {CountBoxKind::kOutcome, MessageIcon::kNone, R"("icon":"none","kind":"outcome")"},
      {CountBoxKind::kPhraseRefused, MessageIcon::kWarning,
       R"("icon":"warning","kind":"phrase_refused")"},
      {CountBoxKind::kNoAlphabet, MessageIcon::kInformation,
       R"("icon":"information","kind":"no_alphabet")"},
      {CountBoxKind::kCreateFailed, MessageIcon::kError,
       R"("icon":"error","kind":"create_failed")"},
      {CountBoxKind::kWriteFailed, MessageIcon::kError, R"("icon":"error","kind":"write_failed")"},
  };
  for (const auto& [kind, icon, spelt] : boxes) {
    CountReport report;
    report.stage = CountStage::kPhraseRefused;
    report.boxes.push_back({kind, {"t", "c", icon}});
    EXPECT_NE(WorkerCountJson("W", SearchDepth::kQuick, report).find(spelt), std::string::npos)
        << spelt;
  }

  for (const auto& [left_out, spelt] : std::vector<std::pair<WordsLeftOut, std::string>>{
           {WordsLeftOut::kNoList, "no_list"},
           {WordsLeftOut::kUnreadable, "unreadable"},
           {WordsLeftOut::kNoWordLength, "no_word_of_length"}}) {
    CountReport report = Counted();
    report.figures = Figures({665, 667}, {9, 7, 8});
    // The words must exist before the next line reaches into them, as -> on an empty optional is
    // undefined.
    report.figures.words.emplace();
    report.figures.words->left_out = left_out;
    // The closing quote is part of the search, so a longer name that merely begins with the
    // expected one does not pass.
    EXPECT_NE(WorkerFiguresJson(report, MessageTable()).find("\"left_out\":\"" + spelt + "\""),
              std::string::npos)
        << spelt;
  }
}

// The names the command line, the JSON and the web page spell, typed here: each depth,
// engine and outcome by its name, both ways.
TEST(CountNamesTest, EachNameStandsForItsValue) {
  const std::pair<const char*, SearchDepth> depths[] = {{"quick", SearchDepth::kQuick},
                                                        {"normal", SearchDepth::kNormal},
                                                        {"hard", SearchDepth::kHard},
                                                        {"paranoic", SearchDepth::kParanoic}};
  for (const auto& [name, depth] : depths) {
    EXPECT_EQ(DepthNamed(name), depth) << name;
    EXPECT_EQ(DepthName(depth), name) << name;
  }
  EXPECT_EQ(DepthNames(), (std::vector<std::string>{"quick", "normal", "hard", "paranoic"}));
  // Names match exactly: another case, an empty string or a trailing blank gives no depth, not a
  // default one.
  for (const char* unknown : {"deep", "Quick", "", "quick "}) {
    EXPECT_FALSE(DepthNamed(unknown).has_value()) << '"' << unknown << '"';
  }
  EXPECT_EQ(EngineNames(), (std::vector<std::string>{"plain", "fast"}));
  EXPECT_EQ(EngineNamed("plain"), SearchEngine::kPlain);
  EXPECT_EQ(EngineNamed("fast"), SearchEngine::kFast);
  EXPECT_FALSE(EngineNamed("count_only").has_value());
  // Compares the characters; a plain equality check on C strings would compare their addresses.
  EXPECT_STREQ(OutcomeName(CountOutcome::kFound), "found");
  EXPECT_STREQ(OutcomeName(CountOutcome::kStopped), "stopped");
  EXPECT_STREQ(OutcomeName(CountOutcome::kNotFound), "not_found");
}

// The tables the web page asks for, with the numbers the settings and the page's address
// give the depths.
TEST(CountNamesTest, TablesForTheWebPage) {
  // The numbers start at 1 and follow the order of DepthNames, so reordering the depths would
  // change what a stored number means.
  EXPECT_EQ(DepthsJson(), R"([{"name":"quick","number":1},{"name":"normal","number":2},)"
                          R"({"name":"hard","number":3},{"name":"paranoic","number":4}])");
  const nlohmann::json locales = nlohmann::json::parse(LocaleLanguagesJson());
  ASSERT_EQ(locales.size(), LocaleLanguages().size());
  // nlohmann reads a braced list of pairs that each begin with a string as an object, so this is
  // {"code":"de","language":"GERMAN"} and not an array. The first and last entries also pin the
  // order of the table.
  EXPECT_EQ(locales[0], (nlohmann::json{{"code", "de"}, {"language", "GERMAN"}}));
  EXPECT_EQ(locales.back(), (nlohmann::json{{"code", "uk"}, {"language", "UKRAINIAN"}}));
}

}  // namespace
}  // namespace quarvex
