// SPDX-License-Identifier: GPL-3.0-or-later
// The count command of the main window, driven through its buttons.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <atomic>
#include <iterator>
#include <memory>
#include <regex>
#include <sstream>

#include "gui/main_window.h"
#include "gui_test_support.h"
#include "report/report_document.h"
#include "support/event_flag.h"
#ifdef QUARVEX_WITH_CLI
#include "cli/cli_app.h"
#endif

using namespace quarvex;
using namespace quarvex::testing;

Q_DECLARE_METATYPE(std::string)

class CountCommandTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestBed> bed_;

  static void ClickStart(TForm1& form) { QTest::mouseClick(form.SpeedButton1, Qt::LeftButton); }
  static bool IsCounting(TForm1& form) {
    return !form.SpeedButton1->isVisible() && !form.SpeedButton1->isEnabled() &&
           form.SpeedButton2->isVisible();
  }
  // Selects the quick depth, the fastest full count.
  static void ChooseQuickDepth(TForm1& form) {
    auto* item = form.findChild<QAction*>("BestResults");
    QVERIFY(item != nullptr);
    item->trigger();
  }
  // Puts the shipped English alphabet, its word list and the English texts into the test's
  // program folder, as the other words need them.
  bool UseEnglishAndItsWordList() {
    const QString folder = QString::fromStdString(bed_->folder.Path());
    return QFile::copy(QStringLiteral(QUARVEX_SOURCE_DATA_DIR "/1.abc"),
                       QString::fromStdString(bed_->folder.PathOf("1.abc"))) &&
           QDir(folder).mkpath("words") &&
           QFile::copy(QStringLiteral(QUARVEX_SOURCE_DATA_DIR "/words/english.txt"),
                       QString::fromStdString(bed_->folder.PathOf("words/english.txt"))) &&
           bed_->folder.UseLanguage("ENGLISH");
  }

 private slots:
  void init() {
    bed_ = std::make_unique<WindowTestBed>();
    QVERIFY(bed_->folder.valid());
  }
  void cleanup() { bed_.reset(); }

  void countFindsMatchesReportsThemAndOpensThePage() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    QCOMPARE(form->ComboBox1->currentIndex(), 0);  // "English" preselected
    ChooseQuickDepth(*form);
    form->Edit1->setEditText("WORD");

    bool counting_while_box_open = false;
    int progress2_at_box = -1;
    bed_->boxes.on_show = [&](const RecordedBox&) {
      counting_while_box_open = IsCounting(*form);
      progress2_at_box = form->ProgressBar2->value();
    };
    ClickStart(*form);

    const std::string page = bed_->folder.PathOf(kResultPageName);
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    const RecordedBox& box = bed_->boxes.boxes[0];
    QCOMPARE(box.text, "Found coding variants were placed into file \"" + page + "\"");
    // WORD over the English letters at the quick depth: 265 + 1227 matches.
    QVERIFY2(box.caption.starts_with("Found 1492 correspondence(-s):;  Time spent: "),
             box.caption.c_str());
    QVERIFY(box.caption.ends_with(" ms"));
    QCOMPARE(box.icon, MessageIcon::kInformation);
    QVERIFY(form->LastCount().counts.MatchCount > 0);
    // The box came before the return to idle, with the bars run out: WORD gives five
    // string variants, 512 steps each at the quick depth.
    QVERIFY(counting_while_box_open);
    QCOMPARE(progress2_at_box, 5 * 512);
    QCOMPARE(form->ProgressBar2->maximum(), 5 * 512);

    QCOMPARE(bed_->opener.urls.size(), size_t{1});
    QCOMPARE(bed_->opener.urls[0], QUrl::fromLocalFile(QString::fromStdString(page)));
    QVERIFY(bed_->folder.Read(kResultPageName).find("Counting variant #") != std::string::npos);
    QCOMPARE(form->Edit1->count(), 1);
    QCOMPARE(form->Edit1->itemText(0), QString("WORD"));
    QCOMPARE(form->Edit1->currentText(), QString("WORD"));
    QVERIFY(IsIdle(*form));
  }

  // A program folder the user cannot write: the window reads and stores its settings in
  // the settings folder the state names and writes the page into the page folder, made
  // when missing; the program folder is left as it was.
  void settingsAndPageGoToTheStatesOwnFolders() {
    QTemporaryDir user;
    QVERIFY(user.isValid());
    const std::string config = user.path().toStdString() + "/config/quarvex/";
    const std::string data = user.path().toStdString() + "/data/quarvex/";
    QVERIFY(QDir().mkpath(QString::fromStdString(config)));
    QFile stored(QString::fromStdString(config + "Quarvex.ini"));
    QVERIFY(stored.open(QIODevice::WriteOnly));
    stored.write("[General]\nLanguage=ENGLISH\nSearch=1\n");
    stored.close();
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.Write("ENGLISH.lng", "[Messages]\n"));
    bed_->state.settings_directory = config;
    bed_->state.page_directory = data;

    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    QCOMPARE(bed_->state.interface_language, std::string("ENGLISH"));
    auto* quick = form->findChild<QAction*>("BestResults");
    QVERIFY(quick);
    QVERIFY(quick->isChecked());
    form->Edit1->setEditText("WORD");
    ClickStart(*form);

    const std::string page = data + kResultPageName;
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].text,
             "Found coding variants were placed into file \"" + page + "\"");
    QCOMPARE(bed_->opener.urls.size(), size_t{1});
    QCOMPARE(bed_->opener.urls[0], QUrl::fromLocalFile(QString::fromStdString(page)));
    QVERIFY(QFileInfo(QString::fromStdString(page)).size() > 0);

    auto* hard = form->findChild<QAction*>("HardSearch");
    QVERIFY(hard);
    hard->trigger();
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});  // no error box
    QFile reread(QString::fromStdString(config + "Quarvex.ini"));
    QVERIFY(reread.open(QIODevice::ReadOnly));
    QVERIFY(reread.readAll().contains("Search=3"));
    QVERIFY(!bed_->folder.Exists(kResultPageName));
    QVERIFY(!bed_->folder.Exists("Quarvex.ini"));
  }

  // A Greek and a Hebrew phrase, counted with the shipped alphabets: the window finds
  // matches and writes the very page the command line writes for the same count.
  void phraseOfAnotherScriptWritesTheCommandLinesPage_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<int>("file");
    QTest::newRow("Greek") << QStringLiteral("ΛΑΤΕΙΝΟΣ") << 3;
    QTest::newRow("Hebrew") << QStringLiteral("נרון קסר") << 5;
  }
  void phraseOfAnotherScriptWritesTheCommandLinesPage() {
#ifndef QUARVEX_WITH_CLI
    QSKIP("built without the command line");
#else
    QFETCH(QString, phrase);
    QFETCH(int, file);
    const QDir shipped(QStringLiteral(QUARVEX_SOURCE_DATA_DIR));
    for (const QString& name : shipped.entryList({"*.abc"}, QDir::Files)) {
      QVERIFY(QFile::copy(shipped.filePath(name),
                          QString::fromStdString(bed_->folder.PathOf(name.toStdString()))));
    }
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    ChooseQuickDepth(*form);
    QVERIFY(form->ComboBox1->count() >= file);
    form->ComboBox1->setCurrentIndex(file - 1);
    form->Edit1->setEditText(phrase);

    ClickStart(*form);

    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QVERIFY2(bed_->boxes.boxes[0].caption.starts_with("Found "),
             bed_->boxes.boxes[0].caption.c_str());
    const std::string window_page = bed_->folder.Read(kResultPageName);
    std::ostringstream out;
    std::ostringstream err;
    // The command line with the plain searcher, which the window does not use: the same
    // page from a count made another way.
    QCOMPARE(RunCli({"--dir", bed_->folder.Path(), "--language", "ENGLISH", "--alphabet",
                     std::to_string(file), "--depth", "quick", "--engine", "plain", "--output",
                     bed_->folder.PathOf("cli.html"), phrase.toStdString()},
                    out, err),
             int{kExitFound});
    const std::string cli_page = bed_->folder.Read("cli.html");
    QVERIFY(!cli_page.empty());
    QVERIFY2(window_page == cli_page, (std::to_string(window_page.size()) + " bytes against " +
                                       std::to_string(cli_page.size()))
                                          .c_str());
#endif
  }

  // Letters the counted alphabet lacks are named at the end of the outcome box, in the
  // interface language's name of the alphabet: the user counts a mixed phrase (the list
  // follows it to Greek), then a Greek one (nothing to name), then picks English and counts
  // a mixed phrase there.
  void lettersTheAlphabetLacksAreNamedInTheOutcomeBox() {
    const QDir shipped(QStringLiteral(QUARVEX_SOURCE_DATA_DIR));
    for (const QString& name : shipped.entryList({"*.abc"}, QDir::Files)) {
      QVERIFY(QFile::copy(shipped.filePath(name),
                          QString::fromStdString(bed_->folder.PathOf(name.toStdString()))));
    }
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    ChooseQuickDepth(*form);
    struct Step {
      const char* label;
      QString phrase;
      int pick;          // the list entry the user picks first, or -1
      const char* line;  // the box's last line when letters are left out, else null
    };
    const Step steps[] = {
        {"mixed, followed to Greek", QStringLiteral("Nero Νερων"), -1,
         "Nero: not letters of the Greek alphabet"},
        {"Greek alone", QStringLiteral("Νερων"), -1, nullptr},
        {"mixed, English picked", QStringLiteral("Word Слово"), 0,
         "Слово: not letters of the English alphabet"},
    };
    for (const Step& step : steps) {
      bed_->boxes.boxes.clear();
      // Set as a paste sets it: key clicks carry ASCII only.
      form->Edit1->setEditText(step.phrase);
      if (step.pick >= 0) {
        form->ComboBox1->setCurrentIndex(step.pick);
        emit form->ComboBox1->activated(step.pick);
      }
      ClickStart(*form);
      QVERIFY2(bed_->boxes.boxes.size() == 1, step.label);
      const std::string& text = bed_->boxes.boxes[0].text;
      if (step.line != nullptr) {
        QVERIFY2(text.ends_with(std::string("\n") + step.line), text.c_str());
      } else {
        QVERIFY2(text.find("not letters") == std::string::npos, text.c_str());
      }
    }
  }

  // With "Other words on the page" checked, the page is the command line's with
  // --other-words: the page of the same count without it plus one line after each section's
  // letter table. Unchecked again, the page is today's, byte for byte.
  void otherWordsItemAddsALinePerSection() {
#ifndef QUARVEX_WITH_CLI
    QSKIP("built without the command line");
#else
    QVERIFY(UseEnglishAndItsWordList());
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    ChooseQuickDepth(*form);
    auto* item = form->findChild<QAction*>("OtherWords1");
    QVERIFY(item != nullptr);
    form->Edit1->setEditText("WORD");
    const auto cli_page = [&](bool other_words) {
      std::vector<std::string> args = {"--dir",      bed_->folder.Path(),
                                       "--language", "ENGLISH",
                                       "--alphabet", "1",
                                       "--depth",    "quick",
                                       "--output",   bed_->folder.PathOf("cli.html"),
                                       "--engine",   "plain"};
      if (other_words) args.push_back("--other-words");
      args.push_back("WORD");
      std::ostringstream out, err;
      RunCli(args, out, err);
      return bed_->folder.Read("cli.html");
    };

    ClickStart(*form);
    const std::string plain = bed_->folder.Read(kResultPageName);
    QVERIFY(!plain.empty());
    QVERIFY(plain == cli_page(false));

    item->trigger();
    ClickStart(*form);
    const std::string with_lines = bed_->folder.Read(kResultPageName);
    QVERIFY(with_lines == cli_page(true));
    const std::regex line(
        "<center><font color=green>[^<]*under this counting variant[^<]*</font></center><br>");
    const auto lines = std::distance(
        std::sregex_iterator(with_lines.begin(), with_lines.end(), line), std::sregex_iterator());
    QCOMPARE(lines, static_cast<std::ptrdiff_t>(form->LastCount().counts.MatchCount));
    QVERIFY(lines > 0);
    QVERIFY(std::regex_replace(with_lines, line, "") == plain);

    item->trigger();
    ClickStart(*form);
    QVERIFY(bed_->folder.Read(kResultPageName) == plain);
#endif
  }

  // With "Other words on the page" checked, the other words are worked out off the window's
  // thread before the search: the window shows its stop button and their steps on the bar
  // and keeps turning its event loop. Held at a chosen step, the stop button ends the count
  // there, with no page; the window is idle again, and the next count runs whole.
  void stopDuringTheOtherWordsThenCountAgain() {
    QVERIFY(UseEnglishAndItsWordList());
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    ChooseQuickDepth(*form);
    auto* item = form->findChild<QAction*>("OtherWords1");
    QVERIFY(item != nullptr);
    if (!item->isChecked()) item->trigger();
    QVERIFY(item->isChecked());
    form->Edit1->setEditText("WORD");

    // The search for WORD's variants takes its steps one by one from 1: the bar stands at
    // the step's number.
    constexpr int kStopStep = 20;
    std::atomic<bool> held{false};
    EventFlag stop_clicked;
    form->SetAsideStepHook([&](int step) {
      if (step != kStopStep) return;
      held.store(true);
      stop_clicked.Wait();
    });
    bool clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!clicked && held.load() && IsCounting(*form) &&
          form->ProgressBar2->value() == kStopStep) {
        clicked = true;
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
        stop_clicked.Set();
      }
    });
    poll.start(0);
    ClickStart(*form);
    poll.stop();
    // Lets the work go on should the window never have shown the step.
    stop_clicked.Set();

    QVERIFY(clicked);
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].caption, std::string("Search was not complete"));
    QVERIFY(!form->LastCount().other_words.has_value());
    QCOMPARE(form->LastCount().counts.MatchCount, std::int64_t{0});
    QVERIFY(bed_->folder.Read(kResultPageName).empty());
    QVERIFY(bed_->opener.urls.empty());
    QVERIFY(IsIdle(*form));

    form->SetAsideStepHook({});
    bed_->boxes.boxes.clear();
    ClickStart(*form);
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].icon, MessageIcon::kInformation);
    QVERIFY(form->LastCount().other_words.has_value());
    const std::string page = bed_->folder.Read(kResultPageName);
    const std::regex line(
        "<center><font color=green>[^<]*under this counting variant[^<]*</font></center><br>");
    const auto lines =
        std::distance(std::sregex_iterator(page.begin(), page.end(), line), std::sregex_iterator());
    QVERIFY(lines > 0);
    QCOMPARE(lines, static_cast<std::ptrdiff_t>(form->LastCount().counts.MatchCount));
    QVERIFY(IsIdle(*form));
  }

  // A desktop that cannot open the page: after the found box, a box in the interface
  // language says where the page is.
  void pageThatCannotBeOpenedIsReported() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.Write("ENGLISH.lng",
                               "[Form1]\nEdit1=Введите строку на английском или русском языках\n"
                               "[Messages]\nmPageNotOpened=Not opened: %1 (see %1)\n"));
    bed_->opener.opens = false;
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    ChooseQuickDepth(*form);
    form->Edit1->setEditText("WORD");
    ClickStart(*form);

    const std::string page = bed_->folder.PathOf(kResultPageName);
    QCOMPARE(bed_->opener.urls.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes.size(), size_t{2});
    QVERIFY(bed_->boxes.boxes[0].caption.starts_with("Found 1492 correspondence(-s):;"));
    const RecordedBox& box = bed_->boxes.boxes[1];
    QCOMPARE(box.text, "Not opened: " + page + " (see %1)");
    QCOMPARE(box.caption, std::string("Quarvex"));
    QCOMPARE(box.icon, MessageIcon::kWarning);
    QVERIFY(IsIdle(*form));
  }

  void refusedPhrasesChangeNothing_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<std::string>("text");
    QTest::addColumn<std::string>("caption");
    const MessageTable defaults;
    QTest::newRow("256 characters")
        << QString(256, 'a') << defaults.mTooLong << defaults.mTooLongTitle;
    // 128 characters outside the BMP are 256 UTF-16 code units.
    QString wide;
    for (int i = 0; i < 128; ++i) wide += QString::fromUcs4(U"\U0001F600", 1);
    QTest::newRow("256 code units") << wide << defaults.mTooLong << defaults.mTooLongTitle;
    QTest::newRow("empty") << QString() << defaults.mNoWork << defaults.mNoWorkTitle;
    QTest::newRow("one character") << QString("x") << defaults.mTooShort << defaults.mTooShortTitle;
    QTest::newRow("one Cyrillic character")
        << QStringLiteral("Ж") << defaults.mTooShort << defaults.mTooShortTitle;
  }
  void refusedPhrasesChangeNothing() {
    QFETCH(QString, phrase);
    QFETCH(std::string, text);
    QFETCH(std::string, caption);
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->ProgressBar1->setValue(7);
    form->ProgressBar2->setValue(9);
    const bool stop_shown_before = form->SpeedButton2->isVisible();
    form->Edit1->setEditText(phrase);

    ClickStart(*form);

    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].text, text);
    QCOMPARE(bed_->boxes.boxes[0].caption, caption);
    QCOMPARE(bed_->boxes.boxes[0].icon, MessageIcon::kNone);
    QCOMPARE(form->Edit1->count(), 0);
    QCOMPARE(form->ProgressBar1->value(), 7);
    QCOMPARE(form->ProgressBar2->value(), 9);
    QVERIFY(form->SpeedButton1->isVisible() && form->SpeedButton1->isEnabled());
    QCOMPARE(form->SpeedButton2->isVisible(), stop_shown_before);
    QVERIFY(!bed_->folder.Exists(kResultPageName));
  }

  // A phrase that the selected alphabet holds no letter of ends in its box, and no page
  // is written.
  void phraseWithoutALetterIsRefusedWithoutAPage_data() {
    QTest::addColumn<QString>("phrase");
    QTest::newRow("digits") << QString("666");
    QTest::newRow("other script") << QStringLiteral("數字六六六");
    QTest::newRow("blanks") << QString("   ");
  }
  void phraseWithoutALetterIsRefusedWithoutAPage() {
    QFETCH(QString, phrase);
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->Edit1->setEditText(phrase);

    ClickStart(*form);

    const MessageTable defaults;
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].text, defaults.mNoLetterOfAlphabet);
    QCOMPARE(bed_->boxes.boxes[0].caption, defaults.mNoLetterTitle);
    QCOMPARE(bed_->boxes.boxes[0].icon, MessageIcon::kWarning);
    QVERIFY(IsIdle(*form));
    QVERIFY(!bed_->folder.Exists(kResultPageName));
  }

  // Without a usable alphabet every phrase that passes the checks ends in the alphabet
  // box, after it was recorded in the history; no page is written.
  void alphabetErrorRecordsHistoryAndReturnsToIdle_data() {
    QTest::addColumn<std::string>("alphabet_file");
    QTest::addColumn<QString>("language");
    QTest::newRow("no alphabet file") << std::string() << QString("ENGLISH");
    QTest::newRow("file without letters")
        << std::string("[General]\n[ENGLISH]\nlanguage=English\n") << QString("ENGLISH");
  }
  void alphabetErrorRecordsHistoryAndReturnsToIdle() {
    QFETCH(std::string, alphabet_file);
    QFETCH(QString, language);
    if (!alphabet_file.empty()) QVERIFY(bed_->folder.Write("1.abc", alphabet_file));
    QVERIFY(bed_->folder.UseLanguage(language.toStdString()));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);

    // A phrase, a repeat, a case variant and a two-character phrase with a blank.
    const QStringList phrases = {"WORD", "WORD", "word", " a"};
    for (const QString& phrase : phrases) {
      form->Edit1->setEditText(phrase);
      ClickStart(*form);
      QVERIFY(IsIdle(*form));
    }

    QCOMPARE(bed_->boxes.boxes.size(), size_t(phrases.size()));
    for (const RecordedBox& box : bed_->boxes.boxes) {
      QCOMPARE(box.text, MessageTable{}.mUnableToGetAlphabeticalInformation);
      QCOMPARE(box.caption, std::string("Error"));
      QCOMPARE(box.icon, MessageIcon::kWarning);
    }
    QStringList history;
    for (int i = 0; i < form->Edit1->count(); ++i) history << form->Edit1->itemText(i);
    QCOMPARE(history, (QStringList{"WORD", "word", " a"}));
    QVERIFY(!bed_->folder.Exists(kResultPageName));
    QVERIFY(bed_->opener.urls.empty());
  }

  // The stop button, clicked while the search pumps events after the first pass found
  // matches: the stopped box, no page opened, the page still written.
  void stopDuringCountShowsStoppedBoxAndWritesPage() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    ChooseQuickDepth(*form);
    form->Edit1->setEditText("WORD");
    bool stop_clicked = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      // The first pass of WORD takes 5 x 256 steps.
      if (!stop_clicked && form->ProgressBar2->value() > 5 * 256 && IsCounting(*form)) {
        stop_clicked = true;
        QTest::mouseClick(form->SpeedButton2, Qt::LeftButton);
      }
    });
    poll.start(0);

    ClickStart(*form);
    poll.stop();

    QVERIFY(stop_clicked);
    QVERIFY(form->LastCount().counts.MatchCount > 0);
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].text, std::string("Execution was terminated by user"));
    QCOMPARE(bed_->boxes.boxes[0].caption, std::string("Search was not complete"));
    QCOMPARE(bed_->boxes.boxes[0].icon, MessageIcon::kWarning);
    QVERIFY(bed_->opener.urls.empty());
    QVERIFY(bed_->folder.Read(kResultPageName).find("Counting variant #") != std::string::npos);
    QVERIFY(IsIdle(*form));
  }

  // Closing the window during a count (which ends the program) stops the search rather
  // than letting it run on unseen.
  void closingDuringCountStopsSearch() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->Edit1->setEditText("WORD");
    // Keeps this test process alive when its only window closes.
    QApplication::setQuitOnLastWindowClosed(false);
    bool closed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (!closed && form->ProgressBar2->value() >= 100) closed = form->close();
    });
    poll.start(0);

    ClickStart(*form);
    poll.stop();
    QApplication::setQuitOnLastWindowClosed(true);

    QVERIFY(closed);
    QVERIFY(form->StopRequested());
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].caption, std::string("Search was not complete"));
    QVERIFY(bed_->opener.urls.empty());
  }

  // A page that breaks while it is written (here: the device is full) is reported by the
  // general error box, and the window is idle again.
  void pageWriteFailureIsShownAndWindowReturnsToIdle() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    const std::string page = bed_->folder.PathOf(kResultPageName);
    if (!QFile::link("/dev/full", QString::fromStdString(page))) QSKIP("no /dev/full link");
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    ChooseQuickDepth(*form);
    form->Edit1->setEditText("WORD");

    ClickStart(*form);

    ExpectPageWriteErrorBox(bed_->boxes.boxes, page, ENOSPC);
    if (QTest::currentTestFailed()) return;
    QVERIFY(bed_->opener.urls.empty());
    QVERIFY(IsIdle(*form));
  }
};

QTEST_MAIN(CountCommandTest)
#include "count_command_test.moc"
