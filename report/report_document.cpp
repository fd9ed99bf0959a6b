#include "report/report_document.h"

#include "platform/code_page.h"
#include "report/credit.h"
#include "report/markup_writer.h"

namespace quarvex {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

void TierLink(MarkupWriter& out, std::string_view anchor, const std::string& title,
              std::int64_t count) {
  out.Raw("<a href=\"#").Raw(anchor).Raw("\"><big>").Raw(ToCodePage(title));
  out.Raw(" - <font color=red>").Number(count).Raw("</font></big></a><br>");
}

}  // namespace

std::string PageHead(const MessageTable& messages, std::string_view phrase,
                     const SearchCounts& counts) {
  std::string head;
  head.reserve(2048);
  MarkupWriter out(head);
  out.Raw("<html><head><meta http-equiv=Content-Type content=\"text/html; charset=windows-1251\">");
  out.Raw("<title>").Raw(ToCodePage(messages.mNumber666));
  out.Raw("</title><style type=\"text/css\">table { -webkit-box-shadow: 5px 5px 5px #663300;");
  out.Raw("box-shadow: 5px 5px 5px #663300;}</style></head><body bgcolor=#ffffd0>").Raw(kLineEnd);
  out.Raw("<center><h2>").Raw(ToCodePage(messages.mCorrespondence)).Raw("<br>").Raw(kLineEnd);
  out.Raw("<small>").Raw(ToCodePage(messages.mForString)).Raw("</small><br>").Raw(kLineEnd);
  out.Raw("<b>\"<font color=blue>").Escaped(phrase).Raw("</font>\"</b></h2>").Raw(kLineEnd);
  const std::string correspondences = ToCodePage(messages.mcorrespondences);
  out.Raw("<big><i>").Raw(ToCodePage(messages.mSearched)).Raw(" <b>").Number(counts.VariantCount);
  out.Raw("</b> ").Raw(correspondences).Raw("</i></big><br><br>").Raw(kLineEnd);
  out.Raw("<big>").Raw(ToCodePage(messages.mFound)).Raw(" <b>").Number(counts.MatchCount);
  out.Raw("</b> ").Raw(correspondences).Raw(":</big><br></center>").Raw(kLineEnd);

  out.Raw("<dir>");
  TierLink(out, "best", messages.mFunnyCorespondences, counts.MatchesInBestPass);
  TierLink(out, "good", messages.mOtherCorespondences, counts.MatchesInGoodPass);
  if (counts.RestCount() > 0) {
    TierLink(out, "lo", messages.mRestOfCorespondences, counts.RestCount());
  }
  out.Raw("</dir><br><center><i>").Raw(ToCodePage(messages.mWarning)).Raw("</i></center>");
  return head;
}

std::string PageTail() {
  std::string tail;
  MarkupWriter out(tail);
  out.Raw("<br><hr><p align=\"right\" style=\"text-shadow:1px 1px 0 rgb(255,200,127);\">");
  out.Raw(ToCodePage("© ")).Raw(ToCodePage(kAuthorName)).Raw("</p>");
  out.Raw("</body></html>").Raw(kLineEnd);
  return tail;
}

std::string CreateFailedText(const MessageTable& messages, const std::string& path) {
  return messages.mUnableToCreateFile + " \"" + path;
}

}  // namespace quarvex
