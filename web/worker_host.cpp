#include "web/worker_host.h"

#include "core/count_json.h"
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
  stop_at_step_ = figures_stop_at_step_;
}

void WorkerHost::SetProgress2Range(int maximum) { QuarvexProgressRange(maximum); }

bool WorkerHost::ProgressStep(int progress1, int progress2) {
  bool stop = progress2 == stop_at_step_;
  if (++steps_ % kStepsPerClockReading != 0) return stop;
  if (MillisecondClock() - last_yield_ >= kYieldIntervalMs) {
    stop = QuarvexYield(progress1, progress2) != 0 || stop;
    last_yield_ = MillisecondClock();
  }
  return stop;
}

}  // namespace quarvex
