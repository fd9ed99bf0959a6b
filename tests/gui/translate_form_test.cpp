// SPDX-License-Identifier: GPL-3.0-or-later
// Window translation against small windows built here with the object names and widget
// kinds of the program's own windows.
#include "gui/translate_form.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "language/message_table.h"
#include "platform/ini_file.h"
#include "report/program_version.h"

namespace quarvex {
namespace {

// A main window with one object of every kind the translation treats differently.
struct MainWindowFixture {
  // Builds the texts in force before a translation; the tests read an unchanged one as proof that
  // a key was missing or ignored. The widgets and actions get a Qt parent inside the window, so
  // they can be reached from it by object name, which is also the key looked up in the language
  // file.
  MainWindowFixture() {
    window.setObjectName("Form1");
    window.setWindowTitle("Quarvex");
    auto* central = new QWidget(&window);
    auto* layout = new QVBoxLayout(central);
    window.setCentralWidget(central);

    edit = new QComboBox(central);
    edit->setObjectName("Edit1");
    edit->setEditable(true);
    edit->addItems({"first phrase", "second phrase", "third phrase"});
    // Set after the entries: the first entry added to an empty combo box becomes current and would
    // replace the edit text with "first phrase".
    edit->setEditText("Typed phrase");
    edit->lineEdit()->setPlaceholderText("Prompt");
    layout->addWidget(edit);

    label = new QLabel("Alphabet:", central);
    label->setObjectName("Label1");
    layout->addWidget(label);

    list = new QComboBox(central);
    list->setObjectName("ComboBox1");
    list->addItems({"English", "Russian"});
    // Starts on a real entry, so that both a move to 1 and a cleared selection, -1, show up as a
    // change.
    list->setCurrentIndex(0);
    layout->addWidget(list);

    button = new QToolButton(central);
    button->setObjectName("SpeedButton1");
    button->setText("Start");
    button->setToolTip("Starts the count");
    layout->addWidget(button);

    bar = new QProgressBar(central);
    bar->setObjectName("ProgressBar1");
    bar->setFormat("%p%");
    bar->setToolTip("progress");
    layout->addWidget(bar);

    File1 = new QAction("Exit", &window);
    File1->setObjectName("File1");
    File1->setToolTip("Leave the program");
    window.menuBar()->addAction(File1);
    Options1 = window.menuBar()->addMenu("Search options");
    Options1->setObjectName("Options1");
    // Radio items live in an action group, one level further down.
    auto* group = new QActionGroup(&window);
    BestResults = new QAction("Quick search", group);
    BestResults->setObjectName("BestResults");
    BestResults->setToolTip("The most interesting variants");
    BestResults->setStatusTip("The most interesting variants");
    // Adding the action to the menu does not reparent it. It stays a child of the group, which is
    // a child of the window, so a search of the window's direct children would miss it.
    Options1->addAction(BestResults);
  }

  // Held by value and owning, through Qt parentage, what the pointers below refer to; they are
  // valid only as long as the fixture lives.
  QMainWindow window;
  QComboBox* edit;
  QLabel* label;
  QComboBox* list;
  QToolButton* button;
  QProgressBar* bar;
  QAction* File1;
  QMenu* Options1;
  QAction* BestResults;
};

// An about window: a panel holding the labels.
struct AboutWindowFixture {
  // The labels are children of the panel, not of the window, so translating them takes a search
  // through nested widgets.
  AboutWindowFixture() {
    window.setObjectName("Form2");
    window.setWindowTitle("About the program..");
    auto* panel = new QFrame(&window);
    panel->setObjectName("Panel1");
    // Object names count from 1 and the vector from 0: labels[0] is Label1 and labels[3] is
    // Label4.
    for (int i = 1; i <= 4; ++i) {
      auto* label = new QLabel(panel);
      label->setObjectName(QString("Label%1").arg(i));
      labels.push_back(label);
    }
    // The only label with a text at the start; the other three are empty, so a text found in them
    // later came from the translation.
    labels[3]->setText("Quarvex.htm");
  }

  QFrame* Panel1() { return window.findChild<QFrame*>("Panel1"); }

  QWidget window;
  // Not owned: the panel deletes the labels.
  std::vector<QLabel*> labels;
};

}  // namespace

// The tests share one pattern: put language files into a fresh directory, set language_, run
// TranslateForm on a newly built fixture and compare the texts. Calling it again on the same
// fixture shows what an earlier translation leaves behind.
class TranslateFormTest : public QObject {
  Q_OBJECT

 private:
  // Replaced before each test function; destroying the old object removes its directory with the
  // language files in it.
  std::unique_ptr<QTemporaryDir> dir_;
  std::string directory_;  // dir_ with its trailing separator, as the window holds it
  std::string language_;   // the interface language translated into

  // Opening with WriteOnly truncates, so writing the same name again replaces the whole file. The
  // file closes when the function returns, so its text is on disk before TranslateForm reads it. A
  // failed QVERIFY marks the test failed but leaves only this helper, not the calling test.
  void WriteFile(const QString& name, const QByteArray& text) {
    QFile file(dir_->filePath(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
  }

  void CopyShippedFile(const QString& name) {
    // The language files shipped with the program lie in data/ of the source tree; the
    // build names it, since __FILE__ is relative under some generators.
    const QString source = QString(QUARVEX_SOURCE_DATA_DIR "/") + name;
    // QFile::copy refuses to overwrite, so a name can be copied only once per directory. The
    // message gives the source path, which depends on the build setting.
    QVERIFY2(QFile::copy(source, dir_->filePath(name)), qPrintable(source));
  }

 private slots:
  // Qt Test runs this before each test function on the same test object, so a language set by one
  // test has to be cleared here to stay out of the next.
  void init() {
    dir_ = std::make_unique<QTemporaryDir>();
    QVERIFY(dir_->isValid());
    directory_ = dir_->path().toStdString() + "/";
    language_.clear();
  }

  void NoLanguageLeavesTheWindowAlone() {
    // A file with keys that would match is there on purpose: unchanged texts then come from the
    // empty language, not from a lack of translations.
    WriteFile("ENGLISH.lng", "[Form1]\nForm1=Other title\nLabel1=Other label\n");
    MainWindowFixture form;
    TranslateForm(&form.window, directory_, language_);
    QCOMPARE(form.window.windowTitle(), QString("Quarvex"));
    QCOMPARE(form.label->text(), QString("Alphabet:"));
    // Even the list's selection, which a translation clears when unkeyed, stays.
    QCOMPARE(form.edit->lineEdit()->placeholderText(), QString("Prompt"));
    QCOMPARE(form.list->currentIndex(), 0);
  }

  // The first language sets a text for all the kinds checked; the second has a single key.
  // Whatever still reads as in the first language after the second call was therefore left alone,
  // not translated again.
  void TranslationIsCumulativeButComboKeysEmpty() {
    WriteFile("ENGLISH.lng",
              "[Form1]\n"
              "Form1=Quarvex EN\n"
              "Label1=Written in:\nLabel1_hint=The alphabet of the phrase\n"
              "SpeedButton1=Count\nSpeedButton1_hint=Start counting\n"
              "Edit1=Type here\nEdit1_hint=The phrase\n"
              "ComboBox1=Russian\nComboBox1_hint=The alphabet\n"
              "File1=Quit\nOptions1=Depth\nBestResults=Fast\n");
    // Section and key are in lower case here, while the object names are Form1 and Label1: the
    // lookup has to ignore letter case for the label to change.
    WriteFile("SECOND.lng", "[form1]\nlabel1=Second label\n");
    MainWindowFixture form;

    language_ = "ENGLISH";
    TranslateForm(&form.window, directory_, language_);
    QCOMPARE(form.window.windowTitle(), QString("Quarvex EN"));
    QCOMPARE(form.label->text(), QString("Written in:"));
    QCOMPARE(form.label->toolTip(), QString("The alphabet of the phrase"));
    QCOMPARE(form.button->text(), QString("Count"));
    QCOMPARE(form.button->toolTip(), QString("Start counting"));
    // The phrase box's key is its placeholder: what the user typed stays.
    QCOMPARE(form.edit->lineEdit()->placeholderText(), QString("Type here"));
    QCOMPARE(form.edit->currentText(), QString("Typed phrase"));
    QCOMPARE(form.edit->toolTip(), QString("The phrase"));
    // The list's key selects an entry by its text: "Russian" is the second of two entries, hence
    // index 1.
    QCOMPARE(form.list->currentIndex(), 1);
    QCOMPARE(form.list->toolTip(), QString("The alphabet"));
    QCOMPARE(form.File1->text(), QString("Quit"));
    QCOMPARE(form.Options1->title(), QString("Depth"));
    QCOMPARE(form.BestResults->text(), QString("Fast"));

    language_ = "SECOND";
    TranslateForm(&form.window, directory_, language_);
    QCOMPARE(form.label->text(), QString("Second label"));
    QCOMPARE(form.window.windowTitle(), QString("Quarvex EN"));
    QCOMPARE(form.label->toolTip(), QString("The alphabet of the phrase"));
    QCOMPARE(form.button->text(), QString("Count"));
    QCOMPARE(form.edit->toolTip(), QString("The phrase"));
    QCOMPARE(form.Options1->title(), QString("Depth"));
    QCOMPARE(form.BestResults->text(), QString("Fast"));
    // The one exception: a combo box's key, when missing, reads as the empty text.
    QCOMPARE(form.edit->lineEdit()->placeholderText(), QString());
    QCOMPARE(form.edit->currentText(), QString("Typed phrase"));
    // The empty text matches neither "English" nor "Russian", so the selection is cleared.
    QCOMPARE(form.list->currentIndex(), -1);
  }

  // No NOFILE.lng exists in the directory. The result is the same as for a file without a single
  // matching key: no error, captions kept, placeholder and list selection emptied.
  void MissingFileEmptiesOnlyComboKeys() {
    MainWindowFixture form;
    language_ = "NOFILE";
    TranslateForm(&form.window, directory_, language_);
    QCOMPARE(form.window.windowTitle(), QString("Quarvex"));
    QCOMPARE(form.button->text(), QString("Start"));
    QCOMPARE(form.edit->lineEdit()->placeholderText(), QString());
    QCOMPARE(form.edit->currentText(), QString("Typed phrase"));
    QCOMPARE(form.edit->count(), 3);
    QCOMPARE(form.list->currentIndex(), -1);
  }

  // An entry's key is the box's object name followed by the entry's index from 0. "Edit10" is thus
  // entry 0 of Edit1 and "Edit12" entry 2; "Edit11" is absent, so entry 1 keeps its text. "Edit13"
  // would be entry 3 of a box that has only 0 to 2, and adds nothing.
  void ListEntriesAreReplacedByIndexKeys() {
    WriteFile("ENGLISH.lng",
              "[Form1]\nEdit10=primera\nEdit12=tercera\nEdit13=beyond the list\n"
              "ComboBox11=Русский\nComboBox1=Русский\n");
    MainWindowFixture form;
    language_ = "ENGLISH";
    TranslateForm(&form.window, directory_, language_);
    QCOMPARE(form.edit->count(), 3);
    QCOMPARE(form.edit->itemText(0), QString("primera"));
    QCOMPARE(form.edit->itemText(1), QString("second phrase"));
    QCOMPARE(form.edit->itemText(2), QString("tercera"));
    // Entry 0 is the box's current one and has just been renamed, yet the typed phrase must not be
    // replaced by the new name.
    QCOMPARE(form.edit->currentText(), QString("Typed phrase"));
    QCOMPARE(form.list->count(), 2);
    QCOMPARE(form.list->itemText(0), QString("English"));
    // The edit text is read after the entries, so it finds the renamed entry.
    QCOMPARE(form.list->currentIndex(), 1);
  }

  // A menu item's hint speaks the language in force, as every other text does: its
  // tooltip and status text both; a menu's from the menu's own key.
  void MenuItemHintsAreTranslated() {
    WriteFile("ENGLISH.lng",
              "[Form1]\nFile1_hint=End it\nBestResults_hint=Quickly\nOptions1_hint=Depths\n");
    MainWindowFixture form;
    language_ = "ENGLISH";
    TranslateForm(&form.window, directory_, language_);
    QCOMPARE(form.File1->toolTip(), QString("End it"));
    QCOMPARE(form.File1->statusTip(), QString("End it"));
    QCOMPARE(form.BestResults->toolTip(), QString("Quickly"));
    QCOMPARE(form.BestResults->statusTip(), QString("Quickly"));
    // A QMenu is a widget with a tooltip of its own; the hint is expected on the action that
    // stands for the menu in the menu bar.
    QCOMPARE(form.Options1->menuAction()->toolTip(), QString("Depths"));
    // Without a key, the hint in force stays.
    WriteFile("ENGLISH.lng", "[Form1]\nFile1=Quit\n");
    // The same window again, with BestResults_hint now gone from the file.
    TranslateForm(&form.window, directory_, language_);
    QCOMPARE(form.BestResults->toolTip(), QString("Quickly"));
  }

  void UntranslatedKindsKeepTheirTexts() {
    // Both keys are present, so an unchanged bar shows that its kind is skipped, not that a key
    // was missing.
    WriteFile("ENGLISH.lng", "[Form1]\nProgressBar1=x\nProgressBar1_hint=x\n");
    MainWindowFixture form;
    language_ = "ENGLISH";
    TranslateForm(&form.window, directory_, language_);
    QCOMPARE(form.bar->toolTip(), QString("progress"));
    QCOMPARE(form.bar->format(), QString("%p%"));
  }

  void PanelTakesCaptionAndHint() {
    WriteFile("ENGLISH.lng", "[Form2]\nForm2=About\nPanel1=Framed\nPanel1_hint=Click to close\n");
    AboutWindowFixture about;
    language_ = "ENGLISH";
    TranslateForm(&about.window, directory_, language_);
    QCOMPARE(about.window.windowTitle(), QString("About"));
    // A QFrame has no text of its own, so the caption is kept in a dynamic property of the panel.
    QCOMPARE(about.Panel1()->property(kCaptionProperty).toString(), QString("Framed"));
    QCOMPARE(about.Panel1()->toolTip(), QString("Click to close"));
  }

  // Reads the files directly, because TranslateForm passes over a missing caption or hint without
  // any sign of it.
  void ShippedFilesCarryEveryKey() {
    // Kept by hand, as is the list for Form2: a newly translated object is checked only once its
    // key is added here.
    const char* const kForm1Keys[] = {"Form1",
                                      "SpeedButton1",
                                      "SpeedButton1_hint",
                                      "SpeedButton2",
                                      "SpeedButton2_hint",
                                      "Label1",
                                      "Label1_hint",
                                      "Edit1",
                                      "Edit1_hint",
                                      "ComboBox1",
                                      "ComboBox1_hint",
                                      "File1",
                                      "Options1",
                                      "BestResults",
                                      "NormalSearch",
                                      "HardSearch",
                                      "Paranoicsearch1",
                                      "Help1",
                                      "Help2",
                                      "About1",
                                      "Doyouspeak1"};
    const char* const kForm2Keys[] = {"Form2",       "Panel1", "Panel1_hint", "Label1",
                                      "Label1_hint", "Label2", "Label2_hint", "Label3",
                                      "Label3_hint", "Label4", "Label4_hint"};
    // Returned by Read when the key is absent. The leading control character keeps it apart from
    // any ordinary text, and a key present with an empty value still counts as carried.
    const std::string kMissing = "\x01missing";
    for (const QString name : {"ENGLISH.lng", "RUSSIAN.lng"}) {
      CopyShippedFile(name);
      const IniReader reader(dir_->filePath(name).toStdString());
      QVERIFY2(reader.loaded(), qPrintable(name));
      // A failed QVERIFY2 returns from the lambda only, so the loops go on to the remaining keys;
      // the message names file, section and key.
      auto check = [&](const char* section, const char* key) {
        QVERIFY2(reader.Read(section, key, kMissing) != kMissing,
                 qPrintable(name + ": " + section + "/" + key));
      };
      // The message keys come from the program's own table, so an entry added there is checked
      // here without a change to this test.
      for (const MessageEntry& entry : MessageEntries()) check("Messages", entry.key);
      for (const char* key : kForm1Keys) check("Form1", key);
      for (const char* key : kForm2Keys) check("Form2", key);
    }
  }

  void AboutWindowFollowsTheShippedLanguages() {
    CopyShippedFile("ENGLISH.lng");
    CopyShippedFile("RUSSIAN.lng");
    AboutWindowFixture about;

    language_ = "RUSSIAN";
    TranslateForm(&about.window, directory_, language_);
    QCOMPARE(about.labels[1]->text(), QString::fromUtf8("Разработчики Quarvex"));
    // Built from kVersionNumber, so a new version number needs no edit here.
    QCOMPARE(about.labels[2]->text(), QString::fromUtf8("версия ") + kVersionNumber);
    QCOMPARE(about.labels[3]->text(), QString("Quarvex.htm"));
    // Kept for the comparison at the end, which shows that the title changed with the language
    // without spelling out either title.
    const QString russian_title = about.window.windowTitle();

    language_ = "ENGLISH";
    TranslateForm(&about.window, directory_, language_);
    QCOMPARE(about.labels[0]->text(), QString("Quarvex"));
    QCOMPARE(about.labels[1]->text(), QString("The Quarvex developers"));
    QCOMPARE(about.labels[3]->text(), QString("Quarvex.htm"));
    QVERIFY(about.window.windowTitle() != russian_title);
  }
};

}  // namespace quarvex

// Creates the QApplication that the fixtures' widgets need before running the tests. The class
// name is qualified because the macro stands outside the namespace.
QTEST_MAIN(quarvex::TranslateFormTest)
#include "translate_form_test.moc"
