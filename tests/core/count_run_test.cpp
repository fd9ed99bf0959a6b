// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/count_run.h"

#include <gtest/gtest.h>

#include "report/page_file.h"
#include "support/recording_host.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

using testing::RecordingHost;
using testing::TempDir;

class CountRunTest : public ::testing::Test {
 protected:
  CountRunTest() : page_(dir_.path() + "result.html") {
    dir_.Write("1.abc", testing::EnglishAlphabetFile());
    host_.depth = SearchDepth::kQuick;
  }

  // The folder as its files now stand, opened afresh: a test writes files between counts.
  ProgramFolder* Folder() {
    folder_ = std::make_unique<ProgramFolder>(dir_.path());
    return folder_.get();
  }

  CountReport Count(const std::string& phrase, SearchEngine engine = SearchEngine::kFast,
                    int alphabet_index = 0) {
    return RunCount({Folder(), phrase, alphabet_index, &messages_, &page_, engine}, host_);
  }

  static std::size_t Occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = 0; (at = text.find(part, at)) != std::string::npos; ++at) ++count;
    return count;
  }

  TempDir dir_;
  MessageTable messages_;
  std::unique_ptr<ProgramFolder> folder_;
  PageFile page_;
  RecordingHost host_;
};

TEST_F(CountRunTest, FoundCountReportsItsFiguresAndOneBoxAfterWritingThePage) {
  const CountReport report = Count("WORD");
  EXPECT_EQ(report.stage, CountStage::kCounted);
  EXPECT_EQ(report.outcome, CountOutcome::kFound);
  EXPECT_EQ(report.counts.VariantCount, 3884584);
  EXPECT_EQ(report.counts.MatchCount, 1492);
  EXPECT_EQ(report.counts.MatchesInBestPass, 265);
  EXPECT_EQ(report.counts.MatchesInGoodPass, 1227);
  EXPECT_EQ(host_.count_beginnings, 1);
  EXPECT_TRUE(report.page_written);
  ASSERT_EQ(report.boxes.size(), 1u);
  EXPECT_EQ(report.boxes[0].kind, CountBoxKind::kOutcome);
  EXPECT_EQ(report.boxes[0].box.text,
            "Found coding variants were placed into file \"" + dir_.path() + "result.html\"");
  const std::string page = dir_.Read("result.html");
  EXPECT_EQ(Occurrences(page, "Counting variant #"), 1492u);
  EXPECT_NE(page.find("Found <b>1492</b>"), std::string::npos);
}

TEST_F(CountRunTest, RefusedPhraseAndMissingAlphabetStopBeforeTheSearch) {
  const CountReport refused = Count("W");
  EXPECT_EQ(refused.stage, CountStage::kPhraseRefused);
  EXPECT_EQ(refused.phrase_check, PhraseCheck::kTooShort);
  ASSERT_EQ(refused.boxes.size(), 1u);
  EXPECT_EQ(refused.boxes[0].box.caption, messages_.mTooShortTitle);
  EXPECT_EQ(host_.count_beginnings, 0) << "a refused phrase does not begin the count";

  const CountReport no_alphabet = Count("WORD", SearchEngine::kFast, 4);
  EXPECT_EQ(no_alphabet.stage, CountStage::kNoAlphabet);
  EXPECT_EQ(host_.count_beginnings, 1) << "the count began before the alphabet was loaded";
  ASSERT_EQ(no_alphabet.boxes.size(), 1u);
  EXPECT_EQ(no_alphabet.boxes[0].box.caption, "Error");
  EXPECT_TRUE(host_.steps.empty());
  EXPECT_TRUE(dir_.Read("result.html").empty()) << "no page without a search";
}

TEST_F(CountRunTest, NoMatchStillWritesThePage) {
  dir_.Write("1.abc", "[General]\nbig_abc=Q\nsmall_abc=q\n");
  const CountReport report = Count("xq");
  EXPECT_EQ(report.outcome, CountOutcome::kNotFound);
  EXPECT_TRUE(report.page_written);
  EXPECT_NE(dir_.Read("result.html").find("Found <b>0</b>"), std::string::npos);
}

// The page streams from a second run that retraces the first, which the user stopped:
// both runs must stop at the same place, on either engine.
TEST_F(CountRunTest, StoppedCountWritesThePageOfWhatWasFound) {
  host_.stop_at_step = 1500;  // in the second pass
  for (const SearchEngine engine : {SearchEngine::kFast, SearchEngine::kPlain}) {
    const CountReport report = Count("WORD", engine);
    EXPECT_EQ(report.outcome, CountOutcome::kStopped);
    EXPECT_GT(report.counts.MatchCount, 265);
    EXPECT_LT(report.counts.MatchCount, 1492);
    const std::string page = dir_.Read("result.html");
    EXPECT_EQ(Occurrences(page, "Counting variant #"),
              static_cast<std::size_t>(report.counts.MatchCount));
    EXPECT_NE(page.find("Found <b>" + std::to_string(report.counts.MatchCount) + "</b>"),
              std::string::npos);
    host_.steps.clear();
  }
}

// A stop heard while the page of a finished search is written ends the writing: the
// count is stopped and leaves no whole page. After a stop during the search the page
// is written whole, without asking.
TEST_F(CountRunTest, StopWhileThePageIsWrittenEndsTheCountAsStopped) {
  host_.stop_at_page_step = 1;
  const CountReport cut = Count("WORD");
  EXPECT_EQ(cut.outcome, CountOutcome::kStopped);
  EXPECT_EQ(cut.counts.MatchCount, 1492) << "the search had ended";
  EXPECT_TRUE(cut.page_status.ok());
  EXPECT_FALSE(cut.page_written);
  EXPECT_LT(Occurrences(dir_.Read("result.html"), "Counting variant #"), 265u);
  ASSERT_EQ(cut.boxes.size(), 1u);
  EXPECT_EQ(cut.boxes[0].box.caption, messages_.mSearchNotComplete);

  host_.page_steps = 0;
  host_.stop_at_step = 1500;
  const CountReport stopped = Count("WORD");
  EXPECT_EQ(stopped.outcome, CountOutcome::kStopped);
  EXPECT_TRUE(stopped.page_written);
  EXPECT_EQ(host_.page_steps, 0);
  EXPECT_EQ(Occurrences(dir_.Read("result.html"), "Counting variant #"),
            static_cast<std::size_t>(stopped.counts.MatchCount));
}

// A language change while the search runs reaches the sections found after it; the
// head is written with the texts of the end. The plain searcher writes each section as
// it finds it; the fast one writes them in a second run that must apply the change at
// the same step, so its page is the plain one byte for byte.
// The other words take their steps before the search's: a stop among them ends the count
// there, with nothing found and no page; the next count runs whole.
TEST_F(CountRunTest, StopDuringTheOtherWordsEndsTheCountBeforeItsSearch) {
  WordLists lists("own.txt", "Word\nlove\nbird\nfish\nlamb\nmoon\nstar\nking\nRome\nzero\n");
  const auto count = [&] {
    CountRequest request{Folder(), "WORD", 0, &messages_, &page_};
    request.other_words = &lists;
    request.other_words_on_page = true;
    host_.steps.clear();
    host_.done_reports.clear();
    return RunCount(request, host_);
  };
  Count("WORD");
  const std::size_t search_steps = host_.steps.size();
  const CountReport whole = count();
  ASSERT_TRUE(whole.other_words.has_value());
  ASSERT_EQ(whole.outcome, CountOutcome::kFound);
  ASSERT_GT(host_.steps.size(), search_steps);
  const std::size_t other_steps = host_.steps.size() - search_steps;

  for (const std::size_t stop : {std::size_t{1}, other_steps / 2, other_steps}) {
    SCOPED_TRACE(stop);
    dir_.Write("result.html", "");
    host_.stop_at_step = static_cast<int>(stop);
    const CountReport stopped = count();
    // The search for the phrase's variants takes its remaining steps idle, as a stopped
    // search does; the count's own search takes none.
    EXPECT_LE(host_.steps.size(), other_steps) << "the count's search began";
    EXPECT_EQ(stopped.outcome, CountOutcome::kStopped);
    EXPECT_FALSE(stopped.other_words.has_value());
    EXPECT_EQ(stopped.counts.MatchCount, 0);
    EXPECT_FALSE(stopped.page_written);
    EXPECT_TRUE(dir_.Read("result.html").empty()) << "no page without a search";
    ASSERT_EQ(stopped.boxes.size(), 1u);
    EXPECT_EQ(stopped.boxes[0].box.caption, messages_.mSearchNotComplete);
    EXPECT_EQ(host_.done_reports.size(), 1u);
  }

  host_.stop_at_step = 0;
  const CountReport again = count();
  EXPECT_EQ(again.outcome, CountOutcome::kFound);
  EXPECT_EQ(again.counts.MatchCount, whole.counts.MatchCount);
  ASSERT_TRUE(again.other_words.has_value());
  EXPECT_EQ(again.other_words->best, whole.other_words->best);
  EXPECT_EQ(host_.steps.size(), search_steps + other_steps);
}

TEST_F(CountRunTest, TextsChangedDuringTheSearchReachTheLaterSections) {
  const auto page_changed_at = [this](int change_step, SearchEngine engine) {
    messages_ = MessageTable{};
    host_.steps.clear();
    host_.on_step = [this, change_step](int step) {
      if (step == change_step) {
        messages_.mCountingVariant = "Variante #";
        messages_.mFound = "Gefunden";
      }
    };
    Count("WORD", engine);
    return dir_.Read("result.html");
  };
  for (const int step : {1200, 2100}) {
    SCOPED_TRACE(step);
    const std::string plain = page_changed_at(step, SearchEngine::kPlain);
    EXPECT_GT(Occurrences(plain, "Counting variant #"), 0u);
    EXPECT_EQ(Occurrences(plain, "Counting variant #") + Occurrences(plain, "Variante #"), 1492u);
    EXPECT_NE(plain.find("Gefunden <b>1492</b>"), std::string::npos);
    // Matches are found between this step and the next, so the step itself matters.
    ASSERT_TRUE(page_changed_at(step + 1, SearchEngine::kPlain) != plain)
        << "no match is found between step " << step << " and the next";
    EXPECT_TRUE(page_changed_at(step, SearchEngine::kFast) == plain)
        << "the fast page differs from the plain page";
  }
}

TEST_F(CountRunTest, PageThatCannotBeCreatedIsReportedBeforeTheOutcome) {
  PageFile missing(dir_.path() + "missing/result.html");
  const CountReport report =
      RunCount({Folder(), "WORD", 0, &messages_, &missing, SearchEngine::kFast}, host_);
  EXPECT_EQ(report.outcome, CountOutcome::kFound);
  EXPECT_EQ(report.page_status.code(), Status::Code::kCreateFailed);
  EXPECT_FALSE(report.page_written);
  ASSERT_EQ(report.boxes.size(), 2u);
  EXPECT_EQ(report.boxes[0].kind, CountBoxKind::kCreateFailed);
  EXPECT_EQ(report.boxes[0].box.text,
            "Unable to create file \"" + dir_.path() + "missing/result.html");
  EXPECT_EQ(report.boxes[0].box.caption, "If such file exists - remove it and try one more time");
  EXPECT_EQ(report.boxes[0].box.icon, MessageIcon::kError);
  EXPECT_EQ(report.boxes[1].kind, CountBoxKind::kOutcome);
  EXPECT_EQ(report.boxes[1].box.text, "Found coding variants could NOT be placed into file \"" +
                                          dir_.path() + "missing/result.html\"");
}

// Asked to choose, the count takes the alphabet that holds the most of the phrase's
// letters, and says which file it read or looked for.
TEST_F(CountRunTest, ChosenAlphabetFollowsThePhrasesLetters) {
  dir_.Write("2.abc", "[General]\nbig_abc=АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n");
  struct Case {
    const char* label;
    std::string phrase;
    int alphabet_index;
    int counted_index;
    bool chosen;
  };
  const Case cases[] = {
      {"Latin", "Fig leaf", kChooseAlphabet, 0, true},
      {"Cyrillic", "ФИГА", kChooseAlphabet, 1, true},
      {"given", "ФИГА W", 0, 0, false},
  };
  for (const Case& c : cases) {
    const CountReport report = Count(c.phrase, SearchEngine::kFast, c.alphabet_index);
    EXPECT_EQ(report.stage, CountStage::kCounted) << c.label;
    EXPECT_EQ(report.alphabet_index, c.counted_index) << c.label;
    EXPECT_EQ(report.alphabet_chosen, c.chosen) << c.label;
    EXPECT_EQ(report.alphabet_path, dir_.path() + std::to_string(c.counted_index + 1) + ".abc")
        << c.label;
  }
  const CountReport missing = Count("WORD", SearchEngine::kFast, 6);
  EXPECT_EQ(missing.stage, CountStage::kNoAlphabet);
  EXPECT_EQ(missing.alphabet_path, dir_.path() + "7.abc");
  TempDir empty;
  ProgramFolder empty_folder(empty.path());
  const CountReport none = RunCount(
      {&empty_folder, "WORD", kChooseAlphabet, &messages_, nullptr, SearchEngine::kFast}, host_);
  EXPECT_EQ(none.stage, CountStage::kNoAlphabet);
  EXPECT_EQ(none.alphabet_path, empty.path() + "1.abc") << "the first file is looked for";
}

// Letters the alphabet does not list are passed over by every counting variant: the report
// names them, runs as typed, each once; the counted phrase loses only the words made of them
// alone; the outcome box ends with the line that names them; the page is as before.
TEST_F(CountRunTest, LettersTheAlphabetDoesNotListAreNamed) {
  dir_.Write("2.abc",
             "[General]\nbig_abc=ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ\nsmall_abc=αβγδεζηθικλμνξοπρστυφχψω\n"
             "[ENGLISH]\nlanguage=Greek\n[GERMAN]\nlanguage=Griechisch\n");
  messages_.mLeftOut = "%1: not letters of the %2 alphabet";
  struct Case {
    const char* label;
    std::string phrase;
    int alphabet_index;
    bool fold;
    std::string counted;                // "" when as typed
    std::vector<std::string> left_out;  // the runs
    std::string line;
  };
  const Case cases[] = {
      {"a Latin word beside Greek",
       "Nero Νερων",
       kChooseAlphabet,
       true,
       "Νερων",
       {"Nero"},
       "Nero: not letters of the Greek alphabet"},
      {"words on both sides, one twice",
       "Ab Νερων Cd-Ab",
       1,
       true,
       "Νερων",
       {"Ab", "Cd"},
       "Ab, Cd: not letters of the Greek alphabet"},
      {"digits are not letters", "Νερων 666", kChooseAlphabet, true, "", {}, ""},
      {"inside a word, kept whole",
       "ΝεροNΝ",
       kChooseAlphabet,
       true,
       "",
       {"N"},
       "N: not letters of the Greek alphabet"},
      // Kept as typed, ῖ and the final sigma are not Greek letters of this alphabet.
      {"marks kept",
       "λατεῖνος",
       1,
       false,
       "",
       {"ῖ", "ς"},
       "ῖ, ς: not letters of the Greek alphabet"},
      // Folded, the final sigma stays as written: it is spelling, and counts as σ.
      {"folded, nothing left out", "λατεῖνος", 1, true, "λατεινος", {}, ""},
      {"Cyrillic in English",
       "Word Слово",
       0,
       true,
       "Word",
       {"Слово"},
       "Слово: not letters of the English alphabet"},
  };
  for (const Case& c : cases) {
    CountRequest request{Folder(), c.phrase, c.alphabet_index, &messages_, &page_};
    request.fold = c.fold;
    request.language = "ENGLISH";
    const CountReport report = RunCount(request, host_);
    ASSERT_EQ(report.stage, CountStage::kCounted) << c.label;
    EXPECT_EQ(report.counted_phrase, c.counted.empty() ? c.phrase : c.counted) << c.label;
    EXPECT_EQ(report.left_out, c.left_out) << c.label;
    EXPECT_EQ(report.left_out_text, c.line) << c.label;
    ASSERT_FALSE(report.boxes.empty()) << c.label;
    const std::string& text = report.boxes.back().box.text;
    EXPECT_EQ(text.ends_with("\n" + c.line), !c.line.empty()) << c.label << ": " << text;
  }

  // The alphabet is named in the interface language; the page keeps the phrase as typed.
  CountRequest request{Folder(), "Nero Νερων", 1, &messages_, &page_};
  request.language = "GERMAN";
  EXPECT_EQ(RunCount(request, host_).left_out_text, "Nero: not letters of the Griechisch alphabet");
  EXPECT_EQ(dir_.Read("result.html").find("Counted as"), std::string::npos);
}

// A phrase that no counting variant can count is refused before the search, and no page is
// written: with the alphabet to be chosen, none holds a letter of it; with one given, that
// one holds none.
TEST_F(CountRunTest, PhraseWithoutALetterIsRefusedWithoutAPage) {
  struct Case {
    const char* label;
    std::string phrase;
    int alphabet_index;
    PhraseCheck check;
    std::string text;
  };
  const Case cases[] = {
      {"other script", "數字六六六", kChooseAlphabet, PhraseCheck::kNoLetter, messages_.mNoLetter},
      {"blanks", "   ", kChooseAlphabet, PhraseCheck::kNoLetter, messages_.mNoLetter},
      {"digits", "666", kChooseAlphabet, PhraseCheck::kNoLetter, messages_.mNoLetter},
      {"digits, alphabet given", "666", 0, PhraseCheck::kNoLetterOfAlphabet,
       messages_.mNoLetterOfAlphabet},
      {"another alphabet's letters", "ФИГА", 0, PhraseCheck::kNoLetterOfAlphabet,
       messages_.mNoLetterOfAlphabet},
  };
  for (const Case& c : cases) {
    const CountReport report = Count(c.phrase, SearchEngine::kFast, c.alphabet_index);
    EXPECT_EQ(report.stage, CountStage::kPhraseRefused) << c.label;
    EXPECT_EQ(report.phrase_check, c.check) << c.label;
    ASSERT_EQ(report.boxes.size(), 1u) << c.label;
    EXPECT_EQ(report.boxes[0].kind, CountBoxKind::kPhraseRefused) << c.label;
    EXPECT_EQ(report.boxes[0].box.text, c.text) << c.label;
    EXPECT_EQ(report.boxes[0].box.caption, messages_.mNoLetterTitle) << c.label;
    EXPECT_FALSE(report.page_written) << c.label;
  }
  EXPECT_TRUE(host_.steps.empty()) << "nothing was searched";
  EXPECT_TRUE(dir_.Read("result.html").empty()) << "no page";
  // One letter among the rest is enough to count.
  EXPECT_EQ(Count("666 W", SearchEngine::kFast, kChooseAlphabet).stage, CountStage::kCounted);
}

TEST_F(CountRunTest, WithoutATargetNoPageIsWritten) {
  const CountReport report =
      RunCount({Folder(), "WORD", 0, &messages_, nullptr, SearchEngine::kFast}, host_);
  EXPECT_EQ(report.counts.MatchCount, 1492);
  EXPECT_FALSE(report.page_written);
  EXPECT_TRUE(report.page_status.ok());
  EXPECT_TRUE(report.page_path.empty());
  EXPECT_TRUE(dir_.Read("result.html").empty());
}

}  // namespace
}  // namespace quarvex
