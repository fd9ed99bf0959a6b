// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_command.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>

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
  if (figures.sweep) header += ",rank,percentile,median";
  if (figures.baseline) {
    header +=
        ",baseline_phrases,baseline_seed,baseline_min,baseline_median,baseline_p90,"
        "baseline_max,baseline_at_least";
  }
  if (figures.words) header += ",words_at_least";
  return header;
}

// Appends the CSV line of `row` to `line`, which the rows reuse.
void AppendCsvRow(const BatchOptions& options, const BatchRow& row, std::string& line) {
  const FiguresRequest& asked = options.figures;
  const auto field = [&line](std::int64_t value) {
    line += ',';
    line += std::to_string(value);
  };
  // An empty field when there is no value.
  const auto optional = [&line, &field](const std::optional<std::int64_t>& value) {
    if (value) {
      field(*value);
    } else {
      line += ',';
    }
  };
  line += CsvField(row.phrase);
  line += ',';
  if (const std::optional<int> alphabet = AlphabetNumber(row)) line += std::to_string(*alphabet);
  line += ',';
  line += DepthName(options.depth);
  line += ',';
  line += row.refused ? kRefusedOutcome : OutcomeName(row.outcome);
  if (row.refused) {
    // The figures of a row that was not counted stay empty.
    line += ",,,,,";
    if (asked.sweep) line += ",,,";
    if (asked.baseline) line += ",,,,,,,";
    if (asked.words) line += ",";
    return;
  }
  for (const std::int64_t value : {row.variants, row.matches, row.best, row.good, row.rest}) {
    field(value);
  }
  // Figures that a stop cut short, or that a phrase without letters has not, stay empty too.
  const CountFigures& figures = row.figures;
  if (asked.sweep) {
    if (figures.Complete() && figures.range) {
      const SweepSummary summary = SummarizeSweep(*asked.sweep, figures.sweep);
      optional(summary.rank);
      optional(summary.percentile);
      field(summary.median);
    } else {
      line += ",,,";
    }
  }
  if (asked.baseline) {
    if (const auto& b = figures.baseline; b && figures.Complete()) {
      field(b->phrases);
      line += ',';
      line += std::to_string(b->seed);  // unsigned: every seed is printed as given
      for (const std::int64_t value : {b->min, b->median, b->p90, b->max, b->at_least}) {
        field(value);
      }
    } else {
      line += ",,,,,,,";
    }
  }
  if (asked.words) {
    const auto& w = figures.words;
    const bool counted = figures.Complete() && w && w->left_out == WordsLeftOut::kNone;
    optional(counted ? std::optional<std::int64_t>(w->at_least) : std::nullopt);
  }
}

}  // namespace

int RunBatchCommand(const BatchCommand& command, CountHost& host, std::istream& in,
                    std::ostream& out, std::ostream& err,
                    const std::function<void(int row)>& on_row) {
  std::string bytes;
  if (!ReadList(command.path, in, &bytes, err)) return kExitRefused;
  // Only the numbers stay behind: the texts move to the list to count.
  std::vector<ListLine> numbered = SplitBatchLines(bytes);
  std::vector<std::string> lines;
  lines.reserve(numbered.size());
  for (ListLine& line : numbered) lines.push_back(std::move(line.text));

  if (!command.json) out << CsvHeader(command.options.figures) << "\n";
  bool refused = false;
  int printed = 0;
  std::string line;
  const auto print = [&](const BatchRow& row, bool next_ready) {
    line.clear();
    if (command.json) {
      line = BatchRowJson(row, command.options.depth);
    } else {
      AppendCsvRow(command.options, row, line);
    }
    line += '\n';
    out << line;
    if (row.refused) {
      refused = true;
      if (!command.json) {
        err << "quarvex-cli: line " << numbered[static_cast<std::size_t>(printed)].number << ": "
            << row.message << "\n";
      }
    }
    // A reader of the output sees each row once no row follows at once: one write for a
    // run of rows that were done together. (A refused row's line still comes after the
    // row in a file that takes both: std::cerr, tied to std::cout, flushes it first.)
    if (!next_ready) out.flush();
    ++printed;
    if (on_row) on_row(printed);
  };
  const bool complete = CountBatch(lines, command.options, host, print);
  if (!complete || host.StopRequested()) return kExitStopped;
  return refused ? kExitRefused : kExitFound;
}

}  // namespace quarvex
