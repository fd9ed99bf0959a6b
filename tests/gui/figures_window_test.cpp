// SPDX-License-Identifier: GPL-3.0-or-later
// "How surprising?": the figures window of the last count, opened from the main window's
// menu, against the command line's figures for the same phrase, alphabet and depth.
#include "gui/figures_window.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <atomic>
#include <memory>
#include <sstream>

#include "cli/cli_app.h"
#include "core/verdict.h"
#include "gui/classic_ciphers_panel.h"
#include "gui/main_window.h"
#include "gui/sweep_chart.h"
#include "gui_test_support.h"
#include "language/message_format.h"
#include "platform/ini_file.h"

using namespace quarvex;
using namespace quarvex::testing;

namespace {

QString ShippedPath(const QString& name) {
  return QStringLiteral(QUARVEX_SOURCE_DATA_DIR) + "/" + name;
}

}  // namespace

class FiguresWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestBed> bed_;

  // The shipped alphabets and `language`'s file, the only language of the folder.
  bool UseShippedFiles(const char* language) {
    for (const QString& name :
         {QStringLiteral("1.abc"), QStringLiteral("2.abc"), QString(language) + ".lng"}) {
      if (!QFile::copy(ShippedPath(name),
                       QString::fromStdString(bed_->folder.PathOf(name.toStdString())))) {
        return false;
      }
    }
    return true;
  }

  // The command line's output for `phrase` with the figures and other words the window
  // shows, as JSON
  // or as text lines.
  std::string CliFigures(const std::string& phrase, bool json) {
    std::vector<std::string> args = {"--dir",      bed_->folder.Path(),
                                     "--language", "ENGLISH",
                                     "--alphabet", "1",
                                     "--depth",    "quick",
                                     "--sweep",    "1..999",
                                     "--baseline", "100",
                                     "--words",    "--other-words"};
    if (json) args.push_back("--json");
    args.push_back(phrase);
    std::ostringstream out;
    std::ostringstream err;
    RunCli(args, out, err);
    return out.str();
  }

  // Counts `phrase` with the start button; the outcome box is recorded.
  static void Count(TForm1& form, const QString& phrase) {
    form.Edit1->setEditText(phrase);
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
  }

  // The shipped word list `name` in the folder's words/.
  bool CopyWordList(const char* name) {
    return QDir(QString::fromStdString(bed_->folder.Path())).mkpath("words") &&
           QFile::copy(ShippedPath(QString("words/") + name),
                       QString::fromStdString(bed_->folder.PathOf(std::string("words/") + name)));
  }

  static QAction* Surprise1(TForm1& form) { return form.findChild<QAction*>("Surprise1"); }

  // Fails the test when parts of `window` that it shows overlap, a text has less room than
  // it needs, or the chart's drawn parts overlap or leave it. `when` names the moment.
  static void CheckLayout(TForm3& window, const QString& when) {
    const QList<QWidget*> parts = {window.Label5,   window.Label1,       window.Label6,
                                   window.Label3,   window.Chart1,       window.Label4,
                                   window.Label7,   window.Label2,       window.Label8,
                                   window.Classic1, window.ProgressBar1, window.Button1};
    std::vector<std::pair<QString, QRect>> shown;
    for (QWidget* part : parts) {
      if (!part->isVisibleTo(&window)) continue;
      // What shows of it: a part scrolled out of view shows nothing.
      const QRect rect =
          part->visibleRegion().boundingRect().translated(part->mapTo(&window, QPoint(0, 0)));
      const QString name = when + ": " + part->objectName();
      if (auto* label = qobject_cast<QLabel*>(part); label && !label->text().isEmpty()) {
        const int needed =
            label->wordWrap() ? label->heightForWidth(label->width()) : label->sizeHint().height();
        QVERIFY2(
            label->height() >= needed,
            qPrintable(name + QString(": %1 high, needs %2").arg(label->height()).arg(needed)));
        if (!label->wordWrap()) {
          QVERIFY2(label->width() >= label->sizeHint().width(),
                   qPrintable(name + " is cut across"));
        }
      }
      for (const auto& [other, other_rect] : shown) {
        QVERIFY2(!rect.intersects(other_rect), qPrintable(name + " lies over " + other));
      }
      shown.emplace_back(part->objectName(), rect);
    }
    // The column scrolls, but is never made shorter than its parts need.
    auto* content = window.findChild<QWidget*>("FiguresContent");
    QVERIFY(content != nullptr && content->layout() != nullptr);
    const int content_needs = content->layout()->hasHeightForWidth()
                                  ? content->layout()->heightForWidth(content->width())
                                  : content->layout()->minimumSize().height();
    QVERIFY2(
        content->height() >= content_needs,
        qPrintable(
            when +
            QString(": the figures get %1, need %2").arg(content->height()).arg(content_needs)));
    // The close button can always be reached: it is never scrolled away.
    QVERIFY2(window.rect().contains(
                 QRect(window.Button1->mapTo(&window, QPoint(0, 0)), window.Button1->size())),
             qPrintable(when + ": the close button lies outside the window"));
    if (!window.Chart1->isVisible()) return;
    QVERIFY2(window.Chart1->height() >= window.Chart1->minimumHeight(),
             qPrintable(when + ": the chart is squeezed"));
    const SweepChart::Parts drawn = window.Chart1->DrawnParts();
    const std::vector<std::pair<QString, QRectF>> texts = {
        {"highest count", drawn.highest}, {"0", drawn.zero},       {"first total", drawn.from},
        {"last total", drawn.to},         {"666", drawn.total666}, {"666 label", drawn.label666}};
    const QRectF chart(window.Chart1->rect());
    QVERIFY2(!drawn.plot.isEmpty() && chart.contains(drawn.plot), qPrintable(when + ": columns"));
    for (std::size_t i = 0; i < texts.size(); ++i) {
      const auto& [name, rect] = texts[i];
      if (rect.isEmpty()) continue;
      QVERIFY2(chart.contains(rect), qPrintable(when + ": chart's " + name + " leaves it"));
      QVERIFY2(!rect.intersects(drawn.plot),
               qPrintable(when + ": chart's " + name + " on the columns"));
      for (std::size_t j = 0; j < i; ++j) {
        QVERIFY2(!rect.intersects(texts[j].second),
                 qPrintable(when + ": chart's " + name + " on its " + texts[j].first));
      }
    }
    QVERIFY2(!drawn.label666.isEmpty() && drawn.label666_text == window.Chart1->Label666(),
             qPrintable(when + ": the 666 label is drawn whole: " + drawn.label666_text));
  }

  // Opens the figures window from the menu and waits until its figures are shown.
  static bool OpenFigures(TForm1& form) {
    QAction* item = Surprise1(form);
    if (item == nullptr || !item->isEnabled()) return false;
    item->trigger();
    TForm3* window = form.FiguresWindow();
    return QTest::qWaitFor([&] { return window->isVisible() && !window->Working(); }, 60000);
  }

 private slots:
  void init() {
    bed_ = std::make_unique<WindowTestBed>();
    QVERIFY(bed_->folder.valid());
  }
  void cleanup() { bed_.reset(); }

  // The window's verdict, chart and comparisons are the command line's for the same
  // count. (A phrase without a letter of its alphabet is refused before it is counted,
  // so it has no figures: see menuItemFollowsTheCounts.)
  void showsTheCommandLinesFiguresForTheLastCount_data() {
    QTest::addColumn<QString>("phrase");
    QTest::newRow("a word") << "WORD";
  }
  void showsTheCommandLinesFiguresForTheLastCount() {
    QFETCH(QString, phrase);
    QVERIFY(UseShippedFiles("ENGLISH"));
    QVERIFY(CopyWordList("english.txt"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->findChild<QAction*>("BestResults")->trigger();
    Count(*form, "WORD");
    QVERIFY(OpenFigures(*form));
    TForm3* window = form->FiguresWindow();
    QCOMPARE(window->objectName(), QString("Form3"));
    QVERIFY(!window->ProgressBar1->isVisible());
    QVERIFY(!window->Label6->isVisible());
    // It names what it describes: the phrase, the alphabet and the depth, as the main
    // window shows them.
    QCOMPARE(window->Label5->text(),
             QString("\u201c\u2068%1\u2069\u201d: English, Quick search").arg(phrase));

    const QJsonObject cli =
        QJsonDocument::fromJson(QByteArray::fromStdString(CliFigures(phrase.toStdString(), true)))
            .object();
    const QJsonObject verdict = cli["verdict"].toObject();
    QVERIFY2(!verdict["text"].toString().isEmpty(), "the command line gave its verdict");
    // The verdict ends by naming how many other words the best counting variant gives 666.
    const QJsonObject other = cli["other_words"].toObject();
    const QJsonObject best = other["best"].toObject();
    QVERIFY2(!best.isEmpty(), "the command line named the best variant");
    QCOMPARE(window->Label1->text(),
             verdict["text"].toString() + " Under its best counting variant, " +
                 QString::fromStdString(GroupDigits(best["count"].toInteger(), ",")) +
                 " other words or phrases of its shape reach 666 too.");
    QVERIFY(window->OtherWordsShown().has_value());
    QCOMPARE(window->OtherWordsShown()->best, best["variant"].toInt() - 1);
    // The band's legend, under the chart.
    QVERIFY(window->Label7->isVisible());
    QCOMPARE(window->Label7->text(), QString("The middle half of the totals"));

    std::vector<std::int64_t> counts;
    for (const QJsonValue& count : cli["sweep"].toObject()["counts"].toArray()) {
      counts.push_back(count.toInteger());
    }
    QCOMPARE(window->Chart1->Counts(), counts);
    // The sweep's bar at 666 holds the count's own matches, found by the search itself:
    // 1,492 for WORD at Quick in the English alphabet.
    QCOMPARE(window->Chart1->Counts().size(), std::size_t{999});
    QCOMPARE(window->Chart1->Counts()[665], form->LastCount().counts.MatchCount);
    QCOMPARE(window->Chart1->Counts()[665], std::int64_t{1492});
    // The chart groups the count's digits as the verdict beside it does (1,492, not 1492).
    const QString label = window->Chart1->Label666();
    const QString matches = QString::fromStdString(GroupDigits(cli["matches"].toInteger(), ","));
    QVERIFY2(label.startsWith("666: " + matches + " counting variants, "), qPrintable(label));
    QVERIFY2(window->Label1->text().contains(" " + matches + " of "),
             qPrintable(window->Label1->text()));
    QVERIFY2(label.contains(" " + QString::number(cli["rank"].toInteger()) + " "),
             qPrintable(label));
    // The band holds the middle half of the totals: at most a quarter on either side.
    const CountBand band = *window->Chart1->Band();
    const auto below =
        std::count_if(counts.begin(), counts.end(), [&](auto c) { return c < band.low; });
    const auto above =
        std::count_if(counts.begin(), counts.end(), [&](auto c) { return c > band.high; });
    QVERIFY2(band.low <= band.high && below <= 250 && above <= 250,
             qPrintable(QString("%1 below, %2 above").arg(below).arg(above)));

    // The random phrases' and the real words' sentences, as the command line prints them.
    const QStringList lines =
        QString::fromStdString(CliFigures(phrase.toStdString(), false)).split('\n');
    const QStringList comparisons = window->Label2->text().split('\n');
    QCOMPARE(comparisons.size(), 2);
    for (const QString& line : comparisons) QVERIFY2(lines.contains(line), qPrintable(line));
    // The other words' sentence and best variant, as the command line prints them.
    const QStringList other_lines = window->Label8->text().split('\n');
    QCOMPARE(other_lines.size(), 2);
    QVERIFY2(other_lines[0].startsWith("The "), qPrintable(other_lines[0]));
    for (const QString& line : other_lines) QVERIFY2(lines.contains(line), qPrintable(line));
    window->Button1->click();
    QVERIFY(!window->isVisible());
  }

  // Nothing to show before a count and while one runs; after a count that ran to its end
  // the item opens its figures; a refused phrase leaves the last count; a stopped count
  // takes the item away.
  void menuItemFollowsTheCounts() {
    QVERIFY(UseShippedFiles("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    QAction* item = Surprise1(*form);
    QVERIFY(item != nullptr);
    QVERIFY(!item->isEnabled());
    form->findChild<QAction*>("BestResults")->trigger();

    Count(*form, "WORD");
    QVERIFY(item->isEnabled());
    // While the next count runs (its outcome box is up) there is no last count to show.
    bool enabled_during_count = true;
    bed_->boxes.on_show = [&](const RecordedBox&) { enabled_during_count = item->isEnabled(); };
    Count(*form, "WORDS");
    bed_->boxes.on_show = nullptr;
    QVERIFY(!enabled_during_count);
    QVERIFY(item->isEnabled());

    Count(*form, "W");  // refused: too short
    QCOMPARE(bed_->boxes.boxes.back().caption, bed_->state.messages.mTooShortTitle);
    QVERIFY(item->isEnabled());
    Count(*form, "12345");  // refused: no letter of the alphabet, so nothing to judge
    QCOMPARE(bed_->boxes.boxes.back().caption, bed_->state.messages.mNoLetterTitle);
    QVERIFY(item->isEnabled());

    bool stop_clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!stop_clicked && form->SpeedButton2->isVisible() && form->ProgressBar2->value() > 0) {
        stop_clicked = true;
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
      }
    });
    poll.start(0);
    Count(*form, "Another phrase");
    poll.stop();
    QVERIFY(stop_clicked);
    QCOMPARE(form->LastCount().outcome, CountOutcome::kStopped);
    QVERIFY(!item->isEnabled());
    item->trigger();
    QVERIFY(!form->FiguresWindow()->isVisible());
  }

  // While the figures are worked out the window names them and says it is working on
  // them; the note goes once they are shown.
  void saysWhatItDoesWhileWorking() {
    QVERIFY(UseShippedFiles("ENGLISH"));
    QVERIFY(CopyWordList("english.txt"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    Count(*form, "Ronald Wilson Reagan");
    QAction* item = Surprise1(*form);
    QVERIFY(item != nullptr && item->isEnabled());
    TForm3* window = form->FiguresWindow();
    item->trigger();
    QVERIFY(window->isVisible());
    QVERIFY(window->Label6->isVisible());
    QCOMPARE(window->Label6->text(), QString("Working out the figures\u2026"));
    QVERIFY(window->Label5->text().contains("Ronald Wilson Reagan"));
    QTRY_VERIFY_WITH_TIMEOUT(!window->Working(), 60000);
    QVERIFY(window->Figures().Complete());
    QVERIFY(!window->Label6->isVisible());
    QVERIFY(!window->Label1->text().isEmpty());
    window->Button1->click();
  }

  // At the size it opens at and at its least size, working and with every part filled
  // (verdict, chart, comparisons, other words, ciphers), no part lies over another and
  // none gets less height than its text needs; the chart's own texts keep clear of each
  // other and of its columns. While it works the note stands where the chart goes, and no
  // empty chart or lone axis title shows.
  void laysOutWithoutOverlap() {
    QVERIFY(UseShippedFiles("ENGLISH"));
    QVERIFY(CopyWordList("english.txt"));
    QVERIFY(QDir(QString::fromStdString(bed_->folder.Path())).mkpath("ciphers"));
    QVERIFY(QFile::copy(ShippedPath("ciphers/latin.json"),
                        QString::fromStdString(bed_->folder.PathOf("ciphers/latin.json"))));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    Count(*form, "Ronald Wilson Reagan");
    TForm3* window = form->FiguresWindow();
    Surprise1(*form)->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    const QSize opening = window->size();
    QVERIFY2(opening.width() > window->minimumWidth() && opening.height() > window->minimumHeight(),
             "it opens larger than its least size");
    if (window->Working()) {
      QVERIFY(window->Label6->isVisible());
      QVERIFY(!window->Chart1->isVisible() && !window->Label3->isVisible() &&
              !window->Label4->isVisible() && !window->Label7->isVisible());
      CheckLayout(*window, "working");
    }
    QTRY_VERIFY_WITH_TIMEOUT(!window->Working(), 60000);
    QVERIFY(!window->Label6->isVisible() && window->Chart1->isVisible());
    QVERIFY(!window->Label8->text().isEmpty() && !window->Classic1->text().isEmpty());
    for (const QSize size : {opening, window->minimumSize(), opening}) {
      window->resize(size);
      QTRY_COMPARE(window->size(), size);
      QApplication::processEvents();
      CheckLayout(*window, QString("%1x%2").arg(size.width()).arg(size.height()));
    }
    window->Button1->click();
  }

  // Closed before its figures are done, the window stops them and shows none; opened
  // again, it works them out in full: the stop of the closed window no longer holds.
  void closingStopsTheFiguresAndReopeningWorksThemOut() {
    QVERIFY(UseShippedFiles("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->findChild<QAction*>("BestResults")->trigger();
    Count(*form, "WORD");
    QAction* item = Surprise1(*form);
    QVERIFY(item != nullptr && item->isEnabled());
    item->trigger();
    TForm3* window = form->FiguresWindow();
    QVERIFY(window->Working());
    window->Button1->click();  // before the figures' first step
    QTRY_VERIFY_WITH_TIMEOUT(!window->Working(), 30000);
    QVERIFY(!window->Figures().Complete());
    QVERIFY(window->Chart1->Counts().empty());
    QVERIFY(window->Label1->text().isEmpty() && window->Label2->text().isEmpty());
    QVERIFY(window->Label8->text().isEmpty() && !window->OtherWordsShown());
    QVERIFY(!window->isVisible());

    // Opened again, the stop of the closed window no longer holds.
    QVERIFY(OpenFigures(*form));
    QVERIFY(window->Figures().Complete());
    QCOMPARE(window->Chart1->Counts().size(), std::size_t{999});
    QVERIFY(!window->Label1->text().isEmpty());
    window->Button1->click();
  }

  // Closed while its figures are worked out, at a chosen step of the work, the window stops
  // them there and shows none; opened again, it works them out in full, the command line's
  // figures: the stop of the closed window does not carry over to the next work.
  void closingMidWorkStopsThereAndReopeningWorksThemOut() {
    QVERIFY(UseShippedFiles("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->findChild<QAction*>("BestResults")->trigger();
    Count(*form, "WORD");
    QAction* item = Surprise1(*form);
    QVERIFY(item != nullptr && item->isEnabled());
    TForm3* window = form->FiguresWindow();
    // At the step the worker waits until the window, on its own thread, has been closed,
    // so the stop meets the work there. The step lies past the middle of the work (WORD at
    // Quick takes 5,120).
    constexpr int kCloseAtStep = 3000;
    std::atomic<bool> closed_at_step{false};
    window->SetStepHook([&](int step) {
      if (step != kCloseAtStep) return;
      QMetaObject::invokeMethod(
          window, [window] { window->Button1->click(); }, Qt::BlockingQueuedConnection);
      closed_at_step = true;
    });
    item->trigger();
    QVERIFY(window->Working());
    QTRY_VERIFY_WITH_TIMEOUT(!window->Working(), 30000);
    QVERIFY(closed_at_step.load());
    QVERIFY(!window->isVisible());
    QVERIFY(!window->Figures().Complete());
    QVERIFY(window->Chart1->Counts().empty());
    QVERIFY(window->Label1->text().isEmpty() && window->Label2->text().isEmpty());

    // Opened again, as a user opens it: the work runs to its end.
    window->SetStepHook({});
    QVERIFY(OpenFigures(*form));
    QVERIFY(window->Figures().Complete());
    QVERIFY(!window->Label1->text().isEmpty());
    const QJsonObject cli =
        QJsonDocument::fromJson(QByteArray::fromStdString(CliFigures("WORD", true))).object();
    std::vector<std::int64_t> counts;
    for (const QJsonValue& count : cli["sweep"].toObject()["counts"].toArray()) {
      counts.push_back(count.toInteger());
    }
    QCOMPARE(window->Chart1->Counts(), counts);
    QCOMPARE(window->Chart1->Counts().size(), std::size_t{999});
    QCOMPARE(window->Chart1->Counts()[665], std::int64_t{1492});  // WORD at Quick, in English
    window->Button1->click();
  }

  // In Russian the window takes its texts from the shipped file's section Form3.
  void speaksTheInterfaceLanguage() {
    QVERIFY(UseShippedFiles("RUSSIAN"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->findChild<QAction*>("BestResults")->trigger();
    Count(*form, "Зверь");
    QVERIFY(OpenFigures(*form));
    TForm3* window = form->FiguresWindow();
    const IniReader russian(ShippedPath("RUSSIAN.lng").toStdString());
    auto shipped = [&](const char* key) {
      return QString::fromStdString(
          russian.Read("Form3", key, std::string("<missing ") + key + ">"));
    };
    QCOMPARE(window->windowTitle(), shipped("Form3"));
    QCOMPARE(window->Label3->text(), shipped("Label3"));
    QCOMPARE(window->Label4->text(), shipped("Label4"));
    QCOMPARE(window->Button1->text(), shipped("Button1"));
    QCOMPARE(window->Label7->text(), shipped("Label7"));
    QCOMPARE(window->Label5->text(),
             shipped("Label5").arg(
                 QStringLiteral("\u2068Зверь\u2069"), QStringLiteral("Русский"),
                 QString::fromStdString(russian.Read("Form1", "BestResults", "<missing>"))));
    const QString label = window->Chart1->Label666();
    QVERIFY2(label.startsWith(shipped("Chart1").section('%', 0, 0)), qPrintable(label));
    QCOMPARE(Surprise1(*form)->text(),
             QString::fromStdString(russian.Read("Form1", "Surprise1", "<missing>")));
    window->Button1->click();
  }
};

QTEST_MAIN(FiguresWindowTest)
#include "figures_window_test.moc"
