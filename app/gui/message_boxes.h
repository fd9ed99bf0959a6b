#pragma once

#include <string>

#include "app/core/count_texts.h"
#include "platform/message_icon.h"

namespace quarvex {

// Every message box of the windows goes through this interface, so that tests can record
// the boxes and answer them at once instead of blocking on a real modal box.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a modal box with an OK button and returns when the user has closed it.
  // kNone shows no icon.
  virtual void Show(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
};

// Real modal boxes (QMessageBox), over the active window.
class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const std::string& text, const std::string& caption, MessageIcon icon) override;
};

// Shows `box` through `boxes`.
void ShowMessageBox(MessageBoxes& boxes, const MessageBoxText& box);

}  // namespace quarvex
