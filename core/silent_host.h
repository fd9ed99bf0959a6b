#pragma once

#include <atomic>

#include "core/count_run.h"

namespace quarvex {

// The host of a count that nobody watches (a random phrase, a line of a list): a fixed
// depth, no bars, and a shared stop flag that acts as the stop button.
class SilentHost final : public CountHost {
 public:
  // `stop` may be null (never stopped); it must outlive the host.
  SilentHost(SearchDepth depth, const std::atomic<bool>* stop) : depth_(depth), stop_(stop) {}

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int) override {}
  bool ProgressStep(int, int) override {
    return stop_ != nullptr && stop_->load(std::memory_order_relaxed);
  }

 private:
  SearchDepth depth_;
  const std::atomic<bool>* stop_;
};

}  // namespace quarvex
