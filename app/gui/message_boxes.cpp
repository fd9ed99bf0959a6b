#include "app/gui/message_boxes.h"

#include <QApplication>
#include <QMessageBox>

namespace quarvex {
namespace {

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kWarning:
      return QMessageBox::Warning;
    case MessageIcon::kInformation:
      return QMessageBox::Information;
    case MessageIcon::kError:
      return QMessageBox::Critical;
    case MessageIcon::kNone:
      break;
  }
  return QMessageBox::NoIcon;
}

class QtMessageBoxes final : public MessageBoxes {
 public:
  void Show(const std::string& text, const std::string& caption, MessageIcon icon) override {
    // Plain text: a language file's message must not be read as markup.
    QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
  }
};

MessageBoxes* g_installed = nullptr;

}  // namespace

MessageBoxes& CurrentMessageBoxes() {
  static QtMessageBoxes qt_boxes;
  return g_installed != nullptr ? *g_installed : qt_boxes;
}

void SetMessageBoxes(MessageBoxes* boxes) { g_installed = boxes; }

void ShowMessageBox(const MessageBoxText& box) {
  CurrentMessageBoxes().Show(box.text, box.caption, box.icon);
}

}  // namespace quarvex
