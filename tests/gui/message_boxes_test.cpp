// SPDX-License-Identifier: GPL-3.0-or-later
// The real message boxes: each is wide enough for a window manager to show its whole
// caption beside the title bar's icon and close button, and never wider than the screen.
#include "gui/message_boxes.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScreen>
#include <QtTest>
#include <algorithm>
#include <memory>

using namespace quarvex;

namespace {

// What a title bar needs beside its text: the window's icon and a close button.
constexpr int kIconAndCloseButton = 100;

// The width of `caption` as a window manager draws a title: in bold.
int TitleTextWidth(const QString& caption) {
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(caption);
}

}  // namespace

class MessageBoxesTest : public QObject {
  Q_OBJECT

 private slots:
  void boxIsAsWideAsItsCaptionWithinTheScreen_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("short_caption");
    QTest::newRow("found, Russian")
        << QStringLiteral("Найдено 4891 вариант(-ов) подсчёта;  Затрачено времени: 1078 ms")
        << QStringLiteral(
               "Найденные варианты подсчёта помещены в файл "
               "\"/home/user/.local/lib/quarvex/result.html\"")
        << false;
    QTest::newRow("create failed") << "If such file exists - remove it and try one more time"
                                   << "Unable to create file /tmp/result.html" << false;
    QTest::newRow("wider than the screen") << QString(500, 'W') << "Text" << false;
    QTest::newRow("short caption, long text")
        << "Error"
        << "Unable to get alphabetical information from file" << true;
  }
  void boxIsAsWideAsItsCaptionWithinTheScreen() {
    QFETCH(QString, caption);
    QFETCH(QString, text);
    QFETCH(bool, short_caption);
    QMessageBox plain(QMessageBox::Information, caption, text, QMessageBox::Ok);
    plain.show();
    QVERIFY(QTest::qWaitForWindowExposed(&plain));

    const std::unique_ptr<QMessageBox> box = MakeMessageBox(
        text.toStdString(), caption.toStdString(), MessageIcon::kInformation, nullptr);
    QVERIFY(box != nullptr);
    box->show();
    QVERIFY(QTest::qWaitForWindowExposed(box.get()));

    QCOMPARE(box->windowTitle(), caption);
    QCOMPARE(box->text(), text);
    QCOMPARE(box->textFormat(), Qt::PlainText);
    const QRect screen = box->screen()->availableGeometry();
    const int frame = box->frameGeometry().width() - box->width();
    const int needed =
        std::min(TitleTextWidth(caption) + kIconAndCloseButton, screen.width() - frame);
    QVERIFY2(box->width() >= needed, qPrintable(QString("%1 < %2").arg(box->width()).arg(needed)));
    QVERIFY(box->frameGeometry().width() <= screen.width());
    QVERIFY(screen.contains(box->frameGeometry()));
    // Never narrower than its text needs, and left alone when the caption fits.
    QVERIFY(box->width() >= std::min(plain.width(), screen.width() - frame));
    if (short_caption) QCOMPARE(box->size(), plain.size());
  }
};

QTEST_MAIN(MessageBoxesTest)
#include "message_boxes_test.moc"
