#include "cli/skeptic_output.h"

#include <iomanip>

#include "core/skeptic_figures.h"

namespace quarvex {

void AddSweepJson(nlohmann::json& report, const TotalRange& range,
                  const std::vector<std::int64_t>& counts) {
  report["sweep"] = {{"from", range.from}, {"to", range.to}, {"counts", counts}};
  if (const SweepSummary summary = SummarizeSweep(range, counts); summary.rank) {
    report["rank"] = *summary.rank;
  }
}

void AddBaselineJson(nlohmann::json& report, const BaselineFigures& figures) {
  report["baseline"] = {
      {"phrases", figures.phrases},   {"seed", figures.seed}, {"min", figures.min},
      {"median", figures.median},     {"p90", figures.p90},   {"max", figures.max},
      {"at_least", figures.at_least},
  };
}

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

void AddSkepticJson(nlohmann::json& report, const std::optional<TotalRange>& range,
                    const SkepticReport& skeptic) {
  if (skeptic.stopped) return;
  if (range) AddSweepJson(report, *range, skeptic.sweep);
  if (skeptic.baseline) AddBaselineJson(report, *skeptic.baseline);
}

void PrintSkepticText(std::ostream& out, const MessageTable& messages,
                      const std::optional<TotalRange>& range, const SkepticReport& skeptic) {
  if (skeptic.stopped) return;
  if (range) PrintSweepTable(out, *range, skeptic.sweep);
  if (skeptic.baseline) out << BaselineSentence(messages, *skeptic.baseline) << "\n";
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
