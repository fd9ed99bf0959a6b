#include "cli/skeptic_output.h"

#include <iomanip>

#include "core/skeptic_figures.h"
#include "core/verdict.h"

namespace quarvex {

void PrintSweepTable(std::ostream& out, const TotalRange& range,
                     const std::vector<std::int64_t>& counts) {
  const SweepSummary summary = SummarizeSweep(range, counts);
  const auto row = [&](const std::string& label) -> std::ostream& {
    return out << "  " << std::left << std::setw(16) << label;
  };
  out << "Totals " << range.from << ".." << range.to << "\n";
  row("666") << (summary.count_666 ? std::to_string(*summary.count_666) + " variants"
                                   : std::string("not in the range"))
             << "\n";
  row("median count") << summary.median << "\n";
  row("most reached");
  for (std::size_t i = 0; i < summary.top.size(); ++i) {
    out << (i == 0 ? "" : ", ") << summary.top[i].first << " (" << summary.top[i].second << ")";
  }
  out << "\n";
  if (summary.rank) row("rank of 666") << *summary.rank << " of " << counts.size() << "\n";
}

void PrintFiguresText(std::ostream& out, const MessageTable& messages,
                      const CountFigures& figures) {
  if (!figures.Complete()) return;
  if (figures.range) PrintSweepTable(out, *figures.range, figures.sweep);
  if (figures.baseline) out << BaselineSentence(messages, *figures.baseline) << "\n";
  if (figures.words) out << WordsText(messages, *figures.words) << "\n";
  if (figures.verdict) out << figures.verdict->text << "\n";
}

std::string CsvField(std::string_view text) {
  if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace quarvex
