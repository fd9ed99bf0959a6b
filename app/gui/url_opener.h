#pragma once

#include <QUrl>
#include <string>

namespace quarvex {

// Opens pages and addresses with the desktop's URL handler. Never a command line, so no
// text from a language file can make the program run a command. Tests install a recorder.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  // Asks the desktop to open `url`, without waiting; a failure is not reported.
  virtual void Open(const QUrl& url) = 0;
};

// The opener in force: the one installed by SetUrlOpener, else QDesktopServices.
UrlOpener& CurrentUrlOpener();

// Installs `opener` (not owned; it must outlive its installation); nullptr restores the
// QDesktopServices implementation.
void SetUrlOpener(UrlOpener* opener);

// Opens the local file at `path` (UTF-8, absolute) through CurrentUrlOpener().
void OpenLocalFile(const std::string& path);

}  // namespace quarvex
