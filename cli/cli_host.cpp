// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_host.h"

#include <atomic>

#include "language/message_format.h"

namespace quarvex {
namespace {

// Lock-free, so the handler may set it and other threads (a baseline's, a list's) read it.
std::atomic<bool> g_stop_signal{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void OnStopSignal(int) { g_stop_signal.store(true); }

}  // namespace

void InstallStopSignal() {
  g_stop_signal.store(false);
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

bool StopSignalRaised() { return g_stop_signal.load(); }

CliHost::CliHost(SearchDepth depth, std::ostream& err, bool show_progress,
                 std::function<void(int step)> on_step, std::string progress_text)
    : depth_(depth),
      err_(err),
      show_progress_(show_progress),
      on_step_(std::move(on_step)),
      progress_text_(std::move(progress_text)) {}

void CliHost::SetProgress2Range(int maximum) { maximum_ = maximum; }

bool CliHost::ProgressStep(int, int progress2) {
  if (on_step_) on_step_(progress2);
  if (show_progress_ && maximum_ > 0) {
    const int percent = static_cast<int>(100LL * progress2 / maximum_);
    if (percent != shown_percent_) {
      shown_percent_ = percent;
      err_ << "\r" << FillIn(progress_text_, {std::to_string(percent)}) << std::flush;
    }
  }
  // The pump of the command line: a Ctrl+C since the last step is the stop button.
  return StopSignalRaised();
}

void CliHost::FinishProgress() {
  if (show_progress_ && shown_percent_ >= 0) err_ << "\r\033[K" << std::flush;
}

}  // namespace quarvex
