#include "cli/batch_command.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "cli/exit_status.h"
#include "cli/skeptic_output.h"
#include "core/batch_lines.h"
#include "core/count_run.h"
#include "core/skeptic_figures.h"

namespace quarvex {
namespace {

const char* OutcomeName(const BatchRow& row) {
  return row.refused ? "refused" : CountOutcomeName(row.outcome);
}

// The alphabet file's number; none (empty, null) when the count was to choose it and a
// refused phrase left the choice unmade.
std::optional<int> AlphabetNumber(const BatchRow& row) {
  if (row.alphabet_index == kChooseAlphabet) return std::nullopt;
  return row.alphabet_index + 1;
}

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

std::string CsvHeader(const BatchOptions& options) {
  std::string header = "phrase,alphabet,depth,outcome,variants,matches,best,good,rest";
  if (options.sweep) header += ",rank,sweep";
  if (options.baseline) {
    header +=
        ",baseline_phrases,baseline_seed,baseline_min,baseline_median,baseline_p90,"
        "baseline_max,baseline_at_least";
  }
  return header;
}

std::string CsvRow(const BatchCommand& command, const BatchRow& row) {
  const BatchOptions& options = command.options;
  std::ostringstream line;
  const std::optional<int> alphabet = AlphabetNumber(row);
  line << CsvField(row.phrase) << ',' << (alphabet ? std::to_string(*alphabet) : "") << ','
       << command.depth_name << ',' << OutcomeName(row);
  if (row.refused) {
    // The figures of a row that was not counted stay empty.
    line << ",,,,,";
    if (options.sweep) line << ",,";
    if (options.baseline) line << ",,,,,,,";
    return line.str();
  }
  line << ',' << row.variants << ',' << row.matches << ',' << row.best << ',' << row.good << ','
       << row.rest;
  if (options.sweep) {
    const SweepSummary summary = SummarizeSweep(*options.sweep, row.sweep);
    line << ',' << (summary.rank ? std::to_string(*summary.rank) : "") << ',';
    for (std::size_t i = 0; i < row.sweep.size(); ++i) line << (i ? " " : "") << row.sweep[i];
  }
  if (options.baseline) {
    if (const auto& b = row.baseline) {
      line << ',' << b->phrases << ',' << b->seed << ',' << b->min << ',' << b->median << ','
           << b->p90 << ',' << b->max << ',' << b->at_least;
    } else {
      line << ",,,,,,,";
    }
  }
  return line.str();
}

std::string JsonRow(const BatchCommand& command, const BatchRow& row) {
  const std::optional<int> alphabet = AlphabetNumber(row);
  nlohmann::json report = {
      {"phrase", row.phrase},
      {"alphabet", alphabet ? nlohmann::json(*alphabet) : nlohmann::json(nullptr)},
      {"depth", command.depth_name},
      {"outcome", OutcomeName(row)},
  };
  if (row.refused) {
    report["message"] = row.message;
  } else {
    report["variants"] = row.variants;
    report["matches"] = row.matches;
    report["best"] = row.best;
    report["good"] = row.good;
    report["rest"] = row.rest;
    if (command.options.sweep && !row.sweep.empty()) {
      AddSweepJson(report, *command.options.sweep, row.sweep);
    }
    if (row.baseline) AddBaselineJson(report, *row.baseline);
  }
  return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

int RunBatchCommand(const BatchCommand& command, std::istream& in, std::ostream& out,
                    std::ostream& err, const std::function<void(int row)>& on_row) {
  std::string bytes;
  if (!ReadList(command.path, in, &bytes, err)) return kExitRefused;
  const std::vector<std::string> lines = SplitBatchLines(bytes);

  if (!command.json) out << CsvHeader(command.options) << "\n";
  bool refused = false;
  int printed = 0;
  const bool complete = CountBatch(lines, command.options, [&](const BatchRow& row) {
    out << (command.json ? JsonRow(command, row) : CsvRow(command, row)) << "\n";
    if (row.refused) {
      refused = true;
      if (!command.json) err << "quarvex-cli: row " << printed + 1 << ": " << row.message << "\n";
    }
    out.flush();
    ++printed;
    if (on_row) on_row(printed);
  });
  if (!complete || (command.options.stop != nullptr && command.options.stop->load())) {
    return kExitStopped;
  }
  return refused ? kExitRefused : kExitFound;
}

}  // namespace quarvex
