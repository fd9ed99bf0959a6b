// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch_command.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "cli/exit_status.h"
#include "cli/skeptic_output.h"
#include "core/batch_lines.h"
#include "core/count_json.h"
#include "core/list_columns.h"
#include "language/message_format.h"

namespace quarvex {
namespace {

bool ReadList(const std::string& path, std::istream& in, std::string* bytes,
              const MessageTable& messages, std::ostream& err) {
  if (path == "-") {
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
  }
  std::error_code error;
  std::ifstream file;
  if (!std::filesystem::is_directory(path, error)) file.open(path, std::ios::binary);
  if (!file) {
    err << "quarvex-cli: " << FillIn(messages.mBatchUnreadable, {path}) << "\n";
    return false;
  }
  bytes->assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return true;
}

// The CSV header: the columns' names.
std::string CsvHeader(const FiguresRequest& figures) {
  std::string header;
  for (const ListColumn* column : ListColumns(figures)) {
    if (!header.empty()) header += ',';
    header += column->name;
  }
  return header;
}

// Appends the CSV line of `row` to `line`, which the rows reuse: a field per column, empty
// where the row has no value.
void AppendCsvRow(const BatchOptions& options, const BatchRow& row, std::string& line) {
  bool first = true;
  for (const ListField& field : ListRowFields(row, options.depth, options.figures)) {
    if (!first) line += ',';
    first = false;
    if (const auto* text = std::get_if<std::string>(&field)) {
      line += CsvField(*text);
    } else if (const auto* number = std::get_if<std::int64_t>(&field)) {
      line += std::to_string(*number);
    } else if (const auto* unsigned_number = std::get_if<std::uint64_t>(&field)) {
      line += std::to_string(*unsigned_number);
    }
  }
}

}  // namespace

int RunBatchCommand(const BatchCommand& command, CountHost& host, std::istream& in,
                    std::ostream& out, std::ostream& err,
                    const std::function<void(int row)>& on_row) {
  const MessageTable built_in;
  const MessageTable& messages =
      command.options.messages != nullptr ? *command.options.messages : built_in;
  std::string bytes;
  if (!ReadList(command.path, in, &bytes, messages, err)) return kExitRefused;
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
        const std::size_t number = numbered[static_cast<std::size_t>(printed)].number;
        err << "quarvex-cli: "
            << FillIn(messages.mBatchRefusedLine, {std::to_string(number), row.message}) << "\n";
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
