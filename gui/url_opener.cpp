#include "gui/url_opener.h"

#include <QDesktopServices>

namespace quarvex {

void DesktopUrlOpener::Open(const QUrl& url) { QDesktopServices::openUrl(url); }

void OpenLocalFile(UrlOpener& opener, const std::string& path) {
  opener.Open(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace quarvex
