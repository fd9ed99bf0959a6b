// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/match_section.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// Checks the HTML that AppendMatchSection adds to the report for one match, mostly against exact
// text put together from small cell and header helpers. The fixture holds the letter tables, the
// messages and the report, and its Append packs plain arguments into a FoundVariant. The report is
// carried from one call to the next within a test: the tier reached so far decides whether a
// section opens with a heading, so the order of the calls matters.
constexpr const char* kTableHead =
    "<center><table border=1 cellspacing=0 cellpadding=0 bgcolor=#ffffff>"
    "<tr><th BGCOLOR=#e0e0e0></th>";

// Puts the letter in as it is, so it fits only letters that need no escaping.
std::string Cell(const std::string& letter, int value) {
  return "<td><center> <big>" + letter + "</big><br><small>(" + std::to_string(value) +
         ")</small> </center></td>";
}
// The same frame as a filled cell with nothing between its two spaces.
const std::string kEmptyCell = "<td><center>  </center></td>";
std::string Header(int value) { return "<th BGCOLOR=#e0e0e0>" + std::to_string(value) + "</th>"; }

class MatchSectionTest : public ::testing::Test {
 protected:
  // Five letters in two columns make three rows, the last with one letter and one empty cell.
  MatchSectionTest() { SetActiveAlphabet(tables_, "ABCDE"); }
  // match_count is the number of earlier matches, so the section shows match_count + 1.
  void Append(std::int64_t match_count, int columns, int first_column, int first_row, int mask,
              const std::string& phrase, bool weighted, int tier) {
    const FoundVariant match{.Columns = columns,
                             .FirstColumn = first_column,
                             .FirstRow = first_row,
                             .MirrorMask = mask,
                             .Weighted = weighted,
                             .Tier = tier,
                             .earlier_matches = match_count};
    AppendMatchSection(report_, tables_, messages_, phrase, match);
  }
  LetterTables tables_;
  MessageTable messages_;
  ReportState report_;
};

TEST_F(MatchSectionTest, FirstBestSectionWithMirroredPartialLastRow) {
  // Row 2 holds E alone; mirrored it moves to the right and leaves the left cell empty.
  Append(0, 2, 1, 0, 4, "AE b", true, 1);
  // A value is its column header plus its row header. Mask 4 is bit 2 and mirrors row 2, so E
  // stands under 2 and gets 2 + 20 = 22. The space and the small b are not in the alphabet and add
  // no term. 1*1 + 22*2 is 45, yet the text ends in 666: the section prints that total and does
  // not add up the terms.
  EXPECT_EQ(report_.ReportBody,
            "<hr><br><a name=\"best\"></a><center><font color=purple size=5>Funny "
            "corespondences</font></center><br><br><center><font color=red><b>Counting variant # "
            "1</b></font><br><br>Numerical correspondence \"<font color=blue>AE b</font>\": "
            "<b>(1*1+22*2=666)</b></center><br><br><br>" +
                std::string(kTableHead) + Header(1) + Header(2) + "</tr>" +
                "<tr><th BGCOLOR=#e0e0e0>0</th>" + Cell("A", 1) + Cell("B", 2) + "</tr>" +
                "<tr><th BGCOLOR=#e0e0e0>10</th>" + Cell("C", 11) + Cell("D", 12) + "</tr>" +
                "<tr><th BGCOLOR=#e0e0e0>20</th>" + kEmptyCell + Cell("E", 22) + "</tr>" +
                "</table></center><br>");
  EXPECT_EQ(report_.ReportTier, 1);
}

TEST_F(MatchSectionTest, OnlyThirdTierSectionsHaveNoHeadingAndNegativeValuesInBrackets) {
  Append(0, 2, -3, -1, 0, "DEB", false, 3);
  // FirstColumn -3 and FirstRow -1 give columns -3 and -2 and rows -10, 0 and 10, so B is -2 - 10
  // = -12 and E is -3 + 10 = 7. A report that begins with tier 3 opens with a bare line break,
  // without rule, anchor or heading.
  const std::string expected_first =
      "<br><center><font color=red><b>Counting variant # 1</b></font><br><br>Numerical "
      "correspondence \"<font color=blue>DEB</font>\": <b>((-2)+7+(-12)=666)</b></center><br><br>"
      "<br>" +
      std::string(kTableHead) + Header(-3) + Header(-2) + "</tr>" +
      "<tr><th BGCOLOR=#e0e0e0>-10</th>" + Cell("A", -13) + Cell("B", -12) + "</tr>" +
      "<tr><th BGCOLOR=#e0e0e0>0</th>" + Cell("C", -3) + Cell("D", -2) + "</tr>" +
      "<tr><th BGCOLOR=#e0e0e0>10</th>" + Cell("E", 7) + kEmptyCell + "</tr>" +
      "</table></center><br>";
  EXPECT_EQ(report_.ReportBody, expected_first);
  EXPECT_EQ(report_.ReportTier, 3);

  Append(1, 2, -3, -1, 0, "DEB", false, 3);
  // The 16 characters are exactly the rule, the break and the opening tag: a later section of the
  // same tier is set off by a rule and still gets no heading.
  EXPECT_EQ(report_.ReportBody.substr(expected_first.size(), 16), "<hr><br><center>");
  EXPECT_EQ(report_.ReportBody.find("name=\"lo\""), std::string::npos);
}

TEST_F(MatchSectionTest, TierHeadingsOpenOnceAndNumbersRunOn) {
  // Five sections of tier 1 take numbers 1 to 5, so the first of tier 2 is number 6 and that of
  // tier 3 is number 7. Here tier 3 follows other tiers and does get its heading.
  for (int i = 0; i < 5; ++i) Append(i, 5, 0, 0, 0, "AB", false, 1);
  Append(5, 5, 0, 0, 0, "AB", false, 2);
  Append(6, 5, 0, 0, 0, "AB", false, 3);
  const std::string& body = report_.ReportBody;
  EXPECT_NE(body.find("<hr><br><a name=\"good\"></a><center><font color=purple size=5>Other "
                      "corespondences</font></center><br><br><center><font color=red><b>Counting "
                      "variant # 6<"),
            std::string::npos);
  EXPECT_NE(body.find("<a name=\"lo\"></a><center><font color=purple size=5>Rest of "
                      "corespondences</font></center><br><br><center><font color=red><b>Counting "
                      "variant # 7<"),
            std::string::npos);
  EXPECT_NE(
      body.find("</table></center><br><hr><br><center><font color=red><b>Counting variant # 2<"),
      std::string::npos);
}

TEST_F(MatchSectionTest, MarkupInPhraseAndLettersIsEscapedWhileMessagesStayMarkup) {
  // Three of the four letters are markup characters, so the table cells are tested for escaping as
  // well as the phrase.
  SetActiveAlphabet(tables_, "A<&\"");
  messages_.mNumericalCorrespondence = "<i>Sum</i>";
  Append(0, 4, 0, 0, 0, "a<b & \"c\"", false, 2);
  const std::string& body = report_.ReportBody;
  EXPECT_NE(body.find("<i>Sum</i> \"<font color=blue>a&lt;b &amp; &quot;c&quot;</font>\""),
            std::string::npos);
  EXPECT_NE(body.find("<big>&lt;</big>"), std::string::npos);
  EXPECT_NE(body.find("<big>&amp;</big>"), std::string::npos);
  EXPECT_NE(body.find("<big>&quot;</big>"), std::string::npos);
  EXPECT_EQ(body.find("a<b"), std::string::npos);
}

TEST_F(MatchSectionTest, SharedValueShowsTheLaterLetterInEveryCell) {
  // FirstColumn -3 with 12 columns keeps RowStep 10, so rows overlap in value.
  std::string alphabet;
  // A to X fill two rows of 12: the first holds the values -3 to 8, the second 7 to 18. The values
  // 7 and 8 occur twice, so K and L give way to M and N.
  for (int i = 0; i < 24; ++i) alphabet.push_back(static_cast<char>('A' + i));
  SetActiveAlphabet(tables_, alphabet);
  Append(0, 12, -3, 0, 0, "A", false, 1);
  // M (rank 13) has -3 + 0 + 10 = 7, the same as K (rank 11): -3 + 10 = 7.
  EXPECT_EQ(report_.ReportBody.find("<big>K</big>"), std::string::npos);
  EXPECT_NE(report_.ReportBody.find("<big>M</big><br><small>(7)</small>"), std::string::npos);
}

}  // namespace
}  // namespace quarvex
