#pragma once

#include <atomic>
#include <functional>
#include <utility>

#include "core/count_run.h"

namespace quarvex {

// The host of a count that nobody watches (a random phrase, a line of a list): a fixed
// depth, no bars, and a shared stop flag that acts as the stop button.
class SilentHost final : public CountHost {
 public:
  // `stop` may be null (never stopped); it must outlive the host. `on_step` (may be
  // empty; a test's seam) runs at every progress step with the step's number (1, 2, ...),
  // before the stop is polled, so it may set the stop at a chosen step.
  SilentHost(SearchDepth depth, const std::atomic<bool>* stop,
             std::function<void(int step)> on_step = {})
      : depth_(depth), stop_(stop), on_step_(std::move(on_step)) {}

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int) override {}
  bool ProgressStep(int, int) override {
    if (on_step_) on_step_(++steps_);
    return stop_ != nullptr && stop_->load(std::memory_order_relaxed);
  }

 private:
  SearchDepth depth_;
  const std::atomic<bool>* stop_;
  std::function<void(int)> on_step_;
  int steps_ = 0;
};

}  // namespace quarvex
