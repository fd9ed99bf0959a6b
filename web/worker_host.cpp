// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/worker_host.h"

#include "core/count_json.h"
#include "platform/clock.h"
#include "web/page_imports.h"

namespace quarvex {

YieldingHost::YieldingHost(SearchDepth depth) : depth_(depth), last_yield_(MillisecondClock()) {}

// Step 32 reads the clock; step 33 does so in side work alone, as the short circuit skips the call
// otherwise.
bool YieldingHost::YieldDue(int steps) const {
  if (steps == 1) return true;
  return (aside_ || steps % kStepsPerClockReading == 0) &&
         MillisecondClock() - last_yield_ >= kYieldIntervalMs;
}

bool YieldingHost::Yield() {
  const bool stop = QuarvexYield(progress1_, progress2_) != 0;
  // Read again after the page's turn, so the time that took does not count towards the next
  // interval.
  last_yield_ = MillisecondClock();
  return stop;
}

bool YieldingHost::ProgressStep(int progress1, int progress2) {
  progress1_ = progress1;
  progress2_ = progress2;
  bool stop = TestStopWithin(progress2, 1);
  // Yield() stands first in the ||, so the page gets its turn even when a test's stop has fired.
  if (YieldDue(++steps_)) stop = Yield() || stop;
  return stop;
}

int YieldingHost::ProgressSteps(int progress1, int progress2, int count) {
  // The first step always yields; a step due to yield must suspend inside ProgressStep.
  if (count <= 0 || steps_ == 0 || TestStopWithin(progress2, count) ||
      MillisecondClock() - last_yield_ >= kYieldIntervalMs) {
    return kStepsOneByOne;
  }
  steps_ += count;
  // Leaves the bars at the run's last step; the first one wraps: were kProgress1Max 99, 5 steps
  // from 98 would end at 102 % 100 = 2.
  progress1_ = (progress1 + count - 1) % (kProgress1Max + 1);
  progress2_ = progress2 + count - 1;
  return count;
}

void YieldingHost::RunAside(AsideWork& work) {
  aside_ = true;
  work.Run(*this);
  aside_ = false;
}

bool YieldingHost::OtherStep() { return YieldDue(++other_steps_) && Yield(); }

WorkerHost::WorkerHost(SearchDepth depth, std::string_view phrase, int stop_at_step,
                       int figures_stop_at_step)
    : YieldingHost(depth),
      phrase_(phrase),
      stop_at_step_(stop_at_step),
      figures_stop_at_step_(figures_stop_at_step) {}

void WorkerHost::CountBegins() { QuarvexCountBegins(); }

void WorkerHost::CountDone(const CountReport& report) {
  // The text is a temporary that dies with this statement, so the callee must not keep the
  // pointer.
  QuarvexCountDone(WorkerCountJson(phrase_, CheckedDepth(), report).c_str());
  // The figures' first step yields as a count's does: a stop pressed meanwhile is heard
  // there.
  stop_at_step_ = figures_stop_at_step_;
  RestartSteps();
}

void WorkerHost::SetProgress2Range(int maximum) { QuarvexProgressRange(maximum); }

// With the stop at 50, a run of 3 from 48 covers 48 to 50 and matches; a run of 2 does not.
bool WorkerHost::TestStopWithin(int progress2, int count) const {
  return !InAside() && progress2 <= stop_at_step_ && stop_at_step_ < progress2 + count;
}

bool WorkerHost::PageStep() { return OtherStep(); }

}  // namespace quarvex
