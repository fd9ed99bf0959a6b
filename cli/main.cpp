// SPDX-License-Identifier: GPL-3.0-or-later
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

// Hands the arguments after the program name to RunCli and returns its result.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  return quarvex::RunCli(args, std::cout, std::cerr);
}
