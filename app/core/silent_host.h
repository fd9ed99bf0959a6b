#pragma once

#include <atomic>
#include <string>

#include "engine/search_host.h"
#include "engine/search_session.h"

namespace quarvex {

// The host of a count that nobody watches (a random phrase, a line of a list): a fixed
// depth, no bars, no boxes, and a shared stop flag that acts as the stop button.
class SilentHost final : public SearchHost {
 public:
  // `stop` may be null (never stopped); it must outlive the host.
  SilentHost(SearchSession& session, SearchDepth depth, const std::atomic<bool>* stop)
      : session_(session), depth_(depth), stop_(stop) {}

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int) override {}
  void ProgressStep(int, int) override {
    if (stop_ != nullptr && stop_->load(std::memory_order_relaxed)) session_.StopRequested = true;
  }
  void ShowMessageBox(const std::string&, const std::string&, MessageIcon) override {}

 private:
  SearchSession& session_;
  SearchDepth depth_;
  const std::atomic<bool>* stop_;
};

}  // namespace quarvex
