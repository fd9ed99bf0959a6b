// SPDX-License-Identifier: GPL-3.0-or-later
// The count's own code page as RunCount uses it: a count in an own table gives the same
// figures and sections as the same text counted in a single-byte code page that holds
// it, its page is UTF-8, and a count that needs more than 128 characters is refused.
#include <gtest/gtest.h>
#include <iconv.h>

#include <filesystem>

#include "core/alphabet_files.h"
#include "core/count_run.h"
#include "core/word_list.h"
#include "report/page_file.h"
#include "support/recording_host.h"
#include "support/search_comparison.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// `utf8` in the code page `to`, through the C library's iconv; fails the test when it
// cannot be converted.
std::string Convert(const std::string& utf8, const char* to) {
  const iconv_t cd = iconv_open(to, "UTF-8");
  EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << to;
  if (cd == reinterpret_cast<iconv_t>(-1)) return {};
  std::string in = utf8, out(utf8.size() * 2 + 16, '\0');
  char* in_ptr = in.data();
  char* out_ptr = out.data();
  std::size_t in_left = in.size(), out_left = out.size();
  const std::size_t converted = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
  iconv_close(cd);
  EXPECT_NE(converted, static_cast<std::size_t>(-1)) << "not in " << to << ": " << utf8;
  out.resize(out.size() - out_left);
  return out;
}

// Where two pages part, for a failure message that does not print megabytes.
std::string FirstDifference(const std::string& a, const std::string& b) {
  std::size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  if (at == a.size() && at == b.size()) return "none";
  return "at byte " + std::to_string(at) + ": \"" + a.substr(at, 80) + "\" vs \"" +
         b.substr(at, 80) + "\"";
}

std::string WithoutAll(std::string text, const std::string& part) {
  for (std::size_t at; (at = text.find(part)) != std::string::npos;) text.erase(at, part.size());
  return text;
}

class CountRunCodePageTest : public ::testing::Test {
 protected:
  CountRunCodePageTest() : page_(dir_.path() + "result.html") { host_.depth = SearchDepth::kQuick; }

  void WriteAlphabet(const std::string& upper, const std::string& lower,
                     const std::string& extra = "") {
    dir_.Write("1.abc", "[General]\nbig_abc=" + upper + "\nsmall_abc=" + lower + "\n" + extra);
  }

  CountReport Count(const std::string& phrase, bool fold = true, FiguresRequest figures = {}) {
    ProgramFolder folder(dir_.path());
    return RunCount({&folder, phrase, 0, &messages_, &page_, SearchEngine::kFast, figures, fold},
                    host_);
  }

  testing::TempDir dir_;
  MessageTable messages_;
  PageFile page_;
  testing::RecordingHost host_;
};

TEST_F(CountRunCodePageTest, OwnTableCountsAsTheSingleByteCodePageThatHoldsTheText) {
  struct Case {
    const char* label;
    const char* code_page;  // an iconv name of a code page that holds the text
    std::string upper, lower;
    std::string typed;
    std::string counted;  // the phrase after folding
    std::string shown;    // the same as its readers write it: final forms kept
  };
  const Case cases[] = {
      {"Greek", "WINDOWS-1253", "ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", "αβγδεζηθικλμνξοπρστυφχψω", "λατεῖνος",
       "λατεινοσ", "λατεινος"},
      {"Hebrew", "WINDOWS-1255", "", "אבגדהוזחטיכלמנסעפצקרשת", "נֵרוֹן קֵסַר", "נרונ קסר", "נרון קסר"},
      {"accented Latin", "WINDOWS-1252", "ABCDEFGHIJKLMNOPQRSTUVWXYZÀÂÇÈÉÊËÎÏÔÙÛÜ",
       "abcdefghijklmnopqrstuvwxyzàâçèéêëîïôùûü", "Café crème", "Café crème", "Café crème"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteAlphabet(c.upper, c.lower);
    FiguresRequest figures;
    figures.sweep = TotalRange{600, 700};
    figures.baseline = 8;
    figures.most_phrases = 8;  // not drawn on to settle the verdict
    figures.seed = 3;
    const CountReport report = Count(c.typed, true, figures);
    ASSERT_EQ(report.stage, CountStage::kCounted);
    EXPECT_TRUE(report.own_code_page);
    EXPECT_EQ(report.counted_phrase, c.shown);

    const testing::SearchCase single_byte{Convert(c.upper, c.code_page),
                                          Convert(c.lower, c.code_page),
                                          Convert(c.counted, c.code_page)};
    const testing::SearchOutcome plain = testing::RunSearchCase(
        single_byte, SearchEngine::kPlain, dir_.path() + "plain.html", messages_);
    EXPECT_GT(plain.matches, 0);
    EXPECT_EQ(report.counts.VariantCount, plain.variants);
    EXPECT_EQ(report.counts.MatchCount, plain.matches);
    EXPECT_EQ(report.counts.MatchesInBestPass, plain.best);
    EXPECT_EQ(report.counts.MatchesInGoodPass, plain.good);
    // The sweep and the baseline, whose random letters come from the alphabet: the same
    // draws and totals as with the single-byte letters.
    LetterTables single_byte_tables;
    single_byte_tables.UpperAlphabet = single_byte.upper;
    single_byte_tables.LowerAlphabet = single_byte.lower;
    testing::RecordingHost figures_host;
    figures_host.depth = SearchDepth::kQuick;
    const CountFigures expected =
        WorkOutFigures(figures, single_byte_tables, report.alphabet_index, single_byte.phrase,
                       report.counts, messages_, figures_host, CountCodePage());
    ASSERT_TRUE(report.figures.Complete() && expected.Complete());
    EXPECT_EQ(report.figures.sweep, expected.sweep);
    ASSERT_TRUE(report.figures.baseline && expected.baseline);
    EXPECT_EQ(report.figures.baseline->phrases, 8);
    EXPECT_EQ(report.figures.baseline->median, expected.baseline->median);
    EXPECT_EQ(report.figures.baseline->max, expected.baseline->max);
    EXPECT_EQ(report.figures.baseline->at_least, expected.baseline->at_least);

    // Nothing but the bytes differ: the UTF-8 page, its heading showing the phrase as
    // counted (not as typed), its phrase taken out of <bdi> and its declaration put back,
    // is the single-byte page once converted.
    std::string page = dir_.Read("result.html");
    EXPECT_NE(page.find("charset=utf-8\">"), std::string::npos);
    const std::string counted_heading =
        "<font color=blue><bdi>" + c.counted + "</bdi></font>\"</b>";
    const std::string heading =
        c.typed == c.counted
            ? counted_heading
            : "<font color=blue><bdi>" + c.typed +
                  "</bdi></font>\"</b><br><small>Counted as: " + "<font color=blue><bdi>" +
                  c.shown + "</bdi></font></small>";
    const std::size_t at = page.find(heading + "</h2>");
    ASSERT_NE(at, std::string::npos) << page.substr(0, 600);
    page.replace(at, heading.size(), counted_heading);
    std::string as_single_byte = WithoutAll(WithoutAll(page, "<bdi>"), "</bdi>");
    as_single_byte.replace(as_single_byte.find("charset=utf-8"), 13, "charset=windows-1251");
    EXPECT_EQ(FirstDifference(Convert(as_single_byte, c.code_page), plain.page), "none");
  }
}

TEST_F(CountRunCodePageTest, Windows1251CountKeepsItsPage) {
  WriteAlphabet("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ", "абвгдеёжзийклмнопрстуфхцчшщъыьэюя");
  const CountReport report = Count("Слово");
  ASSERT_EQ(report.stage, CountStage::kCounted);
  EXPECT_FALSE(report.own_code_page);
  const std::string page = dir_.Read("result.html");
  EXPECT_NE(page.find("charset=windows-1251\">"), std::string::npos);
  EXPECT_NE(page.find("<font color=blue>\xD1\xEB\xEE\xE2\xEE</font>"), std::string::npos);
  EXPECT_EQ(page.find("<bdi>"), std::string::npos);
}

// A list's real words are read in the count's own table, and the drawn phrases come back
// as UTF-8: here the only word of four letters is one that windows-1251 cannot hold.
TEST_F(CountRunCodePageTest, RealWordsAreReadAndShownInTheOwnTable) {
  WriteAlphabet("ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜẞ", "abcdefghijklmnopqrstuvwxyzäöüß",
                "words=de.txt\n");
  std::filesystem::create_directory(dir_.path() + kWordListFolder);
  dir_.Write(std::string(kWordListFolder) + "de.txt", "Größe\nMaße\nGrüße\n");
  ProgramFolder folder(dir_.path());
  FiguresRequest figures;
  figures.words = 5;
  figures.word_lists = &folder.Words();
  figures.most_phrases = 5;  // not drawn on to settle the verdict
  const CountReport report = Count("Füße!", true, figures);
  ASSERT_TRUE(report.own_code_page);
  ASSERT_TRUE(report.figures.words.has_value());
  const WordsFigures& words = *report.figures.words;
  EXPECT_EQ(words.left_out, WordsLeftOut::kNone) << words.message;
  EXPECT_EQ(words.phrases, 5);
  ASSERT_FALSE(words.top.empty());
  for (const auto& [phrase, matches] : words.top) EXPECT_EQ(phrase, "Maße!");
}

TEST_F(CountRunCodePageTest, MoreThan128CharactersBeyondAsciiAreRefused) {
  // U+0100 on: Latin Extended-A, none of it in windows-1251.
  std::string letters;
  for (char32_t code = 0x100; code < 0x100 + 127; ++code) {
    letters += static_cast<char>(0xC0 | (code >> 6));
    letters += static_cast<char>(0x80 | (code & 0x3F));
  }
  struct Case {
    const char* label;
    std::string lower;
    std::string phrase;
    std::size_t needed;  // 0: counted
  };
  const Case cases[] = {
      {"127 letters and the phrase's one more", letters, "\u0100x😀", 0},
      {"the phrase's non-letters need bytes too", letters, "😀中", 129},
      {"129 letters in the alphabet", letters + "ſƁ", "ab", 129},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    WriteAlphabet("", c.lower);
    dir_.Write("result.html", "");
    const CountReport report = Count(c.phrase);
    if (c.needed == 0) {
      EXPECT_EQ(report.stage, CountStage::kCounted);
      EXPECT_NE(dir_.Read("result.html").find("<bdi>\u0100x😀</bdi>"), std::string::npos);
      continue;
    }
    EXPECT_EQ(report.stage, CountStage::kPhraseRefused);
    EXPECT_EQ(report.phrase_check, PhraseCheck::kTooManyCharacters);
    ASSERT_EQ(report.boxes.size(), 1u);
    EXPECT_EQ(report.boxes[0].box.caption, messages_.mTooManyCharactersTitle);
    EXPECT_NE(report.boxes[0].box.text.find(std::to_string(c.needed) + " different characters"),
              std::string::npos)
        << report.boxes[0].box.text;
    EXPECT_TRUE(dir_.Read("result.html").empty());
  }
}

TEST_F(CountRunCodePageTest, BadInputIsRefusedWithItsOwnMessage) {
  const std::string greek = "αβγδεζηθικλμνξοπρστυφχψω";
  std::string greek_300;
  for (int i = 0; i < 300; ++i) greek_300 += greek.substr(2 * (i % 24), 2);

  WriteAlphabet("", greek_300);
  EXPECT_EQ(LoadAlphabetText(dir_.path(), 0).lower, greek_300.substr(0, 2 * 255))
      << "cut at 255 letters";
  EXPECT_EQ(Count("αβγ").stage, CountStage::kCounted);

  const CountReport invalid = Count("ab\xFF");
  EXPECT_EQ(invalid.phrase_check, PhraseCheck::kInvalidText);
  ASSERT_EQ(invalid.boxes.size(), 1u);
  EXPECT_EQ(invalid.boxes[0].box.text, messages_.mInvalidText);

  const CountReport marks_only = Count("\u0301\u0302\u05B8");
  EXPECT_EQ(marks_only.stage, CountStage::kPhraseRefused);
  EXPECT_EQ(marks_only.phrase_check, PhraseCheck::kEmpty) << "no base letter: nothing to count";
  EXPECT_EQ(Count("\u0301\u0302\u05B8", false).phrase_check, PhraseCheck::kNoLetterOfAlphabet)
      << "kept, the marks are non-letters of a phrase, and it has no letter";

  // A byte that neither UTF-8 nor windows-1251 reads, and a UTF-16 file without its mark.
  std::string utf16;
  for (const char c : std::string("[General]\nsmall_abc=ab\n")) utf16 += std::string{c, '\0'};
  for (const std::string& file : {std::string("[General]\nsmall_abc=ab\x98\n"), utf16}) {
    dir_.Write("1.abc", file);
    EXPECT_EQ(Count("ab").stage, CountStage::kNoAlphabet);
  }
}

}  // namespace
}  // namespace quarvex
