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

// The boxes in force: the one installed by SetMessageBoxes, else QMessageBox.
MessageBoxes& CurrentMessageBoxes();

// Installs `boxes` (not owned; it must outlive its installation); nullptr restores the
// QMessageBox implementation.
void SetMessageBoxes(MessageBoxes* boxes);

// Shows `box` through CurrentMessageBoxes().
void ShowMessageBox(const MessageBoxText& box);

}  // namespace quarvex
