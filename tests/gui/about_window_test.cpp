// SPDX-License-Identifier: GPL-3.0-or-later
// The about window: closing by a click or Escape, the link to the help page or a web address.
#include "gui/about_window.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "gui/main_window.h"
#include "gui_test_support.h"
#include "report/credit.h"

using namespace quarvex;
using namespace quarvex::testing;

class AboutWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestBed> bed_;
  std::unique_ptr<TForm1> main_window_;
  std::unique_ptr<TForm2> about_;

  QWidget* Named(const char* name) { return about_->findChild<QWidget*>(name); }

  // Runs `while_open` once the about window is shown modally through About1, and
  // returns whether it ran. A safety timer rejects the window after a while, so a window
  // that does not close on its own fails the test instead of hanging it.
  bool WhileShownByAbout1(const std::function<void()>& while_open) {
    auto* about1 = main_window_->findChild<QAction*>("About1");
    if (about1 == nullptr) return false;
    bool ran = false;
    // Timers on the stack, so that none can fire once this function has returned.
    QTimer opened;
    opened.setSingleShot(true);
    QObject::connect(&opened, &QTimer::timeout, [&] {
      if (!QTest::qWaitForWindowExposed(about_.get())) return;
      ran = true;
      while_open();
    });
    QTimer safety;
    safety.setSingleShot(true);
    QObject::connect(&safety, &QTimer::timeout, [&] { about_->reject(); });
    opened.start(0);
    safety.start(10000);
    about1->trigger();
    return ran;
  }

 private slots:
  void init() {
    bed_ = std::make_unique<WindowTestBed>();
    QVERIFY(bed_->folder.valid());
    main_window_ = std::make_unique<TForm1>(bed_->state);
    about_ = std::make_unique<TForm2>(bed_->state);
    main_window_->SetAboutWindow(about_.get());
  }
  void cleanup() {
    about_.reset();
    main_window_.reset();
    bed_.reset();
  }

  // A click anywhere but on the address closes the window with the result OK; Enter and
  // other keys do nothing.
  void clickClosesExceptOnAddress_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QPoint>("offset");  // from the target's top left; (-1,-1) = centre
    QTest::newRow("name") << "Label1" << QPoint(-1, -1);
    QTest::newRow("authorship") << "Label2" << QPoint(-1, -1);
    QTest::newRow("version") << "Label3" << QPoint(-1, -1);
    QTest::newRow("licence") << "Label5" << QPoint(-1, -1);
    QTest::newRow("panel border") << "Panel1" << QPoint(1, 1);
    QTest::newRow("panel") << "Panel1" << QPoint(10, 70);
  }
  void clickClosesExceptOnAddress() {
    QFETCH(QString, target);
    QFETCH(QPoint, offset);
    QWidget* widget = Named(target.toLatin1().constData());
    QVERIFY(widget != nullptr);
    QLabel* address = about_->findChild<QLabel*>("Label4");
    QVERIFY(address != nullptr);
    bool open_after_keys = false;
    bool open_after_address = false;

    const bool ran = WhileShownByAbout1([&] {
      QTest::keyClick(about_.get(), Qt::Key_Return);
      QTest::keyClick(about_.get(), Qt::Key_Space);
      open_after_keys = about_->isVisible();
      QTest::mouseClick(address, Qt::LeftButton);
      open_after_address = about_->isVisible();
      QTest::mouseClick(widget, Qt::LeftButton, {}, offset == QPoint(-1, -1) ? QPoint() : offset);
    });

    QVERIFY(ran);
    QVERIFY(open_after_keys);
    QVERIFY(open_after_address);
    QVERIFY(!about_->isVisible());
    QCOMPARE(about_->result(), int(QDialog::Accepted));
    QCOMPARE(bed_->opener.urls.size(), size_t{1});
    // The shipped caption opens the help page beside the program.
    QCOMPARE(bed_->opener.urls[0],
             QUrl::fromLocalFile(QString::fromStdString(bed_->folder.Path() + kHelpPageName)));
  }

  // The address opened is the label's current text, and only as a web address or as the
  // help page's own name.
  void addressIsLabelTextAsWebAddress_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("opened");
    QTest::newRow("other local page") << "result.html" << false;
    QTest::newRow("translated address") << "https://quarvex.example.net/ru/" << true;
    QTest::newRow("plain http") << "http://example.org" << true;
    QTest::newRow("local file") << "file:///usr/bin/xterm" << false;
    QTest::newRow("command line") << "xterm -e sh" << false;
  }
  void addressIsLabelTextAsWebAddress() {
    QFETCH(QString, text);
    QFETCH(bool, opened);
    about_->show();
    QVERIFY(QTest::qWaitForWindowExposed(about_.get()));
    QLabel* address = about_->findChild<QLabel*>("Label4");
    QVERIFY(address != nullptr);
    address->setText(text);

    QTest::mouseClick(address, Qt::LeftButton, {}, QPoint(2, 2));

    QVERIFY(about_->isVisible());
    if (opened) {
      QCOMPARE(bed_->opener.urls.size(), size_t{1});
      QCOMPARE(bed_->opener.urls[0], QUrl(text));
    } else {
      QVERIFY(bed_->opener.urls.empty());
    }
  }

  // Escape closes the window at once, as a click does; it opens nothing.
  void escapeCloses() {
    bool closed_by_escape = false;
    QVERIFY(WhileShownByAbout1([&] {
      QTest::keyClick(about_.get(), Qt::Key_Escape);
      closed_by_escape = !about_->isVisible();
    }));
    QVERIFY(closed_by_escape);
    QVERIFY(bed_->opener.urls.empty());
  }

  // The window is reused: hidden after a click, shown again by the next About1.
  void showsAgainAfterClosing() {
    for (int showing = 0; showing < 2; ++showing) {
      QWidget* version = Named("Label3");
      QVERIFY(version != nullptr);
      QVERIFY(WhileShownByAbout1([&] { QTest::mouseClick(version, Qt::LeftButton); }));
      QVERIFY(!about_->isVisible());
      QCOMPARE(about_->result(), int(QDialog::Accepted));
    }
  }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
