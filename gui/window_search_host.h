// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>

#include "core/count_run.h"

namespace quarvex {

class TForm1;

// The count host of the main window: the depth comes from its depth marks, the steps
// move its two progress bars and let the event loop run (so the stop button and the
// menu work during a count), and the count's beginning switches it to counting. Side work
// (the other words) runs off the window's thread, with the window's bars and stop.
class WindowSearchHost final : public CountHost {
 public:
  // `form` must outlive the host; `on_begin` runs when the phrase has passed its checks.
  WindowSearchHost(TForm1& form, std::function<void()> on_begin)
      : form_(form), on_begin_(std::move(on_begin)) {}

  SearchDepth CheckedDepth() override;
  void SetProgress2Range(int maximum) override;
  bool ProgressStep(int progress1, int progress2) override;
  void CountBegins() override { on_begin_(); }
  // Runs `work` on a thread of its own while the window's event loop turns: its steps move
  // the bars, and the stop button reaches it at its next step.
  void RunAside(AsideWork& work) override;

 private:
  TForm1& form_;
  std::function<void()> on_begin_;
};

}  // namespace quarvex
