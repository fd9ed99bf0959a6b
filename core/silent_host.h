#pragma once

#include <functional>
#include <utility>

#include "core/count_host.h"

namespace quarvex {

// The host of a count that nobody watches (a random phrase, a row of a list, a benchmark):
// a fixed depth, no bars, and a stop that `stop` reports at every progress step.
class SilentHost final : public CountHost {
 public:
  // `stop` (empty: never stopped) must be safe to call from any thread; `threads` is
  // what Threads() answers.
  explicit SilentHost(SearchDepth depth, std::function<bool()> stop = {}, unsigned threads = 1)
      : depth_(depth), stop_(std::move(stop)), threads_(threads) {}

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int) override {}
  bool ProgressStep(int, int) override { return StopRequested(); }
  unsigned Threads() override { return threads_; }
  bool StopRequested() override { return stop_ && stop_(); }

 private:
  SearchDepth depth_;
  std::function<bool()> stop_;
  unsigned threads_;
};

// A host for counts on a thread of their own that `owner` let run (CountHost::Threads):
// the depth given, one thread each, and the owner's stop.
inline SilentHost ThreadHost(SearchDepth depth, CountHost& owner) {
  return SilentHost(depth, [&owner] { return owner.StopRequested(); });
}

}  // namespace quarvex
