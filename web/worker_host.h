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

// A host of work on the worker's one thread: a fixed depth, and progress steps that yield
// to the page at the first step, then when kYieldIntervalMs have passed since the last
// yield (looked at every kStepsPerClockReading steps). A stop pressed before the work
// began thus takes effect at its first step, and one pressed later soon after. The page
// hears nothing else of the work.
class YieldingHost : public CountHost {
 public:
  explicit YieldingHost(SearchDepth depth);

  SearchDepth CheckedDepth() override { return depth_; }
  // Moves no bar.
  void SetProgress2Range(int maximum) override { (void)maximum; }
  bool ProgressStep(int progress1, int progress2) override;
  // Takes the steps at once when none of them is due to yield or to press a test's stop,
  // so a count-only searcher adds its blocks up in one run; otherwise one by one.
  int ProgressSteps(int progress1, int progress2, int count) override;
  // Runs side work (the other words) here, reading the clock at each of its steps: a step
  // of theirs is a whole counting variant's worth of words, far longer than a search's.
  void RunAside(AsideWork& work) override;

 protected:
  // Whether a test presses the stop at a step from `progress2` on, `count` steps long;
  // never here.
  virtual bool TestStopWithin(int progress2, int count) const {
    (void)progress2;
    (void)count;
    return false;
  }
  // Yields as ProgressStep does at a step of other work (a page), with the bars where the
  // last step left them; true when the page pressed stop.
  bool OtherStep();
  // Whether side work (RunAside) runs now.
  bool InAside() const { return aside_; }
  // The steps from here on yield from their first, as a new piece of work's do.
  void RestartSteps() { steps_ = 0; }

 private:
  // Whether the worker is due to look at its messages at this step (the `steps`-th).
  bool YieldDue(int steps) const;
  bool Yield();

  SearchDepth depth_;
  std::int64_t last_yield_ = 0;
  int steps_ = 0;
  int other_steps_ = 0;
  bool aside_ = false;
  int progress1_ = 0;
  int progress2_ = 0;
};

// The count host of the page's worker: the bars and the stop button on the page across
// the worker boundary, and the count's reply. The worker has one thread: the other words
// before the search and the figures after the count run on it too, and hear the stop at
// the same steps.
class WorkerHost final : public YieldingHost {
 public:
  // `phrase` (as typed) names the count in its reply. `stop_at_step` > 0 presses the
  // stop button when the second bar reaches it during the count's search,
  // `figures_stop_at_step` > 0 when it reaches that during the figures (for tests, as
  // the command line's step hook does); 0 never does.
  WorkerHost(SearchDepth depth, std::string_view phrase, int stop_at_step,
             int figures_stop_at_step);

  void CountBegins() override;
  // Hands the count's reply (WorkerCountJson) to the page before any figure is worked
  // out; the figures' steps then yield from their first on, as a count's do.
  void CountDone(const CountReport& report) override;
  void SetProgress2Range(int maximum) override;
  // Yields as ProgressStep does, from the first step of the page on, with the bars where
  // the search left them: a stop pressed while a big page is written ends the writing.
  bool PageStep() override;

 protected:
  // A test's stop waits for the search's own steps, never taken in side work.
  bool TestStopWithin(int progress2, int count) const override;

 private:
  std::string phrase_;
  int stop_at_step_;
  int figures_stop_at_step_;
};

}  // namespace quarvex
