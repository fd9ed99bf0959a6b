// SPDX-License-Identifier: GPL-3.0-or-later
// The main and about windows in the interface languages shipped with the program: the
// language dialog at the first start, the "Do you speak.." command, and what every
// window, box and page then says. Each test runs in its own program folder holding
// copies of the shipped files, so the shipped translations are checked along the way;
// the expected texts are read from those files, not copied into the tests.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <functional>
#include <memory>

#include "core/settings_file.h"
#include "gui/about_window.h"
#include "gui/form8.h"
#include "gui/main_window.h"
#include "gui_test_support.h"
#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "report/report_document.h"

using namespace quarvex;
using namespace quarvex::testing;

namespace {

// The language file keys of the main window's texts: its title, captions, the phrase
// box's edit text and the hints of the controls.
const QStringList kMainWindowKeys = {"Form1",
                                     "Edit1",
                                     "Edit1_hint",
                                     "Label1",
                                     "Label1_hint",
                                     "ComboBox1_hint",
                                     "SpeedButton1",
                                     "SpeedButton1_hint",
                                     "SpeedButton2",
                                     "SpeedButton2_hint",
                                     "File1",
                                     "Options1",
                                     "BestResults",
                                     "NormalSearch",
                                     "HardSearch",
                                     "Paranoicsearch1",
                                     "Help1",
                                     "Help2",
                                     "About1",
                                     "Doyouspeak1",
                                     "Surprise1",
                                     "File1_hint",
                                     "Options1_hint",
                                     "BestResults_hint",
                                     "NormalSearch_hint",
                                     "HardSearch_hint",
                                     "Paranoicsearch1_hint",
                                     "Help2_hint",
                                     "About1_hint"};

// The language file keys of the about window's texts.
const QStringList kAboutWindowKeys = {"Form2",  "Panel1_hint", "Label1", "Label1_hint",
                                      "Label2", "Label2_hint", "Label3", "Label3_hint",
                                      "Label4", "Label4_hint"};

QString ShippedPath(const QString& name) {
  return QStringLiteral(QUARVEX_SOURCE_DATA_DIR) + "/" + name;
}

// One value of a shipped file; a missing key reads as a text no window shows.
std::string ShippedValue(const QString& file, const char* section, const QString& key) {
  return IniReader(ShippedPath(file).toStdString())
      .Read(section, key.toStdString(), "<missing from " + file.toStdString() + ">");
}

std::string ShippedMessage(const QString& language, const char* key) {
  return ShippedValue(language + ".lng", "Messages", key);
}

// "key=text" for each key, as the language's file gives it in `section`.
QStringList ShippedTexts(const QString& language, const char* section, const QStringList& keys) {
  QStringList texts;
  for (const QString& key : keys) {
    texts << key + "=" + QString::fromStdString(ShippedValue(language + ".lng", section, key));
  }
  return texts;
}

// What `window` shows for the language file key `key`: the window's title, an object's
// caption (an editable combo box's placeholder, a list's entry, a menu's title) or, for
// "<name>_hint", its tooltip (a menu item's too).
QString Shown(const QWidget& window, const QString& key) {
  if (key == window.objectName()) return window.windowTitle();
  const bool hint = key.endsWith("_hint");
  const QString name = hint ? key.chopped(5) : key;
  QObject* object = window.findChild<QObject*>(name);
  if (object == nullptr) return "<no object " + name + ">";
  if (hint) {
    // A menu item's hint is its tooltip; a menu's, its item's in the menu bar.
    if (auto* menu = qobject_cast<QMenu*>(object)) return menu->menuAction()->toolTip();
    if (auto* action = qobject_cast<QAction*>(object)) return action->toolTip();
    auto* widget = qobject_cast<QWidget*>(object);
    return widget != nullptr ? widget->toolTip() : "<no tooltip>";
  }
  if (auto* label = qobject_cast<QLabel*>(object)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(object)) return button->text();
  if (auto* box = qobject_cast<QComboBox*>(object)) {
    return box->isEditable() ? box->lineEdit()->placeholderText() : box->currentText();
  }
  if (auto* menu = qobject_cast<QMenu*>(object)) return menu->title();
  if (auto* action = qobject_cast<QAction*>(object)) return action->text();
  return "<no caption>";
}

// "key=text" for each key, as `window` shows it.
QStringList ShownTexts(const QWidget& window, const QStringList& keys) {
  QStringList texts;
  for (const QString& key : keys) texts << key + "=" + Shown(window, key);
  return texts;
}

// The shipped alphabet files: 1.abc, 2.abc, ... up to the first missing number.
QStringList ShippedAlphabetFiles() {
  QStringList files;
  for (int number = 1; QFile::exists(ShippedPath(QString("%1.abc").arg(number))); ++number) {
    files << QString("%1.abc").arg(number);
  }
  return files;
}

// The display names that the shipped alphabets give in `language`.
QStringList ShippedAlphabetNames(const char* language) {
  QStringList names;
  for (const QString& file : ShippedAlphabetFiles()) {
    names << QString::fromStdString(ShippedValue(file, language, "language"));
  }
  return names;
}

// How the language dialog is answered.
enum class Answer { kOk, kCloseFrame, kEscape, kCancel };

// Answers the language dialog from inside its modal loop: a single-shot timer, started
// when this is made, looks for the dialog as the active modal window, records what it
// shows, types `choice` (when not empty) and answers it. A test checks `found`, so a
// dialog that never appeared fails it. Anything else found modal is closed.
class LanguageDialogAnswer {
 public:
  LanguageDialogAnswer(Answer answer, QString choice, std::function<void()> while_open = {})
      : answer_(answer), choice_(std::move(choice)), while_open_(std::move(while_open)) {
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, [this] { Respond(); });
    timer_.start(0);
  }

  bool found = false;
  QStringList listed;  // the dialog's entries
  QString selected;    // its edit text when it showed

 private:
  void Respond() {
    QWidget* modal = QApplication::activeModalWidget();
    auto* dialog = qobject_cast<TForm8*>(modal);
    if (dialog == nullptr || dialog->objectName() != "Form8") {
      if (modal != nullptr) modal->close();
      return;
    }
    found = dialog->isVisible();
    listed = Entries(*dialog->ComboBox1);
    selected = dialog->ComboBox1->currentText();
    if (while_open_) while_open_();
    if (!choice_.isEmpty()) dialog->ComboBox1->setEditText(choice_);
    switch (answer_) {
      case Answer::kOk:
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        break;
      case Answer::kCloseFrame:
        dialog->close();
        break;
      case Answer::kEscape:
        QTest::keyClick(dialog, Qt::Key_Escape);
        break;
      case Answer::kCancel:
        if (auto* cancel = dialog->findChild<QPushButton*>("BitBtn2")) {
          QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
          found = false;  // no such button: the test fails
          dialog->close();
        }
        break;
    }
  }

  Answer answer_;
  QString choice_;
  std::function<void()> while_open_;
  QTimer timer_;
};

}  // namespace

class LanguageWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestBed> bed_;
  QTimer watchdog_;

  // Copies the shipped languages and alphabets into the program folder.
  bool CopyShippedFiles() {
    const QStringList names = QStringList{"ENGLISH.lng", "RUSSIAN.lng"} + ShippedAlphabetFiles();
    for (const QString& name : names) {
      if (!QFile::copy(ShippedPath(name),
                       QString::fromStdString(bed_->folder.PathOf(name.toStdString())))) {
        return false;
      }
    }
    return true;
  }

  std::string StoredLanguage() const { return ReadLanguageSetting(bed_->folder.Path()); }

  // The box that refuses an empty phrase when the start button is clicked.
  RecordedBox EmptyPhraseBox(TForm1& form) {
    bed_->boxes.boxes.clear();
    form.Edit1->setEditText(QString());
    QTest::mouseClick(form.SpeedButton1, Qt::LeftButton);
    return bed_->boxes.boxes.size() == 1 ? bed_->boxes.boxes[0] : RecordedBox{"<no box>", "", {}};
  }

  // The about window's texts while About1 shows it; it is then closed by a click. Empty
  // when it did not show.
  QStringList AboutTextsViaAbout1(TForm1& form, TForm2& about) {
    auto* about1 = form.findChild<QAction*>("About1");
    if (about1 == nullptr) return {};
    QStringList texts;
    QTimer opened;
    opened.setSingleShot(true);
    QObject::connect(&opened, &QTimer::timeout, [&] {
      if (QApplication::activeModalWidget() != &about) return;
      if (!QTest::qWaitForWindowExposed(&about)) return;
      texts = ShownTexts(about, kAboutWindowKeys);
      QTest::mouseClick(about.Label3, Qt::LeftButton);
    });
    opened.start(0);
    about1->trigger();
    if (about.isVisible()) return {};
    return texts;
  }

  // The main window being made, found among the application's windows.
  static QWidget* FindMainWindow() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
      if (widget->objectName() == "Form1") return widget;
    }
    return nullptr;
  }

  // The texts of a main window made where there is no language file: the built-in ones.
  static QStringList BuiltInMainWindowTexts() {
    WindowTestBed empty;
    TForm1 reference(empty.state);
    return ShownTexts(reference, kMainWindowKeys);
  }

 private slots:
  void init() {
    bed_ = std::make_unique<WindowTestBed>();
    QVERIFY(bed_->folder.valid());
    // A modal window that nobody answers would hang the test; fail it instead.
    watchdog_.setInterval(30000);
    connect(&watchdog_, &QTimer::timeout, this, [] {
      if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->close();
        QFAIL("a modal window was left open");
      }
    });
    watchdog_.start();
  }
  void cleanup() {
    watchdog_.stop();
    watchdog_.disconnect();
    bed_.reset();
  }

  // The first start with both languages: the dialog comes while the window is being
  // made, and choosing RUSSIAN turns the window, its boxes and the page Russian.
  void firstStartChoosesRussian() {
    QVERIFY(CopyShippedFiles());
    bool constructed = false;
    bool asked_during_construction = false;
    LanguageDialogAnswer answer(Answer::kOk, "RUSSIAN", [&] {
      const QWidget* window = FindMainWindow();
      asked_during_construction = !constructed && window != nullptr && !window->isVisible();
    });

    auto form = std::make_unique<TForm1>(bed_->state);
    constructed = true;

    QVERIFY(answer.found);
    QVERIFY(asked_during_construction);
    QCOMPARE(answer.listed, QStringList({"ENGLISH", "RUSSIAN"}));
    QCOMPARE(answer.selected, QString("ENGLISH"));
    QVERIFY(!form->TerminateRequested());
    QCOMPARE(StoredLanguage(), std::string("RUSSIAN"));
    QCOMPARE(ShownTexts(*form, kMainWindowKeys), ShippedTexts("RUSSIAN", "Form1", kMainWindowKeys));
    auto* alphabets = form->findChild<QComboBox*>("ComboBox1");
    QVERIFY(alphabets != nullptr);
    QCOMPARE(Entries(*alphabets), ShippedAlphabetNames("RUSSIAN"));
    QCOMPARE(alphabets->currentText(), QStringLiteral("Русский"));
    QVERIFY(bed_->boxes.boxes.empty());

    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    const RecordedBox refused = EmptyPhraseBox(*form);
    QCOMPARE(refused.caption, ShippedMessage("RUSSIAN", "mNoWorkTitle"));
    QCOMPARE(refused.text, ShippedMessage("RUSSIAN", "mNoWork"));

    auto* quick = form->findChild<QAction*>("BestResults");
    QVERIFY(quick != nullptr);
    quick->trigger();
    bed_->boxes.boxes.clear();
    form->Edit1->setEditText(QStringLiteral("дом"));
    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);

    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    const RecordedBox& found = bed_->boxes.boxes[0];
    const std::string page = bed_->folder.PathOf(kResultPageName);
    QCOMPARE(found.text,
             ShippedMessage("RUSSIAN", "mFoundVariantsWerePlacedIntoFile") + " \"" + page + "\"");
    // дом over the shipped Russian letters at the quick depth: 2 + 1276 matches.
    const std::string caption_start = ShippedMessage("RUSSIAN", "mFound") + " 1278 " +
                                      ShippedMessage("RUSSIAN", "mcorrespondences") + ";  " +
                                      ShippedMessage("RUSSIAN", "mTimeSpent") + ": ";
    QVERIFY2(found.caption.starts_with(caption_start), found.caption.c_str());
    QCOMPARE(found.icon, MessageIcon::kInformation);
    QVERIFY(form->LastCount().counts.MatchCount > 0);
    const std::string title =
        "<title>" + ToCodePage(ShippedMessage("RUSSIAN", "mNumber666")) + "</title>";
    QVERIFY(bed_->folder.Read(kResultPageName).find(title) != std::string::npos);
  }

  // Help opens the help page of the language in force, and follows a change of language;
  // a language without a page of its own gets the shipped one.
  void helpOpensThePageOfTheLanguageInForce() {
    QVERIFY(CopyShippedFiles());
    for (const char* page : {"Quarvex.htm", "RUSSIAN.htm"}) {
      QVERIFY2(QFile::copy(ShippedPath(page), QString::fromStdString(bed_->folder.PathOf(page))),
               page);
    }
    QVERIFY(bed_->folder.Write(kSettingsFileName, "[General]\nLanguage=RUSSIAN\n"));
    TForm1 form(bed_->state);
    auto* help = form.findChild<QAction*>("Help2");
    auto* speak = form.findChild<QAction*>("Doyouspeak1");
    QVERIFY(help != nullptr && speak != nullptr && help->isEnabled());
    const auto opened = [this] {
      return bed_->opener.urls.empty() ? QString() : bed_->opener.urls.back().toLocalFile();
    };
    const auto page = [this](const char* name) {
      return QString::fromStdString(bed_->folder.PathOf(name));
    };
    help->trigger();
    QCOMPARE(opened(), page("RUSSIAN.htm"));
    for (const char* language : {"ENGLISH", "RUSSIAN"}) {
      LanguageDialogAnswer answer(Answer::kOk, language);
      speak->trigger();
      QVERIFY(answer.found);
      help->trigger();
      QCOMPARE(opened(), page(std::string(language) == "ENGLISH" ? "Quarvex.htm" : "RUSSIAN.htm"));
    }
    QCOMPARE(bed_->opener.urls.size(), size_t{3});
  }

  // "Do you speak.." switches a Russian window to English and back: the stored choice,
  // the window, the alphabet preselection, the boxes and the about window follow.
  void doYouSpeakSwitchesEverything() {
    QVERIFY(CopyShippedFiles());
    QVERIFY(bed_->folder.Write(kSettingsFileName, "[General]\nLanguage=RUSSIAN\n"));
    auto form = std::make_unique<TForm1>(bed_->state);
    TForm2 about(bed_->state);
    form->SetAboutWindow(&about);
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QCOMPARE(ShownTexts(*form, kMainWindowKeys), ShippedTexts("RUSSIAN", "Form1", kMainWindowKeys));
    auto* speak = form->findChild<QAction*>("Doyouspeak1");
    auto* alphabets = form->findChild<QComboBox*>("ComboBox1");
    QVERIFY(speak != nullptr && alphabets != nullptr);

    {
      LanguageDialogAnswer answer(Answer::kOk, "ENGLISH");
      speak->trigger();
      QVERIFY(answer.found);
      QCOMPARE(answer.listed, QStringList({"ENGLISH", "RUSSIAN"}));
    }
    QCOMPARE(StoredLanguage(), std::string("ENGLISH"));
    QCOMPARE(ShownTexts(*form, kMainWindowKeys), ShippedTexts("ENGLISH", "Form1", kMainWindowKeys));
    QCOMPARE(Entries(*alphabets), ShippedAlphabetNames("ENGLISH"));
    QCOMPARE(alphabets->currentText(), QString("English"));
    const RecordedBox refused = EmptyPhraseBox(*form);
    QCOMPARE(refused.caption, ShippedMessage("ENGLISH", "mNoWorkTitle"));
    QCOMPARE(refused.text, ShippedMessage("ENGLISH", "mNoWork"));
    QCOMPARE(AboutTextsViaAbout1(*form, about), ShippedTexts("ENGLISH", "Form2", kAboutWindowKeys));

    // What the user typed stays through the change; the list follows it.
    form->Edit1->setEditText(QStringLiteral("ΛΑΤΕΙΝΟΣ"));
    {
      LanguageDialogAnswer answer(Answer::kOk, "RUSSIAN");
      speak->trigger();
      QVERIFY(answer.found);
    }
    QCOMPARE(StoredLanguage(), std::string("RUSSIAN"));
    QCOMPARE(ShownTexts(*form, kMainWindowKeys), ShippedTexts("RUSSIAN", "Form1", kMainWindowKeys));
    QCOMPARE(form->Edit1->currentText(), QStringLiteral("ΛΑΤΕΙΝΟΣ"));
    QCOMPARE(alphabets->currentText(), QStringLiteral("Греческий"));
    form->Edit1->setEditText(QString());
    // Cancel keeps the language and the window as they are.
    {
      LanguageDialogAnswer answer(Answer::kCancel, "ENGLISH");
      speak->trigger();
      QVERIFY(answer.found);
    }
    QCOMPARE(StoredLanguage(), std::string("RUSSIAN"));
    QCOMPARE(ShownTexts(*form, kMainWindowKeys), ShippedTexts("RUSSIAN", "Form1", kMainWindowKeys));
    QCOMPARE(AboutTextsViaAbout1(*form, about), ShippedTexts("RUSSIAN", "Form2", kAboutWindowKeys));
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});  // only the refused phrase's
  }

  // Closing the dialog through its frame at the first start ends the program unseen and
  // stores nothing.
  void firstStartDialogClosedThroughFrame() {
    QVERIFY(CopyShippedFiles());
    LanguageDialogAnswer answer(Answer::kCloseFrame, "RUSSIAN");

    TForm1 form(bed_->state);

    QVERIFY(answer.found);
    QVERIFY(form.TerminateRequested());
    QVERIFY(!bed_->folder.Exists(kSettingsFileName));
    QVERIFY(bed_->boxes.boxes.empty());
  }

  // Cancelling "Do you speak.." after typing another language changes nothing, not even
  // the user's phrase and alphabet, which a refresh would reset.
  void cancelledDoYouSpeakChangesNothing() {
    QVERIFY(CopyShippedFiles());
    QVERIFY(bed_->folder.Write(kSettingsFileName, "[General]\nSearch=3\nLanguage=ENGLISH\n"));
    TForm1 form(bed_->state);
    auto* speak = form.findChild<QAction*>("Doyouspeak1");
    auto* alphabets = form.findChild<QComboBox*>("ComboBox1");
    QVERIFY(speak != nullptr && alphabets != nullptr);
    QCOMPARE(ShownTexts(form, kMainWindowKeys), ShippedTexts("ENGLISH", "Form1", kMainWindowKeys));
    form.Edit1->setEditText("WORD");
    alphabets->setCurrentIndex(1);
    const QStringList texts_before = ShownTexts(form, kMainWindowKeys);
    const std::string settings_before = bed_->folder.Read(kSettingsFileName);

    LanguageDialogAnswer answer(Answer::kEscape, "RUSSIAN");
    speak->trigger();

    QVERIFY(answer.found);
    QCOMPARE(bed_->state.interface_language, std::string("ENGLISH"));
    QCOMPARE(bed_->folder.Read(kSettingsFileName), settings_before);
    QCOMPARE(ShownTexts(form, kMainWindowKeys), texts_before);
    QCOMPARE(Entries(*alphabets), ShippedAlphabetNames("ENGLISH"));
    QCOMPARE(alphabets->currentIndex(), 1);
    QVERIFY(bed_->boxes.boxes.empty());
  }

  // A choice that cannot be stored at the first start: the general error box, and the
  // program goes on with the window as built, untranslated and without alphabets.
  void firstStartFailedWriteKeepsBuiltInWindow() {
    const QStringList built_in = BuiltInMainWindowTexts();
    QVERIFY(built_in != ShippedTexts("RUSSIAN", "Form1", kMainWindowKeys));
    QVERIFY(CopyShippedFiles());
    // A folder in the settings file's place cannot be replaced by a file, even by root.
    QVERIFY(QDir().mkpath(QString::fromStdString(SettingsPath(bed_->folder.Path()))));
    LanguageDialogAnswer answer(Answer::kOk, "RUSSIAN");

    TForm1 form(bed_->state);

    QVERIFY(answer.found);
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].caption, std::string("Quarvex"));
    QCOMPARE(bed_->boxes.boxes[0].text, "Unable to write to " + SettingsPath(bed_->folder.Path()));
    QCOMPARE(bed_->boxes.boxes[0].icon, MessageIcon::kError);
    QCOMPARE(ShownTexts(form, kMainWindowKeys), built_in);
    auto* alphabets = form.findChild<QComboBox*>("ComboBox1");
    QVERIFY(alphabets != nullptr);
    QCOMPARE(alphabets->count(), 0);
    QVERIFY(!form.TerminateRequested());
  }
};

QTEST_MAIN(LanguageWindowTest)
#include "language_window_test.moc"
