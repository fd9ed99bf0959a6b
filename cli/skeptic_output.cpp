// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/skeptic_output.h"

#include "core/skeptic_figures.h"
#include "core/verdict.h"
#include "language/message_format.h"
#include "letters/letter_folding.h"

namespace quarvex {

// Writes a count's figures as text for the terminal and, separately, quotes single CSV fields.
// PrintFiguresText is the gate: it prints nothing until the figures are complete, then each part
// that is present, in a fixed order. For a sweep it passes the range and its counts to
// PrintSweepTable, which has SummarizeSweep work out the figures and lays them out in rows.
void PrintSweepTable(std::ostream& out, const MessageTable& messages, const TotalRange& range,
                     const std::vector<std::int64_t>& counts) {
  const SweepSummary summary = SummarizeSweep(range, counts);
  const auto number = [&](std::int64_t n) { return GroupDigits(n, messages.mDigitGroupSeparator); };
  // The labels line up by characters, not bytes: a Greek label takes two bytes a letter.
  const auto row = [&](const std::string& label) -> std::ostream& {
    const std::size_t width = CharacterCount(label);
    // Values start 16 characters after the indent: "666" is followed by 13 spaces. A label of 16
    // or more pushes its value right but keeps one space, and the subtraction is never made where
    // it would wrap below zero.
    return out << "  " << label << std::string(width < 16 ? 16 - width : 1, ' ');
  };
  out << FillIn(messages.mSweepTotals, {number(range.from), number(range.to)}) << "\n";
  row("666") << (summary.count_666 ? FillIn(messages.mSweep666Count, {number(*summary.count_666)})
                                   : messages.mSweep666Outside)
             << "\n";
  row(messages.mSweepMedian) << number(summary.median) << "\n";
  row(messages.mSweepMostReached);
  for (std::size_t i = 0; i < summary.top.size(); ++i) {
    out << (i == 0 ? "" : ", ") << number(summary.top[i].first) << " ("
        << number(summary.top[i].second) << ")";
  }
  out << "\n";
  // The rank is optional, and its row is left out without one. It is given out of the number of
  // totals in the sweep.
  if (summary.rank) {
    row(messages.mSweepRank) << FillIn(messages.mSweepRankOf,
                                       {number(*summary.rank),
                                        number(static_cast<std::int64_t>(counts.size()))})
                             << "\n";
  }
}

void PrintFiguresText(std::ostream& out, const MessageTable& messages,
                      const CountFigures& figures) {
  if (!figures.Complete()) return;
  if (figures.range) PrintSweepTable(out, messages, *figures.range, figures.sweep);
  if (figures.baseline) out << BaselineSentence(messages, *figures.baseline) << "\n";
  if (figures.words) out << WordsText(messages, *figures.words) << "\n";
  if (figures.verdict) out << figures.verdict->text << "\n";
}

std::string CsvField(std::string_view text) {
  // A field without special characters goes out unquoted, an empty one included.
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    // Adds the extra quote before the character itself: a"b comes out as "a""b".
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace quarvex
