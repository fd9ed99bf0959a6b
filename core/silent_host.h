// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <functional>
#include <utility>

#include "core/count_host.h"

namespace quarvex {

// The host of a count that nobody watches (a random phrase, a row of a list, a benchmark):
// a fixed depth, no bars, and a stop that `stop` reports at every progress step.
class SilentHost final : public CountHost {
 public:
  // A test's seam into the steps: `phrase` is -1 for the count itself (and its sweep,
  // whose steps follow the count's), else the index of the baseline's random phrase
  // counted on this host (PhraseBegins); `step` counts from 1 within that count.
  using StepHook = std::function<void(int phrase, int step)>;

  // `stop` (empty: never stopped) must be safe to call from any thread; `threads` is
  // what Threads() answers. `on_step` (may be empty) runs at every progress step, before
  // the stop is polled, so it may set the stop at a chosen step.
  explicit SilentHost(SearchDepth depth, std::function<bool()> stop = {}, unsigned threads = 1,
                      StepHook on_step = {})
      : depth_(depth), stop_(std::move(stop)), threads_(threads), on_step_(std::move(on_step)) {}

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int) override {}
  bool ProgressStep(int, int) override {
    if (on_step_) on_step_(phrase_, ++steps_);
    return StopRequested();
  }
  // Without a hook nothing needs the steps one by one: the stop is polled at the last.
  int ProgressSteps(int, int, int count) override {
    if (on_step_) return kStepsOneByOne;
    steps_ += count;
    return count > 0 && StopRequested() ? count - 1 : count;
  }
  void PhraseBegins(std::size_t phrase) override {
    phrase_ = static_cast<int>(phrase);
    steps_ = 0;
  }
  unsigned Threads() override { return threads_; }
  bool StopRequested() override { return stop_ && stop_(); }

 private:
  SearchDepth depth_;
  std::function<bool()> stop_;
  unsigned threads_;
  StepHook on_step_;
  int phrase_ = -1;
  int steps_ = 0;
};

// A host for counts on a thread of their own that `owner` let run (CountHost::Threads):
// the depth given, one thread each, the owner's stop, and `on_step` as SilentHost has it.
inline SilentHost ThreadHost(SearchDepth depth, CountHost& owner,
                             SilentHost::StepHook on_step = {}) {
  return SilentHost(
      depth, [&owner] { return owner.StopRequested(); }, 1, std::move(on_step));
}

}  // namespace quarvex
