// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/message_boxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QScreen>
#include <algorithm>

namespace quarvex {
namespace {

// Beside its text a title bar holds the window's icon and up to three buttons, each about
// 32 pixels wide, with gaps between them.
constexpr int kTitleBarRoom = 160;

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

// A box that a window manager does not have to shorten the caption of. QMessageBox sizes
// itself to its text as it is shown, leaving room only for a short title; it is widened
// after that, within the screen.
class CaptionFittingBox final : public QMessageBox {
 public:
  using QMessageBox::QMessageBox;

 protected:
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    FitCaption();
  }

 private:
  void FitCaption() {
    const QScreen* shown_on = screen();
    if (shown_on == nullptr) return;
    const QRect area = shown_on->availableGeometry();
    // The frame is known only once a window manager has framed the box.
    const int frame = frameGeometry().width() - width();
    const int wanted = std::min(CaptionWidth(windowTitle()), area.width() - frame);
    if (wanted <= width() && frameGeometry().width() <= area.width()) return;
    const int new_width = std::max(wanted, std::min(width(), area.width() - frame));
    const int new_height = layout() != nullptr && layout()->hasHeightForWidth()
                               ? layout()->totalHeightForWidth(new_width)
                               : height();
    // Grown about its centre, then kept on the screen.
    const int left = x() - (new_width - width()) / 2;
    setFixedSize(new_width, new_height);
    move(std::clamp(left, area.left(), area.right() + 1 - new_width - frame), y());
  }
};

}  // namespace

int CaptionWidth(const QString& caption) {
  // The font Qt itself measures titles in; window managers draw them bold.
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption) + kTitleBarRoom;
}

std::unique_ptr<QMessageBox> MakeMessageBox(const std::string& text, const std::string& caption,
                                            MessageIcon icon, QWidget* parent) {
  auto box =
      std::make_unique<CaptionFittingBox>(ToQtIcon(icon), QString::fromStdString(caption),
                                          QString::fromStdString(text), QMessageBox::Ok, parent);
  // Plain text: a language file's message must not be read as markup.
  box->setTextFormat(Qt::PlainText);
  return box;
}

void QtMessageBoxes::Show(const std::string& text, const std::string& caption, MessageIcon icon) {
  MakeMessageBox(text, caption, icon, QApplication::activeWindow())->exec();
}

bool QtMessageBoxes::Ask(const std::string& text, const std::string& caption, MessageIcon icon) {
  const std::unique_ptr<QMessageBox> box =
      MakeMessageBox(text, caption, icon, QApplication::activeWindow());
  box->setStandardButtons(QMessageBox::Yes | QMessageBox::No);
  box->setDefaultButton(QMessageBox::Yes);
  box->setEscapeButton(QMessageBox::No);
  return box->exec() == QMessageBox::Yes;
}

void ShowMessageBox(MessageBoxes& boxes, const MessageBoxText& box) {
  boxes.Show(box.text, box.caption, box.icon);
}

}  // namespace quarvex
