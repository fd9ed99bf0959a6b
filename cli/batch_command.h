// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>

#include "core/batch_count.h"

namespace quarvex {

// A list to count: where it is read, how its rows are counted and printed.
struct BatchCommand {
  std::string path;  // "-": standard input
  BatchOptions options;
  bool json = false;
};

// Reads the list (from `in` when the path is "-"), counts its rows with `host`'s threads
// and stop (CountBatch) and prints them to `out` in input order: CSV with a header, or
// JSON Lines (BatchRowJson). A refused row gets outcome "refused" (its message in the
// JSON row, and on `err` for CSV). `on_row` (may be empty) runs after each printed row
// with its 1-based number. A stop ends the list at the row it cut short, which is printed
// as stopped (CountBatch). Returns 0 when every row was counted, kExitRefused when a row
// was refused or the list cannot be read, kExitStopped when the host's stop ended it.
int RunBatchCommand(const BatchCommand& command, CountHost& host, std::istream& in,
                    std::ostream& out, std::ostream& err,
                    const std::function<void(int row)>& on_row);

}  // namespace quarvex
