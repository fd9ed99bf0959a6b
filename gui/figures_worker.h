// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <exception>
#include <functional>
#include <thread>
#include <utility>

#include "core/count_run.h"

namespace quarvex {

// Runs one count with its figures on a thread of its own, as the command line runs them:
// nothing to show at the progress steps, so the searches take them in runs, and the
// random phrases and the phrases of real words on every core. The window's event loop
// stays free meanwhile; it reads the progress and asks for a stop from its own thread.
class FiguresWorker {
 public:
  FiguresWorker() = default;
  // Stops work still running and waits for its thread.
  ~FiguresWorker();
  FiguresWorker(const FiguresWorker&) = delete;
  FiguresWorker& operator=(const FiguresWorker&) = delete;

  // Starts RunCount(request) at `depth`, after `first` (may be empty: nothing), which also
  // runs on the worker's thread. Everything `request` points to must outlive the work.
  // `on_done` runs on the worker's thread once the count is over; then Finish() returns at
  // once. Requires no work started and not yet finished.
  void Start(const CountRequest& request, SearchDepth depth, std::function<void()> on_done,
             std::function<void()> first = {});
  // Asks the work to stop at its next progress step; safe from any thread.
  void Stop() { stop_.store(true); }
  // Waits for the work's thread and returns the count's report; rethrows an exception
  // that escaped the count. Requires Start.
  CountReport Finish();

  // For tests: `hook` (may be empty) runs at every progress step of the work started next,
  // on the worker's thread, with the step's number counted over the whole work (1, 2, ...),
  // before the stop is polled; the steps are then taken one by one. Requires no work
  // running.
  void SetStepHook(std::function<void(int step)> hook) { step_hook_ = std::move(hook); }

  // Where the second bar stands, and its maximum; safe from any thread.
  int Progress() const { return progress_.load(std::memory_order_relaxed); }
  int Maximum() const { return maximum_.load(std::memory_order_relaxed); }

 private:
  class Host;

  std::thread thread_;
  std::function<void(int step)> step_hook_;
  std::atomic<bool> stop_{false};
  std::atomic<int> progress_{0};
  std::atomic<int> maximum_{0};
  CountReport report_;
  std::exception_ptr error_;
};

}  // namespace quarvex
