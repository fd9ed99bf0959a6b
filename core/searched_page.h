// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "engine/search_host.h"
#include "engine/search_session.h"
#include "engine/variant_search.h"
#include "language/message_table.h"
#include "platform/status.h"
#include "report/page_sink.h"
#include "report/report_document.h"

namespace quarvex {

// What the search of a count and the writing of its page leave behind.
struct SearchedPage {
  // What SearchVariants returned: kFoundResult or 0.
  int result = 0;
  // How writing the page ended; Ok when no page was asked for.
  Status page_status;
  // A stop heard while the page was written (SearchHost::PageStep) ended the writing: the
  // page lacks the later sections, and the search counts as stopped.
  bool page_cut_short = false;
};

// Searches `phrase` as SearchVariants does and, when `target` is given, writes the page
// of the search there once the search has ended: the head with the counts, every
// match's section (with the texts of `messages` in force when it was found), the tail.
// Both engines give the same bytes. `messages` is the live table a language change
// may alter during the search; it and `target` must outlive the call. The fast engine
// asks the host for a stop between the sections (PageStep) unless the search was stopped.
// `code` is the table the phrase and the alphabets are in; an own table makes a UTF-8 page.
// `heading` (may be null: `phrase` itself) is the phrase as typed and as counted, which
// the page's heading shows. `section_lines` (may be null: none) holds a line for each match,
// by its number less one, that follows its letter table (PageStream::SectionLine).
SearchedPage SearchWithPage(SearchSession& session, SearchHost& host, const ShortString& phrase,
                            SearchEngine engine, const MessageTable& messages, PageTarget* target,
                            const CountCodePage& code = CountCodePage(),
                            const PagePhrase* heading = nullptr,
                            const std::vector<std::string>* section_lines = nullptr);

}  // namespace quarvex
