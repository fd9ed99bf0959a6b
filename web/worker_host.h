// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/count_host.h"

namespace quarvex {

// How often, at most, a count lets the worker look at its messages (and the page redraw
// its bars): yielding at every progress step would cost as much as the search itself.
inline constexpr std::int64_t kYieldIntervalMs = 15;
// The clock is read at every this many steps only: reading it costs the page's JavaScript
// a call, and the steps of a count without a page (the random phrases) are short.
inline constexpr int kStepsPerClockReading = 16;

// The count host of the page's worker: a fixed depth, and the bars and the stop button
// on the page across the worker boundary. The worker has one thread: the figures after
// the count run on it too, and hear the stop at the same steps.
class WorkerHost final : public CountHost {
 public:
  // `phrase` (as typed) names the count in its reply. `stop_at_step` > 0 presses the
  // stop button when the second bar reaches it during the count, `figures_stop_at_step`
  // > 0 when it reaches that during the figures (for tests, as the command line's step
  // hook does); 0 never does.
  WorkerHost(SearchDepth depth, std::string_view phrase, int stop_at_step,
             int figures_stop_at_step);

  void CountBegins() override;
  // Hands the count's reply (WorkerCountJson) to the page before any figure is worked
  // out; the figures' steps then yield from their first on, as a count's do.
  void CountDone(const CountReport& report) override;
  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int maximum) override;
  // Yields to the page at the first step, then when kYieldIntervalMs have passed since it
  // last did (looked at every kStepsPerClockReading steps). A stop pressed before the
  // count began thus takes effect at its first step, and one pressed later soon after.
  bool ProgressStep(int progress1, int progress2) override;
  // Takes the steps at once when none of them is due to yield or to press the test's
  // stop, so a count-only searcher adds its blocks up in one run; otherwise one by one.
  int ProgressSteps(int progress1, int progress2, int count) override;
  // Yields as ProgressStep does, from the first step of the page on, with the bars where
  // the search left them: a stop pressed while a big page is written ends the writing.
  bool PageStep() override;
  // Runs side work (the other words) on a host of its own that never yields: the worker
  // suspends only inside the functions it is built to suspend in, and theirs are not
  // among them.
  void RunAside(AsideWork& work) override;

 private:
  // Whether the worker is due to look at its messages at this step (the `steps`-th).
  bool YieldDue(int steps) const;

  SearchDepth depth_;
  std::string phrase_;
  int stop_at_step_;
  int figures_stop_at_step_;
  std::int64_t last_yield_ = 0;
  int steps_ = 0;
  int page_steps_ = 0;
  int progress1_ = 0;
  int progress2_ = 0;
};

}  // namespace quarvex
