// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/match_sink.h"
#include "language/message_table.h"
#include "letters/letter_tables.h"

namespace quarvex {

// The report markup collected while a search runs.
struct ReportState {
  // The match sections in the order found, as windows-1251 bytes.
  std::string ReportBody;
  // Tier of the latest section that opened a tier in this search; 0 = none yet.
  int ReportTier = 0;
  // Scratch space of the letter table, reused from section to section.
  std::vector<std::uint8_t> cell_letters;
  std::vector<std::int32_t> letter_values;
  // The count's table when it is an own one, whose page is UTF-8; null for windows-1251.
  // Must outlive the sections made with it.
  const CountCodePage* code = nullptr;

  // Empties the body and the tier for a new search.
  void Reset() {
    ReportBody.clear();
    ReportTier = 0;
  }
};

// Appends the section of `match` to report.ReportBody: the tier heading or a rule,
// the match number (earlier_matches + 1), the phrase `Phrase` with its sum written out letter by
// letter, and the variant's letter table. Uses ActiveAlphabet and LetterRank of `tables`
// as the search left them for this variant. Message texts are read from `messages` now
// and inserted as markup; the phrase and the letters are escaped.
void AppendMatchSection(ReportState& report, const LetterTables& tables,
                        const MessageTable& messages, std::string_view Phrase,
                        const FoundVariant& match);

}  // namespace quarvex
