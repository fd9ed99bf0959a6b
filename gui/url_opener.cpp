// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/url_opener.h"

#include <QDesktopServices>

namespace quarvex {

bool DesktopUrlOpener::Open(const QUrl& url) { return QDesktopServices::openUrl(url); }

bool OpenLocalFile(UrlOpener& opener, const std::string& path) {
  // fromLocalFile takes the path as plain text, so a '#' or '%' in a file name stays part of it.
  return opener.Open(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace quarvex
