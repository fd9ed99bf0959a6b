// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/figures_worker.h"

#include <cassert>
#include <utility>

namespace quarvex {

// The worker's count host: its depth, the bar's position kept for the window to read,
// and the window's stop. Nobody watches a step as it is taken, so a run of steps is
// taken at once and the stop polled once for all of them.
class FiguresWorker::Host final : public CountHost {
 public:
  Host(SearchDepth depth, FiguresWorker& worker, std::function<void(int step)> step_hook)
      : depth_(depth), worker_(worker), step_hook_(std::move(step_hook)) {}

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int maximum) override {
    worker_.maximum_.store(maximum, std::memory_order_relaxed);
    worker_.progress_.store(0, std::memory_order_relaxed);
  }
  bool ProgressStep(int, int progress2) override {
    worker_.progress_.store(progress2, std::memory_order_relaxed);
    if (step_hook_) step_hook_(++steps_);
    return StopRequested();
  }
  int ProgressSteps(int progress1, int progress2, int count) override {
    // A test's hook sees every step.
    if (step_hook_) return SearchHost::ProgressSteps(progress1, progress2, count);
    if (count <= 0) return count;
    worker_.progress_.store(progress2 + count - 1, std::memory_order_relaxed);
    return StopRequested() ? 0 : count;
  }
  // Every core, as the command line has it.
  unsigned Threads() override { return 0; }
  bool StopRequested() override { return worker_.stop_.load(); }

 private:
  SearchDepth depth_;
  FiguresWorker& worker_;
  std::function<void(int step)> step_hook_;
  int steps_ = 0;
};

FiguresWorker::~FiguresWorker() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void FiguresWorker::Start(const CountRequest& request, SearchDepth depth,
                          std::function<void()> on_done, std::function<void()> first) {
  assert(!thread_.joinable());
  stop_.store(false);
  progress_.store(0);
  maximum_.store(0);
  report_ = {};
  error_ = nullptr;
  thread_ = std::thread([this, request, depth, on_done = std::move(on_done),
                         first = std::move(first), step_hook = step_hook_] {
    try {
      if (first) first();
      Host host(depth, *this, step_hook);
      report_ = RunCount(request, host);
    } catch (...) {
      error_ = std::current_exception();
    }
    on_done();
  });
}

CountReport FiguresWorker::Finish() {
  assert(thread_.joinable());
  thread_.join();
  if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  return std::move(report_);
}

}  // namespace quarvex
