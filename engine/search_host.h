// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/search_depth.h"

namespace quarvex {

// Range of the first progress bar, which cycles through 0..kProgress1Max over and over.
inline constexpr int kProgress1Max = 256;

// What the search needs from whoever runs it (the window, the command line, a test):
// the depth marks, the two progress bars and the message pump. The search reads the
// depth twice: when it starts and when its second pass ends.
class SearchHost {
 public:
  virtual ~SearchHost() = default;

  // The depth currently marked.
  virtual SearchDepth CheckedDepth() = 0;
  // The second bar restarts at 0 with this maximum.
  virtual void SetProgress2Range(int maximum) = 0;
  // One progress step: show the bars at these positions, then process pending events.
  // This is the only moment at which a stop can be requested; returns true when one
  // was (the search then tests no further variant).
  virtual bool ProgressStep(int progress1, int progress2) = 0;
  // `count` progress steps in a row with no work between them, the first at these
  // positions (the first bar wrapping after kProgress1Max as ever): returns the index of
  // the first step that requested a stop, or `count` when none did, every step taken
  // either way. A host that shows nothing may take them at once and poll its stop once.
  // The default, kStepsOneByOne, takes none: the search then takes them with ProgressStep,
  // one after each block as always (the web page's worker suspends inside those steps, so
  // no other function may stand between the search and them; it takes a run at once only
  // when none of its steps is due to suspend).
  virtual int ProgressSteps(int progress1, int progress2, int count) {
    (void)progress1, (void)progress2, (void)count;
    return kStepsOneByOne;
  }
  static constexpr int kStepsOneByOne = -1;
  // A step of writing the page of a search that ran to its end, between its sections: a
  // host that hears its stop button meanwhile returns true when it was pressed, and the
  // writing ends there. The default never stops (the window and the command line write
  // without a pause).
  virtual bool PageStep() { return false; }
};

}  // namespace quarvex
