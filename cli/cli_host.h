#pragma once

#include <atomic>
#include <csignal>
#include <functional>
#include <ostream>

#include "core/count_run.h"

namespace quarvex {

// The search host of the command line: a fixed depth, a progress line on a terminal, and
// Ctrl+C (through StopSignalRaised) as the stop button.
class CliHost final : public CountHost {
 public:
  // `err` receives the progress line when `show_progress`. `on_step` (may be empty) runs
  // at every progress step, before the stop flag is polled.
  CliHost(SearchDepth depth, std::ostream& err, bool show_progress,
          std::function<void(int step)> on_step);

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int maximum) override;
  bool ProgressStep(int progress1, int progress2) override;

  // Ends the progress line, if one was drawn.
  void FinishProgress();

 private:
  SearchDepth depth_;
  std::ostream& err_;
  bool show_progress_;
  std::function<void(int)> on_step_;
  int maximum_ = 0;
  int shown_percent_ = -1;
};

// Installs the Ctrl+C handler that requests a stop, and clears any earlier request.
void InstallStopSignal();
// Whether Ctrl+C was pressed since InstallStopSignal.
bool StopSignalRaised();
// The flag behind StopSignalRaised, for counts that run on other threads.
const std::atomic<bool>* StopSignalFlag();

}  // namespace quarvex
