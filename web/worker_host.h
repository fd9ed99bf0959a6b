#pragma once

#include <cstdint>
#include <vector>

#include "app/core/count_texts.h"
#include "engine/search_host.h"
#include "engine/search_session.h"

namespace quarvex {

// How often, at most, a count lets the worker look at its messages (and the page redraw
// its bars): every progress step would cost as much as the search itself.
inline constexpr std::int64_t kYieldIntervalMs = 15;

// The search host of the page's worker: a fixed depth, the bars and the stop button on
// the page across the worker boundary, and message boxes collected for the page.
class WorkerHost final : public SearchHost {
 public:
  // `stop_at_step` > 0 presses the stop button when the second bar reaches it (for
  // tests, as the command line's step hook does); 0 never does.
  WorkerHost(SearchSession& session, SearchDepth depth, int stop_at_step);

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int maximum) override;
  // Yields to the page when kYieldIntervalMs have passed since it last did, so a stop
  // pressed on the page takes effect at the first step after that.
  void ProgressStep(int progress1, int progress2) override;
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      MessageIcon icon) override;

  // The boxes the search asked for, in order.
  const std::vector<MessageBoxText>& boxes() const { return boxes_; }

 private:
  SearchSession& session_;
  SearchDepth depth_;
  int stop_at_step_;
  std::int64_t last_yield_ = 0;
  std::vector<MessageBoxText> boxes_;
};

}  // namespace quarvex
