// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/application_errors.h"

namespace quarvex {

void ShowApplicationError(MessageBoxes& boxes, const std::string& text) {
  boxes.Show(text, kApplicationTitle, MessageIcon::kError);
}

void RunHandler(MessageBoxes& boxes, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // ApplicationError lands here too, through std::runtime_error, with its own text.
    ShowApplicationError(boxes, error.what());
  } catch (...) {
    // What is not a std::exception has no what() to show, hence the fixed text.
    ShowApplicationError(boxes, "Unknown error");
  }
}

}  // namespace quarvex
