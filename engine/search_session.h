#pragma once

#include <cstdint>
#include <string>

#include "engine/letter_tables.h"
#include "language/message_table.h"
#include "platform/status.h"
#include "report/match_section.h"
#include "report/report_document.h"

namespace quarvex {

// The state one search works on and leaves behind: the alphabet tables, the counters,
// the report and the stop flag. The caller loads UpperAlphabet and LowerAlphabet, clears
// StopRequested and names the page before each search; the search resets the rest.
struct SearchSession {
  LetterTables tables;
  ReportState report;
  std::int64_t MatchCount = 0;
  std::int64_t MatchesInBestPass = 0;
  std::int64_t MatchesInGoodPass = 0;
  std::int64_t VariantCount = 0;
  // Set by the stop command (during a progress step); read by the search.
  bool StopRequested = false;
  // The texts of the page; the program's table unless a test hands in its own.
  const MessageTable* messages = &Messages();
  // Where the result page is written.
  std::string PagePath;
  // How writing the page ended: ok, CreateFailed (already shown to the user through the
  // host's message box) or WriteFailed (for the caller to report).
  Status PageStatus;

  ReportCounts Counts() const {
    return {VariantCount, MatchCount, MatchesInBestPass, MatchesInGoodPass};
  }
};

}  // namespace quarvex
