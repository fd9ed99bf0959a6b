#pragma once

#include "engine/search_host.h"

namespace quarvex {

class TForm1;

// The search host of the main window: the depth comes from its depth marks, the steps
// move its two progress bars and let the event loop run (so the stop button and the
// menu work during a count), and boxes go through CurrentMessageBoxes().
class WindowSearchHost final : public SearchHost {
 public:
  // `form` must outlive the host.
  explicit WindowSearchHost(TForm1& form) : form_(form) {}

  SearchDepth CheckedDepth() override;
  void SetProgress2Range(int maximum) override;
  void ProgressStep(int progress1, int progress2) override;
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      MessageIcon icon) override;

 private:
  TForm1& form_;
};

}  // namespace quarvex
