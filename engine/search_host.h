#pragma once

#include <string>

#include "platform/message_icon.h"

namespace quarvex {

// The four search depths, as the window's depth marks and the settings file number them.
enum class SearchDepth { kQuick = 1, kNormal = 2, kHard = 3, kParanoic = 4 };

// Range of the first progress bar, which cycles through 0..kProgress1Max over and over.
inline constexpr int kProgress1Max = 256;

// What the search needs from whoever runs it (the window, the command line, a test):
// the depth marks, the two progress bars, the message pump and a message box. The
// search reads the depth twice: when it starts and when its second pass ends.
class SearchHost {
 public:
  virtual ~SearchHost() = default;

  // The depth currently marked.
  virtual SearchDepth CheckedDepth() = 0;
  // The second bar restarts at 0 with this maximum.
  virtual void SetProgress2Range(int maximum) = 0;
  // One progress step: show the bars at these positions, then process pending events.
  // This is the only moment at which a stop can be requested.
  virtual void ProgressStep(int progress1, int progress2) = 0;
  // A modal message box; returns when the user has closed it.
  virtual void ShowMessageBox(const std::string& text, const std::string& caption,
                              MessageIcon icon) = 0;
};

}  // namespace quarvex
