// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <csignal>
#include <functional>
#include <ostream>
#include <string>

#include "core/count_host.h"

namespace quarvex {

// Installs the Ctrl+C handler that requests a stop, and clears any earlier request.
void InstallStopSignal();
// Whether Ctrl+C was pressed since InstallStopSignal; safe to ask from any thread.
bool StopSignalRaised();

// The count host of the command line: a fixed depth, a progress line on a terminal, and
// Ctrl+C (through StopSignalRaised) as the stop button, heard at the progress steps and
// by the threads of the baseline and of a list (one per core).
class CliHost final : public CountHost {
 public:
  // `err` receives the progress line when `show_progress`: `progress_text` (the
  // interface language's mCountingProgress) with %1 the percent. `on_step` (may be empty)
  // runs at every progress step, before the stop flag is polled.
  CliHost(SearchDepth depth, std::ostream& err, bool show_progress,
          std::function<void(int step)> on_step, std::string progress_text = {});

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int maximum) override;
  bool ProgressStep(int progress1, int progress2) override;
  unsigned Threads() override { return 0; }
  bool StopRequested() override { return StopSignalRaised(); }

  // Ends the progress line, if one was drawn.
  void FinishProgress();

 private:
  SearchDepth depth_;
  std::ostream& err_;
  bool show_progress_;
  std::function<void(int)> on_step_;
  std::string progress_text_;
  int maximum_ = 0;
  int shown_percent_ = -1;
};

}  // namespace quarvex
