#include "app/gui/url_opener.h"

#include <QDesktopServices>

namespace quarvex {
namespace {

class DesktopUrlOpener final : public UrlOpener {
 public:
  void Open(const QUrl& url) override { QDesktopServices::openUrl(url); }
};

UrlOpener* g_installed = nullptr;

}  // namespace

UrlOpener& CurrentUrlOpener() {
  static DesktopUrlOpener desktop_opener;
  return g_installed != nullptr ? *g_installed : desktop_opener;
}

void SetUrlOpener(UrlOpener* opener) { g_installed = opener; }

void OpenLocalFile(const std::string& path) {
  CurrentUrlOpener().Open(QUrl::fromLocalFile(QString::fromStdString(path)));
}

}  // namespace quarvex
