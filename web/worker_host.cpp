#include "web/worker_host.h"

#include "platform/clock.h"
#include "web/page_imports.h"

namespace quarvex {

WorkerHost::WorkerHost(SearchSession& session, SearchDepth depth, int stop_at_step)
    : session_(session), depth_(depth), stop_at_step_(stop_at_step) {
  last_yield_ = MillisecondClock();
}

void WorkerHost::SetProgress2Range(int maximum) { QuarvexProgressRange(maximum); }

void WorkerHost::ProgressStep(int progress1, int progress2) {
  if (progress2 == stop_at_step_) session_.StopRequested = true;
  const std::int64_t now = MillisecondClock();
  if (now - last_yield_ < kYieldIntervalMs) return;
  if (QuarvexYield(progress1, progress2) != 0) session_.StopRequested = true;
  last_yield_ = MillisecondClock();
}

void WorkerHost::ShowMessageBox(const std::string& text, const std::string& caption,
                                MessageIcon icon) {
  boxes_.push_back({text, caption, icon});
}

}  // namespace quarvex
