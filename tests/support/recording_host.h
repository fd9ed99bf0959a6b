// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <vector>

#include "core/count_run.h"

namespace quarvex::testing {

// A count host for tests: a settable depth, every progress step recorded, a stop at a
// given step (of the search or of the page's writing), an optional action at each step
// (to change the depth) and at the count's end, and a number of threads with a stop
// flag for them.
class RecordingHost final : public CountHost {
 public:
  struct Step {
    int progress1;
    int progress2;
  };

  explicit RecordingHost(SearchDepth depth = SearchDepth::kNormal) : depth(depth) {}

  SearchDepth CheckedDepth() override {
    ++depth_readings;
    return depth;
  }
  void SetProgress2Range(int maximum) override { progress2_maximum = maximum; }
  bool ProgressStep(int progress1, int progress2) override {
    steps.push_back({progress1, progress2});
    const int step = static_cast<int>(steps.size());
    if (on_step) on_step(step);
    return stop_at_step != 0 && step >= stop_at_step;
  }
  void CountBegins() override { ++count_beginnings; }
  void CountDone(const CountReport& report) override {
    done_reports.push_back(report);
    steps_at_done = steps.size();
    if (on_done) on_done(report);
  }
  unsigned Threads() override { return threads; }
  bool StopRequested() override { return stop_requested.load(); }
  bool PageStep() override { return ++page_steps == stop_at_page_step; }

  SearchDepth depth;
  int depth_readings = 0;
  int progress2_maximum = -1;
  std::vector<Step> steps;
  std::function<void(int step)> on_step;
  // The step at which the stop button is pressed; 0 for never.
  int stop_at_step = 0;
  int count_beginnings = 0;
  // What CountDone received, in order; the steps recorded by then; an action after it.
  std::vector<CountReport> done_reports;
  std::size_t steps_at_done = 0;
  std::function<void(const CountReport&)> on_done;
  // What Threads() and StopRequested() answer.
  unsigned threads = 1;
  std::atomic<bool> stop_requested{false};
  // The step of the page's writing at which the stop button is pressed; 0 for never.
  int stop_at_page_step = 0;
  int page_steps = 0;
};

}  // namespace quarvex::testing
