// SPDX-License-Identifier: GPL-3.0-or-later
// "How surprising?" shows the phrase under the classic ciphers of its script, in the same
// lines as the command line's --classic, worked out on the figures' thread before the
// figures.
#include "gui/classic_ciphers_panel.h"

#include <QDir>
#include <QFile>
#include <QtTest>
#include <sstream>

#include "cli/cli_app.h"
#include "core/count_run.h"
#include "gui/figures_window.h"
#include "gui_test_support.h"

using namespace quarvex;
using namespace quarvex::testing;

class ClassicCiphersPanelTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestBed> bed_;

  bool CopyShipped(const std::string& name) {
    return QFile::copy(QStringLiteral(QUARVEX_SOURCE_DATA_DIR "/") + QString::fromStdString(name),
                       QString::fromStdString(bed_->folder.PathOf(name)));
  }

  // The lines of the command line's --classic text, from its heading on.
  std::string CliClassic(const std::string& phrase, const std::string& alphabet) {
    std::ostringstream out, err;
    RunCli({"--dir", bed_->folder.Path(), "--language", "ENGLISH", "--alphabet", alphabet,
            "--depth", "quick", "--output", bed_->folder.PathOf("page.html"), "--classic", phrase},
           out, err);
    const std::string text = out.str();
    const std::size_t heading = text.find("Classic ciphers");
    return heading == std::string::npos ? std::string() : text.substr(heading);
  }

 private slots:
  void init() {
    bed_ = std::make_unique<WindowTestBed>();
    QVERIFY(bed_->folder.valid());
    QVERIFY(QDir(QString::fromStdString(bed_->folder.Path())).mkpath("ciphers"));
    for (const char* name : {"1.abc", "2.abc", "3.abc", "4.abc", "5.abc", "ENGLISH.lng",
                             "ciphers/latin.json", "ciphers/greek.json", "ciphers/hebrew.json"}) {
      QVERIFY2(CopyShipped(name), name);
    }
    bed_->state.interface_language = "ENGLISH";
    LoadMessages(bed_->state.messages, bed_->folder.Path(), "ENGLISH");
  }
  void cleanup() { bed_.reset(); }

  void showsTheCommandLinesLines_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("alphabet");
    // The line of the cipher that gives 666, each letter's value worked by hand.
    QTest::addColumn<QString>("line");
    QTest::newRow("Greek, chosen by its letters")
        << "Λατεῖνος" << kChooseAlphabet
        << "  Isopsephy: Λ 30 + Α 1 + Τ 300 + Ε 5 + Ι 10 + Ν 50 + Ο 70 + Σ 200 = 666  \u2713 666";
    QTest::newRow("English, chosen in the list")
        << "computer" << 0
        << "  English ordinal \u00d76: C 18 + O 90 + M 78 + P 96 + U 126 + T 120 + E 30 + R 108 = "
           "666  \u2713 666";
    QTest::newRow("Hebrew, right to left")
        << "נרון קסר" << 4 << "נ 50 + ר 200 + ו 6 + נ 50 + ק 100 + ס 60 + ר 200 = 666";
  }
  void showsTheCommandLinesLines() {
    QFETCH(QString, phrase);
    QFETCH(int, alphabet);
    QFETCH(QString, line);
    TForm3 window(bed_->state);
    auto* panel = window.findChild<ClassicCiphersPanel*>("ClassicCiphers");
    QVERIFY(panel != nullptr);
    window.ShowFiguresOf({phrase.toStdString(), alphabet, SearchDepth::kQuick}, {"", "quick"});
    // Not read on the window's thread: the figures' thread brings the lines.
    QVERIFY(window.Working());
    QVERIFY(panel->text().isEmpty());
    QVERIFY(QTest::qWaitFor([&] { return !window.Working(); }, 60000));
    QVERIFY(panel->isVisible());
    const std::string cli =
        CliClassic(phrase.toStdString(), alphabet < 0 ? "auto" : std::to_string(alphabet + 1));
    QVERIFY(!cli.empty());
    // The same lines, but for the isolates around each letter and word.
    QString plain = panel->text();
    plain.remove(QChar(0x2068)).remove(QChar(0x2069));
    QCOMPARE(plain.toStdString() + "\n", cli);
    QVERIFY2(plain.contains(line), qPrintable(panel->text()));
    window.reject();
  }

  // A right-to-left sum in the panel's left-to-right lines: each letter isolated, so the
  // letters keep the phrase's order with their values after them, and the sum reads
  // 50 + 200 + 6 + 50 ... = 666 from the left (standard gematria, by hand: נ 50, ר 200,
  // ו 6, ן counted as נ 50, ק 100, ס 60, ר 200).
  void rightToLeftLettersAreIsolated() {
    TForm3 window(bed_->state);
    auto* panel = window.findChild<ClassicCiphersPanel*>("ClassicCiphers");
    QVERIFY(panel != nullptr);
    window.ShowFiguresOf({"נרון קסר", 4, SearchDepth::kQuick}, {"", "quick"});
    QVERIFY(QTest::qWaitFor([&] { return !window.Working(); }, 60000));
    const QString fsi(QChar(0x2068)), pdi(QChar(0x2069));
    const QString sum = fsi + "נ" + pdi + " 50 + " + fsi + "ר" + pdi + " 200 + " + fsi + "ו" + pdi +
                        " 6 + " + fsi + "נ" + pdi + " 50 + " + fsi + "ק" + pdi + " 100 + " + fsi +
                        "ס" + pdi + " 60 + " + fsi + "ר" + pdi + " 200 = 666";
    QVERIFY2(panel->text().contains(sum), qPrintable(panel->text()));
    // No Hebrew letter anywhere stands outside an isolate.
    const QString text = panel->text();
    for (qsizetype i = 0; i < text.size(); ++i) {
      if (text[i].script() != QChar::Script_Hebrew) continue;
      QVERIFY2(i > 0 && i + 1 < text.size() && text[i - 1] == fsi[0] && text[i + 1] == pdi[0],
               qPrintable(text));
    }
    window.reject();
  }
};

QTEST_MAIN(ClassicCiphersPanelTest)
#include "classic_ciphers_panel_test.moc"
