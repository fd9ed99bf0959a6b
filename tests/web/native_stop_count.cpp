// SPDX-License-Identifier: GPL-3.0-or-later
// The command line with its stop pressed at a given progress step, so a stopped count
// has a reference page to compare with. Usage: native_stop_count STEP QUARVEX-CLI-ARGS...
#include <csignal>
#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_app.h"

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: native_stop_count STEP ARGS...\n";
    return 2;
  }
  const int stop_step = std::stoi(argv[1]);
  quarvex::CliHooks hooks;
  hooks.show_progress = 0;
  hooks.on_step = [stop_step](int step) {
    if (step == stop_step) std::raise(SIGINT);
  };
  return quarvex::RunCli(std::vector<std::string>(argv + 2, argv + argc), std::cout, std::cerr,
                         hooks);
}
