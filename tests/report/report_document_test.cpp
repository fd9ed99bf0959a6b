// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_document.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "report/page_file.h"
#include "report/page_stream.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

// Checks the finished HTML page, both in memory and as written to a file. RenderPage joins head,
// sections and tail into one string, while WriteReport sends the same parts through PageStream
// into the sink that PageFile opens. Texts go in as UTF-8 and are compared as the bytes of the
// page, which is why Cyrillic results appear as hex escapes. The constants here hold the parts of
// the page that stay the same from test to test.
const std::string kLine1 =
    "<html><head><meta http-equiv=Content-Type content=\"text/html; charset=windows-1251\">"
    "<title>Number 666</title><style type=\"text/css\">table { -webkit-box-shadow: 5px 5px 5px "
    "#663300;box-shadow: 5px 5px 5px #663300;}</style></head><body bgcolor=#ffffd0>\r\n";
// Compared letter for letter with the page, spelling included, so this text can change only
// together with the program's default message.
const std::string kWarning =
    "</dir><br><center><i><b>Warning:</b> Counting was pefrormend to show how easy to do this "
    "for any word or phrace. Do not be serious about this.</i></center>";
const std::string kFooter =
    "<br><hr><p align=\"right\" style=\"text-shadow:1px 1px 0 rgb(255,200,127);\">\xA9 The "
    "Quarvex developers</p></body></html>\r\n";

// The whole page in memory.
std::string RenderPage(const MessageTable& messages, std::string_view phrase,
                       const SearchCounts& counts, std::string_view report_body) {
  // With only the typed phrase given, the counted form stays empty and the head has no "Counted
  // as" line.
  return PageHead(messages, {phrase}, counts) + std::string(report_body) + PageTail();
}

// The page with the sections `report_body`, written to `path` as a count writes it.
Status WriteReport(const std::string& path, const MessageTable& messages, std::string_view phrase,
                   const SearchCounts& counts, std::string_view report_body) {
  PageFile file(path);
  Status status;
  // The stream writes through this sink, so the sink is declared first and is destroyed after it.
  // A null sink means that the file could not be opened, and status then says why.
  const std::unique_ptr<PageSink> sink = file.Open(&status);
  if (!sink) return status;
  PageStream page(*sink);
  page.Head(messages, {phrase}, counts);
  page.Body(report_body);
  // Finish hands on what is still buffered and closes the sink, so a failed write is known for
  // certain only from its result.
  return page.Finish();
}

std::string Link(const std::string& anchor, const std::string& title, int count) {
  return "<a href=\"#" + anchor + "\"><big>" + title + " - <font color=red>" +
         std::to_string(count) + "</font></big></a><br>";
}

TEST(ReportDocumentTest, PageWithoutMatchHasSevenLinesAndNoThirdLink) {
  const MessageTable messages;
  // The counts are variants searched, matches found, and matches in the first and second tier.
  const std::string page = RenderPage(messages, "a<b & c", {12, 0, 0, 0}, "");
  EXPECT_EQ(page, kLine1 + "<center><h2>Correspondence<br>\r\n" +
                      "<small>for string</small><br>\r\n" +
                      "<b>\"<font color=blue>a&lt;b &amp; c</font>\"</b></h2>\r\n" +
                      "<big><i>Searched <b>12</b> correspondence(-s):</i></big><br><br>\r\n" +
                      "<big>Found <b>0</b> correspondence(-s)::</big><br></center>\r\n" + "<dir>" +
                      Link("best", "Funny corespondences", 0) +
                      Link("good", "Other corespondences", 0) + kWarning + kFooter);
}

TEST(ReportDocumentTest, OnlyThirdTierMatchesGetTheThirdLink) {
  const MessageTable messages;
  // The third tier has no count of its own: it is what the first two leave, here 3 - 0 - 0 = 3.
  // The sections go in unescaped between the warning and the footer.
  const std::string page = RenderPage(messages, "WORD", {100, 3, 0, 0}, "<BODY>");
  EXPECT_NE(page.find("<dir>" + Link("best", "Funny corespondences", 0) +
                      Link("good", "Other corespondences", 0) +
                      Link("lo", "Rest of corespondences", 3) + kWarning + "<BODY>" + kFooter),
            std::string::npos);
}

TEST(ReportDocumentTest, MessageTextsAreReadAsTheyStandAndConvertedToTheCodePage) {
  MessageTable messages;
  messages.mNumber666 = "Число 666";
  messages.mWarning = "<u>Осторожно</u>";
  const std::string page = RenderPage(messages, "Слово", {1, 0, 0, 0}, "");
  // Each Cyrillic letter takes two bytes in UTF-8 and one on the page. The tags inside the warning
  // stay markup, as messages are not escaped.
  EXPECT_NE(page.find("<title>\xD7\xE8\xF1\xEB\xEE 666</title>"), std::string::npos);
  EXPECT_NE(page.find("<i><u>\xCE\xF1\xF2\xEE\xF0\xEE\xE6\xED\xEE</u></i>"), std::string::npos);
  EXPECT_NE(page.find("<font color=blue>\xD1\xEB\xEE\xE2\xEE</font>"), std::string::npos);
}

// A German, Greek or Polish interface over a phrase that windows-1251 holds: the page stays
// windows-1251, and the letters it lacks come as character references, not as '?'.
TEST(ReportDocumentTest, MessageLettersBeyondTheCodePageBecomeCharacterReferences) {
  MessageTable messages;
  messages.mForString = "für ὁ ł?";
  messages.mNumber666 = "Zahl 666 – Ω";
  messages.mcorrespondences = "Zählvariante(n) ž";
  const std::string page = RenderPage(messages, "WORD", {1, 0, 0, 0}, "");
  EXPECT_NE(page.find("charset=windows-1251"), std::string::npos);
  // The question mark typed in the message must survive as itself, next to letters that became
  // references: U+1F41 is 8001 in decimal.
  EXPECT_NE(page.find("<small>f&#252;r &#8001; &#322;?</small>"), std::string::npos) << page;
  // The dash is in windows-1251 and stays one byte.
  EXPECT_NE(page.find("<title>Zahl 666 \x96 &#937;</title>"), std::string::npos) << page;
  EXPECT_NE(page.find("Z&#228;hlvariante(n) &#382;:</big>"), std::string::npos) << page;
}

// The heading shows the phrase as typed, whatever the page's encoding can hold; the form
// it was counted in stands once under it, only where folding changed it.
TEST(ReportDocumentTest, HeadingShowsThePhraseAsTypedAndOnceAsCounted) {
  struct Case {
    const char* label;
    PagePhrase phrase;
    // Chooses the page's encoding: the Hebrew table when true, windows-1251 when false.
    bool own_table;
    std::string heading;  // line 4 of the page
  };
  const std::optional<CountCodePage> hebrew = CountCodePage::For({"נרונ קסר"});
  // Both conditions are needed: the optional is dereferenced below, and a phrase that fitted
  // windows-1251 would not test a table of its own.
  ASSERT_TRUE(hebrew && hebrew->own());
  // The accented letters are missing from windows-1251 and become references, while the Hebrew
  // stays in UTF-8. There <bdi> keeps the right-to-left text from reordering the quotes around it.
  // The last two cases expect no second line, since the counted form equals the typed one or is
  // empty.
  const Case cases[] = {
      {"marks folded on a windows-1251 page",
       {"Café <crème>", "Cafe <creme>"},
       false,
       "<b>\"<font color=blue>Caf&#233; &lt;cr&#232;me&gt;</font>\"</b><br><small>Counted as: "
       "<font color=blue>Cafe &lt;creme&gt;</font></small></h2>"},
      {"final form folded on an own table's page",
       {"נרון קסר", "נרונ קסר"},
       true,
       "<b>\"<font color=blue><bdi>נרון קסר</bdi></font>\"</b><br><small>Counted as: "
       "<font color=blue><bdi>נרונ קסר</bdi></font></small></h2>"},
      {"counted as typed",
       {"Слово", "Слово"},
       false,
       "<b>\"<font color=blue>\xD1\xEB\xEE\xE2\xEE</font>\"</b></h2>"},
      {"no counted form", {"WORD", ""}, false, "<b>\"<font color=blue>WORD</font>\"</b></h2>"},
  };
  for (const Case& c : cases) {
    const MessageTable messages;
    const std::string head =
        PageHead(messages, c.phrase, {1, 0, 0, 0}, c.own_table ? &*hebrew : nullptr);
    // The first line that starts with <b> is the fourth. Adding 2 steps over the CR LF found here,
    // and the text up to the next CR LF is the heading.
    const std::size_t line4 = head.find("\r\n<b>");
    ASSERT_NE(line4, std::string::npos) << c.label;
    EXPECT_EQ(head.substr(line4 + 2, head.find("\r\n", line4 + 2) - line4 - 2), c.heading)
        << c.label;
  }
  // The text of a language without the placeholder: the phrase follows it.
  MessageTable messages;
  messages.mCountedAs = "gezählt:";
  EXPECT_NE(PageHead(messages, {"Straße", "Strasse"}, {1, 0, 0, 0})
                .find("<small>gez&#228;hlt: <font color=blue>Strasse</font></small>"),
            std::string::npos);
}

TEST(ReportDocumentTest, WriteReplacesAnEarlierPageWhole) {
  testing::TempDir dir;
  // The earlier file is far longer than the new page, so any part of it left behind would show up
  // in the comparison of the whole file.
  const std::string path = dir.Write("result.html", std::string(100000, 'x'));
  const MessageTable messages;
  ASSERT_TRUE(WriteReport(path, messages, "WORD", {5, 0, 0, 0}, "").ok());
  EXPECT_EQ(dir.Read("result.html"),
            kLine1 + "<center><h2>Correspondence<br>\r\n" + "<small>for string</small><br>\r\n" +
                "<b>\"<font color=blue>WORD</font>\"</b></h2>\r\n" +
                "<big><i>Searched <b>5</b> correspondence(-s):</i></big><br><br>\r\n" +
                "<big>Found <b>0</b> correspondence(-s)::</big><br></center>\r\n" + "<dir>" +
                Link("best", "Funny corespondences", 0) + Link("good", "Other corespondences", 0) +
                kWarning + kFooter);
}

TEST(ReportDocumentTest, CreateFailureAndWriteFailureAreTold) {
  testing::TempDir dir;
  const MessageTable messages;
  // The parent folders do not exist and are not made on the way, so opening fails before anything
  // is written.
  const Status create = WriteReport(dir.path() + "no/such/result.html", messages, "WORD", {}, "");
  EXPECT_EQ(create.code(), Status::Code::kCreateFailed);
  EXPECT_EQ(CreateFailedText(messages, create.path()),
            "Unable to create file \"" + dir.path() + "no/such/result.html");

  // A file-size limit makes the write fail after the file was created.
  testing::FileSizeLimit limit(1000);
  // The body alone is five times the limit, so the page cannot fit, though creating the empty file
  // still succeeds.
  const Status write =
      WriteReport(dir.path() + "result.html", messages, "WORD", {}, std::string(5000, 'x'));
  // Lifted before the checks, so that the limit does not also hit what the test run itself writes
  // to files.
  limit.Lift();
  EXPECT_EQ(write.code(), Status::Code::kWriteFailed);
  EXPECT_FALSE(write.reason().empty());
}

}  // namespace
}  // namespace quarvex
