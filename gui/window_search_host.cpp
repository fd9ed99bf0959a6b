// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/window_search_host.h"

#include <QCoreApplication>
#include <QProgressBar>

#include "gui/main_window.h"

namespace quarvex {

SearchDepth WindowSearchHost::CheckedDepth() { return form_.CheckedDepth(); }

void WindowSearchHost::SetProgress2Range(int maximum) {
  form_.ProgressBar2->setRange(0, maximum);
  form_.ProgressBar2->setValue(0);
}

bool WindowSearchHost::ProgressStep(int progress1, int progress2) {
  form_.ProgressBar1->setValue(progress1);
  form_.ProgressBar2->setValue(progress2);
  QCoreApplication::processEvents();
  return form_.StopRequested();
}

}  // namespace quarvex
