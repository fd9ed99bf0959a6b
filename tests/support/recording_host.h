#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/search_host.h"
#include "engine/search_session.h"

namespace quarvex::testing {

// A search host for tests: a settable depth, every progress step and message box
// recorded, and an optional action at a given step (to stop or to change the depth).
class RecordingHost final : public SearchHost {
 public:
  struct Step {
    int progress1;
    int progress2;
  };
  struct Box {
    std::string text;
    std::string caption;
    MessageIcon icon;
  };

  explicit RecordingHost(SearchDepth depth = SearchDepth::kNormal) : depth(depth) {}

  SearchDepth CheckedDepth() override {
    ++depth_readings;
    return depth;
  }
  void SetProgress2Range(int maximum) override { progress2_maximum = maximum; }
  void ProgressStep(int progress1, int progress2) override {
    steps.push_back({progress1, progress2});
    if (on_step) on_step(static_cast<int>(steps.size()));
  }
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      MessageIcon icon) override {
    boxes.push_back({text, caption, icon});
  }

  // Sets session.StopRequested during step `step`, as the stop button would.
  void StopAtStep(SearchSession& session, int step) {
    on_step = [&session, step](int current) {
      if (current == step) session.StopRequested = true;
    };
  }

  SearchDepth depth;
  int depth_readings = 0;
  int progress2_maximum = -1;
  std::vector<Step> steps;
  std::vector<Box> boxes;
  std::function<void(int step)> on_step;
};

}  // namespace quarvex::testing
