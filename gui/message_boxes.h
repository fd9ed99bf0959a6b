// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "core/count_texts.h"
#include "platform/message_icon.h"

class QMessageBox;
class QString;
class QWidget;

namespace quarvex {

// Every message box of the windows goes through this interface, so that tests can record
// the boxes and answer them at once instead of blocking on a real modal box.
class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a modal box with an OK button and returns when the user has closed it.
  // kNone shows no icon.
  virtual void Show(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
  // Shows a modal box with Yes and No buttons and returns whether the user answered Yes
  // (closing the box answers No).
  virtual bool Ask(const std::string& text, const std::string& caption, MessageIcon icon) = 0;
};

// Real modal boxes (QMessageBox), over the active window.
class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const std::string& text, const std::string& caption, MessageIcon icon) override;
  bool Ask(const std::string& text, const std::string& caption, MessageIcon icon) override;
};

// The width a window manager needs to show `caption` whole in a title bar: the caption in
// a bold title font and room for the bar's icon and buttons.
int CaptionWidth(const QString& caption);

// The box that QtMessageBoxes shows, not yet shown: `text` as plain text, an OK button,
// `icon`, over `parent` (may be null). Once shown it is at least CaptionWidth(caption)
// wide, within its screen, and otherwise sized to its text.
std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption,
                                            MessageIcon icon, QWidget* parent);

// Shows `box` through `boxes`.
void ShowMessageBox(MessageBoxes& boxes, const MessageBoxText& box);

}  // namespace quarvex
