#include "app/gui/application_errors.h"

#include "app/gui/message_boxes.h"

namespace quarvex {

void ShowApplicationError(const std::string& text) {
  CurrentMessageBoxes().Show(text, kApplicationTitle, MessageIcon::kError);
}

void RunHandler(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowApplicationError(error.what());
  } catch (...) {
    ShowApplicationError("Unknown error");
  }
}

}  // namespace quarvex
