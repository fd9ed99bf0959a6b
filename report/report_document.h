// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/search_counts.h"
#include "language/message_table.h"
#include "platform/code_page.h"
#include "platform/status.h"

namespace quarvex {

// The file name of the result page.
inline constexpr const char* kResultPageName = "result.html";
// Caption of the box that reports a page that cannot be created; no language changes it.
inline constexpr const char* kCreateFailedCaption =
    "If such file exists - remove it and try one more time";

// The phrase of the page's heading, both forms UTF-8.
struct PagePhrase {
  // As the user typed it: the heading shows it.
  std::string_view typed = {};
  // As it was counted; where it differs from `typed` (folding changed it), one line
  // under the heading says so (mCountedAs).
  std::string_view counted = {};
};

// Everything of the page that stands before ReportBody: lines 1 to 6, each ended by
// CR LF, and the start of line 7 (link block and warning). windows-1251 bytes; the
// phrase is escaped, a character windows-1251 cannot hold written as a character
// reference; message texts are inserted as markup. With `code` an own table (not
// windows-1251), the page is UTF-8 and says so, and the phrase stands within <bdi>.
std::string PageHead(const MessageTable& messages, const PagePhrase& phrase,
                     const SearchCounts& counts, const CountCodePage* code = nullptr);

// Everything after ReportBody: the credit line, the closing tags and the final CR LF.
std::string PageTail(const CountCodePage* code = nullptr);

// The text of the box that reports a page that cannot be created:
// mUnableToCreateFile, a blank, a double quote and the page's path.
std::string CreateFailedText(const MessageTable& messages, const std::string& path);

}  // namespace quarvex
