// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <functional>
#include <stdexcept>
#include <string>

#include "core/count_texts.h"
#include "gui/message_boxes.h"

namespace quarvex {

// The application's title: the main window's caption and the caption of the general
// error box.
inline constexpr const char* kApplicationTitle = kProgramTitle;

// An error that ends the handler raising it; the general error handler shows its text
// (UTF-8) and the program goes on.
class ApplicationError : public std::runtime_error {
 public:
  explicit ApplicationError(const std::string& text) : std::runtime_error(text) {}
};

// The general error handler: shows `text` through `boxes` in a box captioned
// kApplicationTitle with an error icon.
void ShowApplicationError(MessageBoxes& boxes, const std::string& text);

// Runs `handler`; an exception escaping it is shown by ShowApplicationError and goes no
// further. Every handler of the windows runs through here.
void RunHandler(MessageBoxes& boxes, const std::function<void()>& handler);

// Connects `signal` of `sender` to `handler` run through RunHandler, for as long as
// `context` lives. The signal's arguments are dropped. `boxes` must outlive `context`.
template <typename Sender, typename Signal>
void ConnectHandler(Sender* sender, Signal signal, QObject* context, MessageBoxes& boxes,
                    std::function<void()> handler) {
  QObject::connect(sender, signal, context,
                   [&boxes, handler = std::move(handler)] { RunHandler(boxes, handler); });
}

}  // namespace quarvex
