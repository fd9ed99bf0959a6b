// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/page_stream.h"

#include "report/markup_writer.h"

namespace quarvex {

// Sends a page to its sink in order. The head goes there directly, so it must come before any
// section is flushed, while sections and lines gather in report_.ReportBody until Flush hands them
// on.
void PageStream::Head(const MessageTable& messages, const PagePhrase& phrase,
                      const SearchCounts& counts) {
  sink_.Append(PageHead(messages, phrase, counts, code_));
}

void PageStream::Section(const LetterTables& tables, const MessageTable& messages,
                         std::string_view phrase, const FoundVariant& match) {
  AppendMatchSection(report_, tables, messages, phrase, match);
  // Checked only after a whole section is appended, so the buffer can exceed the limit by one
  // section.
  if (report_.ReportBody.size() >= kFlushBytes) Flush();
}

void PageStream::SectionLine(std::string_view text) {
  MarkupWriter(report_.ReportBody)
      .Raw("<center><font color=green>")
      .Text(code_, text)
      .Raw("</font></center><br>");
}

void PageStream::Body(std::string_view sections) {
  // Buffered sections must leave first, or they would land after these.
  Flush();
  sink_.Append(sections);
}

// Write errors from earlier calls surface only here, through Close.
Status PageStream::Finish() {
  Flush();
  sink_.Append(PageTail(code_));
  return sink_.Close();
}

void PageStream::Flush() {
  if (report_.ReportBody.empty()) return;
  sink_.Append(report_.ReportBody);
  // The tier reached stays: it decides the headings of the sections still to come.
  report_.ReportBody.clear();
}

}  // namespace quarvex
