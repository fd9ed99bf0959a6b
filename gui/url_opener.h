// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>
#include <string>

namespace quarvex {

// Opens pages and addresses with the desktop's URL handler. Never a command line, so no
// text from a language file can make the program run a command. Tests install a recorder.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Asks the desktop to open `url`, without waiting for it to open. Returns false when
  // the desktop reports at once that it cannot.
  virtual bool Open(const QUrl& url) = 0;
};

// Opens through QDesktopServices, the desktop's own handler.
class DesktopUrlOpener final : public UrlOpener {
 public:
  bool Open(const QUrl& url) override;
};

// Opens the local file at `path` (UTF-8, absolute) through `opener`; as Open.
bool OpenLocalFile(UrlOpener& opener, const std::string& path);

}  // namespace quarvex
