// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "cli/exit_status.h"

namespace quarvex {

// Test hooks of the command line; a real run leaves them empty.
struct CliHooks {
  // Runs at every progress step with the step's number (1, 2, ...).
  std::function<void(int step)> on_step;
  // Forces the progress line on or off; by default it is drawn when stderr is a terminal.
  int show_progress = -1;
  // Standard input for --batch -; null: std::cin.
  std::istream* input = nullptr;
  // Runs after each row of --batch is printed, with its 1-based number.
  std::function<void(int row)> on_row;
  // Reads the environment's variables (the locale); empty: the process's environment.
  std::function<const char*(const char* name)> environment;
  // Runs at every progress step of the count and sweep of a --batch row, with the row's
  // 1-based number and the step's (1, 2, ...), on the thread that counts the row.
  std::function<void(int row, int step)> on_row_step;
  // Whether the program folder can be written, which decides where the settings are read
  // and the page written (WritableFolders); empty: the real test of the folder.
  std::function<bool(const std::string& folder)> folder_writable;
};

// Runs quarvex-cli with `args` (without the program name): parses the options, counts
// the phrase, writes the page and prints the outcome to `out` (errors to `err`).
// Returns the exit status.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliHooks& hooks = {});

}  // namespace quarvex
