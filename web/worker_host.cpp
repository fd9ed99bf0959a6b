#include "web/worker_host.h"

#include "platform/clock.h"
#include "web/page_imports.h"

namespace quarvex {

WorkerHost::WorkerHost(SearchDepth depth, int stop_at_step)
    : depth_(depth), stop_at_step_(stop_at_step), last_yield_(MillisecondClock()) {}

void WorkerHost::CountBegins() { QuarvexCountBegins(); }

void WorkerHost::SetProgress2Range(int maximum) { QuarvexProgressRange(maximum); }

bool WorkerHost::YieldDue(int steps) const {
  if (steps == 1) return true;
  return steps % kStepsPerClockReading == 0 && MillisecondClock() - last_yield_ >= kYieldIntervalMs;
}

bool WorkerHost::ProgressStep(int progress1, int progress2) {
  progress1_ = progress1;
  progress2_ = progress2;
  bool stop = progress2 == stop_at_step_;
  if (YieldDue(++steps_)) {
    stop = QuarvexYield(progress1, progress2) != 0 || stop;
    last_yield_ = MillisecondClock();
  }
  return stop;
}

bool WorkerHost::PageStep() {
  if (!YieldDue(++page_steps_)) return false;
  const bool stop = QuarvexYield(progress1_, progress2_) != 0;
  last_yield_ = MillisecondClock();
  return stop;
}

}  // namespace quarvex
