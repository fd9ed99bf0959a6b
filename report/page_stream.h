// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "language/message_table.h"
#include "letters/letter_tables.h"
#include "report/match_section.h"
#include "report/page_sink.h"
#include "report/report_document.h"

namespace quarvex {

// Writes one result page through a sink: the head, the match sections as they are
// made, then the tail. Sections gather in a buffer that is handed on whenever it
// passes kFlushBytes, so memory stays the same whatever the page's size.
class PageStream {
 public:
  static constexpr std::size_t kFlushBytes = 1 << 20;

  // `sink` must outlive the stream.
  // `code` (may be null: windows-1251) is the count's table; it must outlive the stream.
  explicit PageStream(PageSink& sink, const CountCodePage* code = nullptr)
      : sink_(sink), code_(code) {
    report_.code = code;
  }
  PageStream(const PageStream&) = delete;
  PageStream& operator=(const PageStream&) = delete;

  // The page's head, with the figures of the whole count.
  void Head(const MessageTable& messages, const PagePhrase& phrase, const SearchCounts& counts);
  // The section of one match; the arguments are those of AppendMatchSection.
  void Section(const LetterTables& tables, const MessageTable& messages, std::string_view phrase,
               const FoundVariant& match);
  // A line of text (UTF-8, markup-ready) after the latest section's letter table.
  void SectionLine(std::string_view text);
  // Sections already made in one piece (the body of a count gathered elsewhere).
  void Body(std::string_view sections);
  // Hands the sections made so far to the sink.
  void Flush();
  // The tail; then closes the sink and returns how the whole write ended.
  Status Finish();

 private:
  PageSink& sink_;
  const CountCodePage* code_;
  ReportState report_;
};

}  // namespace quarvex
