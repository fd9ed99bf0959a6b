// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/about_window.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <algorithm>

#include "gui/application_errors.h"
#include "gui/translate_form.h"
#include "gui/url_opener.h"
#include "report/credit.h"

namespace quarvex {

namespace {

constexpr int kClientWidth = 221;
constexpr int kClientHeight = 132;
constexpr int kMargin = 2;
constexpr int kAddressLeft = 88;
constexpr int kAddressRightMargin = 4;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int left, int top,
                  const char* family, int pixels, bool bold, const QColor& colour) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(name);
  QFont font{QString::fromLatin1(family)};
  font.setPixelSize(pixels);
  font.setBold(bold);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->move(left, top);
  label->adjustSize();  // the label takes the size of its text
  return label;
}

}  // namespace

TForm2::TForm2(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("Form2");
  setWindowTitle("About the program..");
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(kClientWidth + 2 * kMargin, kClientHeight + 2 * kMargin);

  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
  Panel1->setLineWidth(2);
  Panel1->setGeometry(kMargin, kMargin, kClientWidth, kClientHeight);

  const QColor black(Qt::black);
  Label1 = MakeLabel(Panel1, "Label1", "Quarvex", 64, 16, "Arial", 19, true, QColor(0x80, 0, 0));
  Label3 = MakeLabel(Panel1, "Label3", kProgramVersion, 80, 40, "Sans Serif", 11, true, black);
  Label5 = MakeLabel(Panel1, "Label5", kLicenceName, 12, 66, "Sans Serif", 11, false, black);
  Label2 = MakeLabel(Panel1, "Label2", kAuthorName, 24, 88, "Sans Serif", 11, false, black);
  Label4 = MakeLabel(Panel1, "Label4", kHelpPageName, kAddressLeft, 104, "Sans Serif", 11, false,
                     QColor(0, 0, 0x80));
  Label4->setCursor(Qt::PointingHandCursor);
  Label4->installEventFilter(this);
}

TForm2::~TForm2() = default;

void TForm2::FormClick() { done(QDialog::Accepted); }

void TForm2::Label4Click() {
  // The shipped caption names the help page beside the program; a language file may give a
  // web address instead. Nothing else is opened, so a caption cannot start a program.
  if (Label4->text() == kHelpPageName) {
    OpenLocalFile(*state_.opener,
                  HelpPagePath(state_.directory, state_.interface_language, kHelpPageName));
    return;
  }
  const QUrl address(Label4->text(), QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  if (address.isValid() && (scheme == "http" || scheme == "https")) {
    state_.opener->Open(address);
  }
}

void TForm2::FormShow() {
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  // Translated on every showing, so the window follows the language in force.
  TranslateForm(this, state_.directory, state_.interface_language);
  FitLabels();
}

void TForm2::FitLabels() {
  for (QLabel* label : {Label1, Label2, Label3, Label4, Label5}) label->adjustSize();
  // A full web address is wider than the place the window was designed with; it moves
  // left as far as needed to stay whole on the panel.
  const int right_limit = Panel1->contentsRect().right() - kAddressRightMargin;
  const int left = std::max(Panel1->contentsRect().left(),
                            std::min(kAddressLeft, right_limit - Label4->width()));
  Label4->move(left, Label4->y());
}

void TForm2::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  RunHandler(*state_.boxes, [this] { FormShow(); });
}

void TForm2::mousePressEvent(QMouseEvent* event) {
  // Taken here so that the release that completes the click comes here too.
  event->accept();
}

void TForm2::mouseReleaseEvent(QMouseEvent* event) {
  // Clicks on the panel and the labels other than the address reach the window.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    RunHandler(*state_.boxes, [this] { FormClick(); });
  }
}

void TForm2::keyPressEvent(QKeyEvent* event) {
  // Escape closes the window as a click does; Enter and the other keys do nothing, so a
  // key meant for the main window does not dismiss it by accident.
  event->accept();
  if (event->key() == Qt::Key_Escape) RunHandler(*state_.boxes, [this] { FormClick(); });
}

bool TForm2::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Label4) {
    if (event->type() == QEvent::MouseButtonPress) return true;
    if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (mouse->button() == Qt::LeftButton &&
          Label4->rect().contains(mouse->position().toPoint())) {
        RunHandler(*state_.boxes, [this] { Label4Click(); });
      }
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace quarvex
