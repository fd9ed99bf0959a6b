#include "cli/batch_command.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>

#include "cli/exit_status.h"
#include "cli/skeptic_output.h"
#include "core/batch_lines.h"
#include "core/count_json.h"
#include "core/count_names.h"
#include "core/skeptic_figures.h"

namespace quarvex {
namespace {

bool ReadList(const std::string& path, std::istream& in, std::string* bytes, std::ostream& err) {
  if (path == "-") {
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  }
  std::error_code error;
  std::ifstream file;
  if (!std::filesystem::is_directory(path, error)) file.open(path, std::ios::binary);
  if (!file) {
    err << "quarvex-cli: cannot read the list " << path << "\n";
    return false;
  }
  bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

std::string CsvHeader(const FiguresRequest& figures) {
  std::string header = "phrase,alphabet,depth,outcome,variants,matches,best,good,rest";
  if (figures.sweep) header += ",rank,sweep";
  if (figures.baseline) {
    header +=
        ",baseline_phrases,baseline_seed,baseline_min,baseline_median,baseline_p90,"
        "baseline_max,baseline_at_least";
  }
  return header;
}

std::string CsvRow(const BatchOptions& options, const BatchRow& row) {
  const FiguresRequest& asked = options.figures;
  std::ostringstream line;
  const std::optional<int> alphabet = AlphabetNumber(row);
  line << CsvField(row.phrase) << ',' << (alphabet ? std::to_string(*alphabet) : "") << ','
       << DepthName(options.depth) << ','
       << (row.refused ? kRefusedOutcome : OutcomeName(row.outcome));
  if (row.refused) {
    // The figures of a row that was not counted stay empty.
    line << ",,,,,";
    if (asked.sweep) line << ",,";
    if (asked.baseline) line << ",,,,,,,";
    return line.str();
  }
  line << ',' << row.variants << ',' << row.matches << ',' << row.best << ',' << row.good << ','
       << row.rest;
  // Figures that a stop cut short stay empty too.
  const CountFigures& figures = row.figures;
  if (asked.sweep) {
    if (figures.Complete()) {
      const SweepSummary summary = SummarizeSweep(*asked.sweep, figures.sweep);
      line << ',' << (summary.rank ? std::to_string(*summary.rank) : "") << ',';
      for (std::size_t i = 0; i < figures.sweep.size(); ++i) {
        line << (i ? " " : "") << figures.sweep[i];
      }
    } else {
      line << ",,";
    }
  }
  if (asked.baseline) {
    if (const auto& b = figures.baseline; b && figures.Complete()) {
      line << ',' << b->phrases << ',' << b->seed << ',' << b->min << ',' << b->median << ','
           << b->p90 << ',' << b->max << ',' << b->at_least;
    } else {
      line << ",,,,,,,";
    }
  }
  return line.str();
}

}  // namespace

int RunBatchCommand(const BatchCommand& command, CountHost& host, std::istream& in,
                    std::ostream& out, std::ostream& err,
                    const std::function<void(int row)>& on_row) {
  std::string bytes;
  if (!ReadList(command.path, in, &bytes, err)) return kExitRefused;
  const std::vector<std::string> lines = SplitBatchLines(bytes);

  if (!command.json) out << CsvHeader(command.options.figures) << "\n";
  bool refused = false;
  int printed = 0;
  const bool complete = CountBatch(lines, command.options, host, [&](const BatchRow& row) {
    out << (command.json ? BatchRowJson(row, command.options.depth) : CsvRow(command.options, row))
        << "\n";
    if (row.refused) {
      refused = true;
      if (!command.json) err << "quarvex-cli: row " << printed + 1 << ": " << row.message << "\n";
    }
    out.flush();
    ++printed;
    if (on_row) on_row(printed);
  });
  if (!complete || host.StopRequested()) return kExitStopped;
  return refused ? kExitRefused : kExitFound;
}

}  // namespace quarvex
