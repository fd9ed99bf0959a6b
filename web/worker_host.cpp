// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/worker_host.h"

#include "core/count_json.h"
#include "core/silent_host.h"
#include "platform/clock.h"
#include "web/page_imports.h"

namespace quarvex {

WorkerHost::WorkerHost(SearchDepth depth, std::string_view phrase, int stop_at_step,
                       int figures_stop_at_step)
    : depth_(depth),
      phrase_(phrase),
      stop_at_step_(stop_at_step),
      figures_stop_at_step_(figures_stop_at_step),
      last_yield_(MillisecondClock()) {}

void WorkerHost::CountBegins() { QuarvexCountBegins(); }

void WorkerHost::CountDone(const CountReport& report) {
  QuarvexCountDone(WorkerCountJson(phrase_, depth_, report).c_str());
  // The figures' first step yields as a count's does: a stop pressed meanwhile is heard
  // there.
  stop_at_step_ = figures_stop_at_step_;
  steps_ = 0;
}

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

int WorkerHost::ProgressSteps(int progress1, int progress2, int count) {
  // The first step always yields; a step due to yield must suspend inside ProgressStep.
  if (count <= 0 || steps_ == 0 ||
      (progress2 <= stop_at_step_ && stop_at_step_ < progress2 + count) ||
      MillisecondClock() - last_yield_ >= kYieldIntervalMs) {
    return kStepsOneByOne;
  }
  steps_ += count;
  progress1_ = (progress1 + count - 1) % (kProgress1Max + 1);
  progress2_ = progress2 + count - 1;
  return count;
}

bool WorkerHost::PageStep() {
  if (!YieldDue(++page_steps_)) return false;
  const bool stop = QuarvexYield(progress1_, progress2_) != 0;
  last_yield_ = MillisecondClock();
  return stop;
}

void WorkerHost::RunAside(AsideWork& work) {
  SilentHost quiet(depth_);
  work.Run(quiet);
}

}  // namespace quarvex
