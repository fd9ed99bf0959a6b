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

}  // namespace

void QtMessageBoxes::Show(const std::string& text, const std::string& caption, MessageIcon icon) {
  // Plain text: a language file's message must not be read as markup.
  QMessageBox box(ToQtIcon(icon), QString::fromStdString(caption), QString::fromStdString(text),
                  QMessageBox::Ok, QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.exec();
}

void ShowMessageBox(MessageBoxes& boxes, const MessageBoxText& box) {
  boxes.Show(box.text, box.caption, box.icon);
}

}  // namespace quarvex
