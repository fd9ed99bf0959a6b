// SPDX-License-Identifier: GPL-3.0-or-later
// Language listing, start-up settling and the language command, each in its own program
// directory. The dialog is answered by a timer that runs inside its modal loop; every
// test that expects the dialog checks that the timer found it showing.
#include "gui/language_selection.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

#include "core/settings_file.h"
#include "gui/form8.h"
#include "language/message_table.h"

namespace quarvex {
namespace {

// How a test answers the dialog when it shows.
enum class Answer {
  kNone,        // The dialog must not show.
  kOk,          // Press Ok.
  kCloseFrame,  // Close it as the window frame's close box does.
  kEscape,      // Press Escape.
  kCancel,      // Press Cancel.
};

// Answers the dialog from inside its modal loop and records what it saw there. A
// non-empty `choice` is typed into the list first (an entry's name or any text).
struct DialogAnswer {
  // Arms the answer before the call under test, because that call blocks in the dialog's modal
  // loop. The timer keeps `this`, so the object must outlive that loop. With `kNone` no timer is
  // set: `fired` stays false, and a dialog that shows anyway is ended by the watchdog, which fails
  // the test.
  DialogAnswer(TForm8& dialog, Answer answer, const QString& choice) {
    if (answer == Answer::kNone) return;
    // A zero timeout waits for the next running event loop, which here is the dialog's own. If the
    // dialog never shows, nothing runs this and `fired` stays false. Naming the dialog as context
    // drops the call if the dialog is destroyed first.
    QTimer::singleShot(0, &dialog, [this, &dialog, answer, choice] {
      fired = true;
      shown_modal = dialog.isVisible() && dialog.isModal();
      edit_text_when_shown = dialog.ComboBox1->currentText();
      // An empty choice leaves the text the listing put there, so pressing Ok then takes the first
      // language listed.
      if (!choice.isEmpty()) dialog.ComboBox1->setEditText(choice);
      if (answer == Answer::kOk) {
        QTest::mouseClick(dialog.BitBtn1, Qt::LeftButton);
      } else if (answer == Answer::kCloseFrame) {
        dialog.close();
      } else if (answer == Answer::kCancel) {
        // Looked up by object name, so a missing button can be reported through `button_found`
        // instead of being dereferenced.
        QPushButton* cancel = dialog.findChild<QPushButton*>("BitBtn2");
        button_found = cancel != nullptr;
        if (button_found) {
          QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
          // Ends the modal loop even without the button; the test then fails on `button_found` and
          // not on the watchdog's timeout.
          dialog.reject();
        }
      } else {
        QTest::keyClick(&dialog, Qt::Key_Escape);
      }
    });
  }

  bool fired = false;
  bool shown_modal = false;
  // Starts true so that the answers that press no Cancel button pass the same check.
  bool button_found = true;  // the button the answer presses was there
  QString edit_text_when_shown;
};

// One row for Settle(): the files in the program directory and the stored settings before the
// call, the answer given to the dialog, and the result, language and stored value expected after
// it.
struct SettleCase {
  const char* label;
  QStringList files;
  std::optional<QByteArray> settings;  // Content of Quarvex.ini; none: no file.
  Answer answer;
  QString choice;
  bool expected_result;
  QString expected_language;
  std::optional<QString> expected_stored;  // Stored "Language"; none: settings untouched.
};

// The dialog is expected only when two or more languages are there and the stored one has no file.
// With GERMAN stored and just ENGLISH.lng present, ENGLISH is settled and stored without asking.
// The language comes out in capitals: English.lng gives ENGLISH, and a stored "english" gives
// ENGLISH too, while the settings file keeps its small letters.
const SettleCase kSettleCases[] = {
    {"no language file", {}, {}, Answer::kNone, "", true, "", {}},
    {"one language", {"ENGLISH.lng"}, {}, Answer::kNone, "", true, "ENGLISH", "ENGLISH"},
    {"two languages, RUSSIAN chosen",
     {"ENGLISH.lng", "RUSSIAN.lng"},
     {},
     Answer::kOk,
     "RUSSIAN",
     true,
     "RUSSIAN",
     "RUSSIAN"},
    {"two languages, first one taken",
     {"RUSSIAN.lng", "English.lng"},
     {},
     Answer::kOk,
     "",
     true,
     "ENGLISH",
     "ENGLISH"},
    {"closed through the frame",
     {"ENGLISH.lng", "RUSSIAN.lng"},
     {},
     Answer::kCloseFrame,
     "",
     false,
     "",
     {}},
    {"closed with Escape", {"ENGLISH.lng", "RUSSIAN.lng"}, {}, Answer::kEscape, "", false, "", {}},
    // Cancel at the first start ends the program, as closing the dialog does.
    {"cancelled", {"ENGLISH.lng", "RUSSIAN.lng"}, {}, Answer::kCancel, "RUSSIAN", false, "", {}},
    {"stored in small letters",
     {"ENGLISH.lng", "RUSSIAN.lng"},
     "[General]\nSearch=3\nLanguage=english\n",
     Answer::kNone,
     "",
     true,
     "ENGLISH",
     {}},
    {"stored without a file",
     {"ENGLISH.lng", "RUSSIAN.lng"},
     "[General]\nLanguage=GERMAN\n",
     Answer::kOk,
     "RUSSIAN",
     true,
     "RUSSIAN",
     "RUSSIAN"},
    {"stored without a file, one language",
     {"ENGLISH.lng"},
     "[General]\nLanguage=GERMAN\n",
     Answer::kNone,
     "",
     true,
     "ENGLISH",
     "ENGLISH"},
};

// Like SettleCase, but without a settings column, since Command() starts every row from a stored
// ENGLISH.
struct CommandCase {
  const char* label;
  QStringList files;
  Answer answer;
  QString choice;
  bool expected_result;
  QString expected_language;
  std::optional<QString> expected_stored;
};

// Unlike start-up, the command shows the dialog in every row, even with one language or none.
// Typed text needs no matching file and is put in capitals, Cyrillic included: "german" is stored
// as GERMAN. A cancelled row keeps ENGLISH and leaves the settings file untouched, even when
// RUSSIAN had been typed before.
const CommandCase kCommandCases[] = {
    {"listed language",
     {"ENGLISH.lng", "RUSSIAN.lng"},
     Answer::kOk,
     "RUSSIAN",
     true,
     "RUSSIAN",
     "RUSSIAN"},
    {"typed name without a file", {"ENGLISH.lng"}, Answer::kOk, "german", true, "GERMAN", "GERMAN"},
    {"typed Cyrillic name",
     {"ENGLISH.lng"},
     Answer::kOk,
     QString::fromUtf8("русский"),
     true,
     QString::fromUtf8("РУССКИЙ"),
     QString::fromUtf8("РУССКИЙ")},
    {"empty list, empty text", {}, Answer::kOk, "", true, "", ""},
    {"cancelled through the frame",
     {"ENGLISH.lng", "RUSSIAN.lng"},
     Answer::kCloseFrame,
     "RUSSIAN",
     false,
     "ENGLISH",
     {}},
    {"cancelled with Escape",
     {"ENGLISH.lng", "RUSSIAN.lng"},
     Answer::kEscape,
     "",
     false,
     "ENGLISH",
     {}},
    {"cancelled with its button",
     {"ENGLISH.lng", "RUSSIAN.lng"},
     Answer::kCancel,
     "RUSSIAN",
     false,
     "ENGLISH",
     {}},
};

}  // namespace

// Each test runs in a new program directory with an empty `language_`. init() and cleanup() also
// arm and disarm a watchdog around it, as most tests open a modal dialog that would otherwise
// block for good.
class LanguageSelectionTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> root_;
  QString dir_;            // The program directory, one level below root_.
  std::string directory_;  // dir_ with its trailing separator, as the window holds it
  std::string language_;   // the interface language the calls settle
  QTimer watchdog_;

  QString PathOf(const QString& name) const { return dir_ + "/" + name; }

  // A failed open marks the test as failed but returns from this helper only; the calling test
  // runs on.
  void WriteFile(const QString& path, const QByteArray& text) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(path));
    file.write(text);
  }

  // The content hardly matters here, since the tests look at the file names; one bare section is
  // enough.
  void WriteLanguageFiles(const QStringList& names) {
    for (const QString& name : names) WriteFile(PathOf(name), "[Messages]\n");
  }

  QByteArray SettingsBytes() const {
    QFile file(PathOf(kSettingsFileName));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
  }

  QString StoredLanguage() const {
    return QString::fromStdString(ReadLanguageSetting(dir_.toStdString() + "/"));
  }

 private slots:
  void init() {
    root_ = std::make_unique<QTemporaryDir>();
    QVERIFY(root_->isValid());
    // One level below the temporary root, so that a path such as "../x" still ends inside the
    // temporary folder.
    dir_ = root_->filePath("program");
    QVERIFY(QDir().mkpath(dir_));
    directory_ = dir_.toStdString() + "/";
    // The same test object serves all tests, so the language settled by the one before must be
    // cleared.
    language_.clear();
    // A dialog that nobody answers would hang the test; fail it instead.
    watchdog_.setSingleShot(true);
    watchdog_.setInterval(20000);
    connect(&watchdog_, &QTimer::timeout, this, [] {
      // Closed before QFAIL, which returns from the lambda. Closing ends the modal loop, so the
      // blocked test can go on and finish.
      if (auto* modal = QApplication::activeModalWidget()) modal->close();
      QFAIL("a dialog was left open");
    });
    watchdog_.start();
  }

  void cleanup() {
    watchdog_.stop();
    // init() connects the timer again for each test; without this the handlers would add up and
    // one timeout would run several.
    watchdog_.disconnect();
  }

  void DialogStartsEmptyAndOnlyItsButtonAccepts() {
    TForm8 dialog;
    QCOMPARE(dialog.objectName(), QString("Form8"));
    QCOMPARE(dialog.windowTitle(), QString("Language selection"));
    QCOMPARE(dialog.ComboBox1->count(), 0);
    QCOMPARE(dialog.ComboBox1->currentIndex(), -1);
    QVERIFY(dialog.ComboBox1->isEditable());
    dialog.ComboBox1->addItem("ENGLISH");
    bool return_pressed = false;
    // Queued now, run inside exec() below. If Return or Enter had accepted the dialog, it would no
    // longer be visible, reject() would be skipped and exec() would not give Rejected.
    QTimer::singleShot(0, &dialog, [&] {
      return_pressed = true;
      dialog.ComboBox1->setEditText("GERMAN");
      QTest::keyClick(dialog.ComboBox1->lineEdit(), Qt::Key_Return);
      QTest::keyClick(dialog.ComboBox1->lineEdit(), Qt::Key_Enter);
      // Still open: Return neither accepted it nor added the text as an entry.
      if (dialog.isVisible()) dialog.reject();
    });
    QCOMPARE(dialog.exec(), int(QDialog::Rejected));
    QVERIFY(return_pressed);
    // An editable combo box can add its text as an entry on Return; a count of 1 shows that GERMAN
    // was not added.
    QCOMPARE(dialog.ComboBox1->count(), 1);
  }

  // The ending matches in any case, and hidden files and even a folder named TEST.lng are listed.
  // "a.lng.lng" appears as "a", and "ENGLISH.lngx" is left out. Sorting goes by character code:
  // the dot, then capitals, then small letters, so "a" follows "TEST".
  void ListingMatchesAnyCaseAndSorts() {
    WriteLanguageFiles({"russian.LNG", "ENGLISH.lng", ".hidden.lng", "a.lng.lng", "notes.txt",
                        "lng", "ENGLISH.lngx"});
    QVERIFY(QDir().mkdir(PathOf("TEST.lng")));
    TForm8 dialog;
    // An old entry and typed text, to show that listing replaces both.
    dialog.ComboBox1->addItem("stale");
    dialog.ComboBox1->setEditText("typed");
    ListLanguages(dialog, directory_);
    QStringList listed;
    for (int i = 0; i < dialog.ComboBox1->count(); ++i) listed << dialog.ComboBox1->itemText(i);
    QCOMPARE(listed, QStringList({".hidden", "ENGLISH", "TEST", "a", "russian"}));
    QCOMPARE(dialog.ComboBox1->currentIndex(), 0);
    QCOMPARE(dialog.ComboBox1->currentText(), QString(".hidden"));
  }

  void ListingAnEmptyDirectoryClearsTheDialog() {
    TForm8 dialog;
    dialog.ComboBox1->addItem("stale");
    dialog.ComboBox1->setEditText("typed");
    ListLanguages(dialog, directory_);
    QCOMPARE(dialog.ComboBox1->count(), 0);
    QCOMPARE(dialog.ComboBox1->currentText(), QString());
  }

  void Settle_data() {
    QTest::addColumn<int>("row");
    // Rows carry only the table index, so the case struct need not be known to Qt's meta-type
    // system.
    for (int i = 0; i < int(std::size(kSettleCases)); ++i) {
      QTest::newRow(kSettleCases[i].label) << i;
    }
  }

  void Settle() {
    QFETCH(int, row);
    const SettleCase& c = kSettleCases[row];
    WriteLanguageFiles(c.files);
    if (c.settings) WriteFile(PathOf(kSettingsFileName), *c.settings);
    // Taken before the call: rows that expect no storing compare the whole file byte for byte, or
    // its absence.
    const QByteArray settings_before = SettingsBytes();

    TForm8 dialog;
    DialogAnswer answer(dialog, c.answer, c.choice);
    QCOMPARE(SettleLanguageAtStartup(dialog, directory_, directory_, language_), c.expected_result);

    QCOMPARE(answer.fired, c.answer != Answer::kNone);
    QVERIFY(answer.button_found);
    if (answer.fired) {
      QVERIFY(answer.shown_modal);
      // Each showing starts at the first language listed.
      QCOMPARE(answer.edit_text_when_shown, dialog.ComboBox1->itemText(0));
    }
    QCOMPARE(QString::fromStdString(language_), c.expected_language);
    if (c.expected_stored) {
      QCOMPARE(StoredLanguage(), *c.expected_stored);
    } else {
      QCOMPARE(SettingsBytes(), settings_before);
    }
  }

  void Command_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kCommandCases)); ++i) {
      QTest::newRow(kCommandCases[i].label) << i;
    }
  }

  void Command() {
    QFETCH(int, row);
    const CommandCase& c = kCommandCases[row];
    WriteLanguageFiles(c.files);
    WriteFile(PathOf(kSettingsFileName), "[General]\nLanguage=ENGLISH\n");
    const QByteArray settings_before = SettingsBytes();
    // The language in use before the command, which a cancelled dialog must leave in place.
    language_ = "ENGLISH";

    TForm8 dialog;
    DialogAnswer answer(dialog, c.answer, c.choice);
    QCOMPARE(ChooseLanguageByCommand(dialog, directory_, directory_, language_), c.expected_result);

    QVERIFY(answer.fired);
    QVERIFY(answer.shown_modal);
    QVERIFY(answer.button_found);
    QCOMPARE(QString::fromStdString(language_), c.expected_language);
    if (c.expected_stored) {
      QCOMPARE(StoredLanguage(), *c.expected_stored);
    } else {
      QCOMPARE(SettingsBytes(), settings_before);
    }
  }

  // The typed "../x" becomes "../X" and is stored as it stands. X.lng really exists one level up
  // with mFound=outside, yet loading the messages keeps the default "Found", so that file was not
  // read.
  void TypedPathIsStoredButReadsNothingOutside() {
    WriteLanguageFiles({"ENGLISH.lng"});
    // A language file one level up, where "../x" would lead.
    WriteFile(root_->filePath("X.lng"), "[Messages]\nmFound=outside\n");
    TForm8 dialog;
    DialogAnswer answer(dialog, Answer::kOk, "../x");
    QVERIFY(ChooseLanguageByCommand(dialog, directory_, directory_, language_));
    QVERIFY(answer.fired);
    QCOMPARE(language_, std::string("../X"));
    QCOMPARE(StoredLanguage(), QString("../X"));
    MessageTable messages;
    LoadMessages(messages, directory_, language_);
    QCOMPARE(messages.mFound, std::string("Found"));
  }

  void InjectedShowingAnswersTheDialog() {
    WriteLanguageFiles({"ENGLISH.lng", "RUSSIAN.lng"});
    TForm8 dialog;
    QStringList listed_when_shown;
    // Stands in for the modal showing, so no event loop or timer is needed. It gets the dialog
    // already filled; index 1 is RUSSIAN in the sorted list, and returning true counts as Ok.
    const ShowDialogModally pick_russian = [&](TForm8& shown) {
      for (int i = 0; i < shown.ComboBox1->count(); ++i) {
        listed_when_shown << shown.ComboBox1->itemText(i);
      }
      shown.ComboBox1->setCurrentIndex(1);
      return true;
    };
    QVERIFY(SettleLanguageAtStartup(dialog, directory_, directory_, language_, pick_russian));
    QCOMPARE(listed_when_shown, QStringList({"ENGLISH", "RUSSIAN"}));
    QCOMPARE(language_, std::string("RUSSIAN"));
    QCOMPARE(StoredLanguage(), QString("RUSSIAN"));
  }

  void FailedWriteThrowsAfterSettingTheLanguage_data() {
    QTest::addColumn<bool>("at_startup");
    QTest::newRow("start-up, one language") << true;
    QTest::newRow("command") << false;
  }

  // The new language is set before the settings are written, so it holds even though the write
  // throws: ENGLISH at start-up, GERMAN from the typed "german" by command. At start-up the single
  // language is settled without a dialog, so the typed text goes unused.
  void FailedWriteThrowsAfterSettingTheLanguage() {
    QFETCH(bool, at_startup);
    WriteLanguageFiles({"ENGLISH.lng"});
    // A folder where the settings file should be: no write can replace it.
    QVERIFY(QDir().mkdir(PathOf(kSettingsFileName)));
    TForm8 dialog;
    DialogAnswer answer(dialog, at_startup ? Answer::kNone : Answer::kOk, "german");
    QString error;
    try {
      (void)(at_startup ? SettleLanguageAtStartup(dialog, directory_, directory_, language_)
                        : ChooseLanguageByCommand(dialog, directory_, directory_, language_));
    } catch (const SettingsWriteError& e) {
      error = QString::fromStdString(e.what());
    }
    QCOMPARE(error, "Unable to write to " + QString::fromStdString(directory_) + kSettingsFileName);
    QCOMPARE(language_, std::string(at_startup ? "ENGLISH" : "GERMAN"));
    QCOMPARE(answer.fired, !at_startup);
  }
};

}  // namespace quarvex

QTEST_MAIN(quarvex::LanguageSelectionTest)
#include "language_selection_test.moc"
