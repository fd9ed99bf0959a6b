// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/report_document.h"

#include "platform/code_page.h"
#include "report/credit.h"
#include "report/markup_writer.h"

namespace quarvex {
namespace {

// Builds the fixed parts around the match sections as strings: the head with phrase, figures and
// tier links, and the closing tail. Both write through a MarkupWriter, and the code table passed
// along decides the encoding of every text. The same table must be used for head, sections and
// tail, since the head declares the charset for the whole page.
constexpr std::string_view kLineEnd = "\r\n";

// The anchor must be one of the names AppendMatchSection gives its tier headings, or the link
// leads nowhere.
void TierLink(MarkupWriter& out, std::string_view anchor, const std::string& title,
              std::int64_t count, const CountCodePage* code) {
  out.Raw("<a href=\"#").Raw(anchor).Raw("\"><big>").Text(code, title);
  out.Raw(" - <font color=red>").Number(count).Raw("</font></big></a><br>");
}

// The line under the heading that names the phrase as counted: mCountedAs with %1 the
// phrase in blue (after the text when it has no %1).
void CountedAs(MarkupWriter& out, const MessageTable& messages, std::string_view counted,
               const CountCodePage* code) {
  const std::string& text = messages.mCountedAs;
  // Only the first %1 is replaced. In "Counted as %1." it is found at 11, so the text before it is
  // "Counted as " and the text from 13 on is the full stop.
  const std::size_t at = text.find("%1");
  out.Raw("<br><small>").Text(code, at == std::string::npos ? text + " " : text.substr(0, at));
  out.Raw("<font color=blue>").PhraseText(code, counted).Raw("</font>");
  if (at != std::string::npos) out.Text(code, text.substr(at + 2));
  out.Raw("</small>");
}

}  // namespace

std::string PageHead(const MessageTable& messages, const PagePhrase& phrase,
                     const SearchCounts& counts, const CountCodePage* code) {
  std::string head;
  head.reserve(2048);
  MarkupWriter out(head);
  // A table that is not an own one is treated like null, and the page is declared windows-1251.
  const bool utf8 = code != nullptr && code->own();
  out.Raw("<html><head><meta http-equiv=Content-Type content=\"text/html; charset=");
  out.Raw(utf8 ? "utf-8" : "windows-1251").Raw("\">");
  out.Raw("<title>").Text(code, messages.mNumber666);
  out.Raw("</title><style type=\"text/css\">table { -webkit-box-shadow: 5px 5px 5px #663300;");
  out.Raw("box-shadow: 5px 5px 5px #663300;}</style></head><body bgcolor=#ffffd0>").Raw(kLineEnd);
  out.Raw("<center><h2>").Text(code, messages.mCorrespondence).Raw("<br>").Raw(kLineEnd);
  out.Raw("<small>").Text(code, messages.mForString).Raw("</small><br>").Raw(kLineEnd);
  out.Raw("<b>\"<font color=blue>").PhraseText(code, phrase.typed).Raw("</font>\"</b>");
  // The second line appears only when it tells the reader something new; an empty counted form
  // means there is nothing to compare.
  if (!phrase.counted.empty() && phrase.counted != phrase.typed) {
    CountedAs(out, messages, phrase.counted, code);
  }
  out.Raw("</h2>").Raw(kLineEnd);
  // Converted once because it is used twice below. It goes out through Raw, which does no
  // conversion, so it must already be in the page's encoding.
  const std::string correspondences =
      utf8 ? messages.mcorrespondences : ToCodePageMarkup(messages.mcorrespondences);
  out.Raw("<big><i>").Text(code, messages.mSearched).Raw(" <b>").Number(counts.VariantCount);
  out.Raw("</b> ").Raw(correspondences).Raw("</i></big><br><br>").Raw(kLineEnd);
  out.Raw("<big>").Text(code, messages.mFound).Raw(" <b>").Number(counts.MatchCount);
  out.Raw("</b> ").Raw(correspondences).Raw(":</big><br></center>").Raw(kLineEnd);

  out.Raw("<dir>");
  TierLink(out, "best", messages.mFunnyCorespondences, counts.MatchesInBestPass, code);
  TierLink(out, "good", messages.mOtherCorespondences, counts.MatchesInGoodPass, code);
  // The first two links are written even with a count of 0; this one only when there are such
  // matches.
  if (counts.RestCount() > 0) {
    TierLink(out, "lo", messages.mRestOfCorespondences, counts.RestCount(), code);
  }
  out.Raw("</dir><br><center><i>").Text(code, messages.mWarning).Raw("</i></center>");
  return head;
}

std::string PageTail(const CountCodePage* code) {
  std::string tail;
  MarkupWriter out(tail);
  out.Raw("<br><hr><p align=\"right\" style=\"text-shadow:1px 1px 0 rgb(255,200,127);\">");
  // The literal is UTF-8 and passes through Text, so the sign is converted on a windows-1251 page.
  out.Text(code, "© ").Text(code, kAuthorName).Raw("</p>");
  out.Raw("</body></html>").Raw(kLineEnd);
  return tail;
}

std::string CreateFailedText(const MessageTable& messages, const std::string& path) {
  return messages.mUnableToCreateFile + " \"" + path;
}

}  // namespace quarvex
