// SPDX-License-Identifier: GPL-3.0-or-later
// The main window outside the count: creation, alphabet list, depth menu and its
// storage, help item, exit command.
#include "gui/main_window.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QProgressBar>
#include <QTimer>
#include <QToolButton>
#include <QtTest>
#include <memory>

#include "core/count_run.h"
#include "core/settings_file.h"
#include "gui_test_support.h"
#include "report/report_document.h"

using namespace quarvex;
using namespace quarvex::testing;

namespace {

constexpr char kExitChildArgument[] = "--exit-during-count";
constexpr char kExitMarkerName[] = "exit-requested";
constexpr int kChildReturnedFromCount = 3;

// The child process of exitDuringCountEndsAtOnce: starts a count in `directory` and
// triggers the exit command from within the search's event pump. Returns only if the
// count came back, which the exit command must prevent.
int RunExitDuringCount(const std::string& directory) {
  RecordingMessageBoxes boxes;
  RecordingUrlOpener opener;
  ProgramState state{directory, directory, directory, "", {}, &boxes, &opener};
  TForm1 form(state);
  form.show();
  form.Edit1->setEditText("WORD");
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (form.ProgressBar2->value() < 100) return;
    QFile marker(QString::fromStdString(directory + kExitMarkerName));
    if (marker.open(QIODevice::WriteOnly)) marker.write("counting");
    marker.close();
    form.File1->trigger();
  });
  poll.start(0);
  form.SpeedButton1->click();
  return kChildReturnedFromCount;
}

// The names of the checked depth items.
QStringList CheckedDepthItems(const TForm1& form) {
  QStringList names;
  for (const char* name : {"BestResults", "NormalSearch", "HardSearch", "Paranoicsearch1"}) {
    const auto* item = form.findChild<QAction*>(name);
    if (item != nullptr && item->isChecked()) names << name;
  }
  return names;
}

}  // namespace

Q_DECLARE_METATYPE(std::string)

class MainWindowTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<WindowTestBed> bed_;

 private slots:
  void init() {
    bed_ = std::make_unique<WindowTestBed>();
    QVERIFY(bed_->folder.valid());
  }
  void cleanup() { bed_.reset(); }

  // The alphabet list after creation: the names of the interface language up to the
  // first gap, and the entry named after the language selected, or for another language
  // the file that names it, else none.
  void creationFillsAlphabetListAndPreselects_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("selected");
    QTest::newRow("english") << "ENGLISH" << QStringList{"English", "Russian", "Greek"} << 0;
    QTest::newRow("russian") << "RUSSIAN"
                             << QStringList{QStringLiteral("Английский"), QStringLiteral("Русский")}
                             << 1;
    QTest::newRow("no own-named alphabet") << "FRENCH" << QStringList{"Anglais"} << -1;
    QTest::newRow("the file that names the language")
        << "GERMAN" << QStringList{"Englisch", "Russisch", "Griechisch"} << 2;
    QTest::newRow("no language") << "" << QStringList{} << -1;
  }
  void creationFillsAlphabetListAndPreselects() {
    QFETCH(QString, language);
    QFETCH(QStringList, entries);
    QFETCH(int, selected);
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile("ENGLISH", "English") +
                                            "[RUSSIAN]\nlanguage=Английский\n"
                                            "[french]\nLANGUAGE=Anglais\n"
                                            "[GERMAN]\nlanguage=Englisch\n"));
    QVERIFY(bed_->folder.Write("2.abc",
                               "[ENGLISH]\nlanguage=Russian\n[RUSSIAN]\nlanguage=Русский\n"
                               "[GERMAN]\nlanguage=Russisch\n"));
    QVERIFY(bed_->folder.Write("3.abc",
                               "[General]\ninterface_language=GERMAN\n[ENGLISH]\nlanguage=Greek\n"
                               "[GERMAN]\nlanguage=Griechisch\n"));
    QVERIFY(bed_->folder.Write("5.abc", LatinAlphabetFile("ENGLISH", "Beyond the gap")));
    QVERIFY(bed_->folder.UseLanguage(language.toStdString()));

    TForm1 form(bed_->state);

    auto* list = form.findChild<QComboBox*>("ComboBox1");
    QVERIFY(list != nullptr);
    QStringList shown;
    for (int i = 0; i < list->count(); ++i) shown << list->itemText(i);
    QCOMPARE(shown, entries);
    QCOMPARE(list->currentIndex(), selected);
  }

  // The phrase box reads in the direction of its text's first strong letter, as typed.
  void phraseBoxReadsInTheDirectionOfItsText_data() {
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<bool>("right_to_left");
    QTest::newRow("Latin") << QString("WORD") << false;
    QTest::newRow("Cyrillic") << QStringLiteral("Зверь") << false;
    QTest::newRow("Greek") << QStringLiteral("ΛΑΤΕΙΝΟΣ") << false;
    QTest::newRow("Hebrew") << QStringLiteral("נרון קסר") << true;
    QTest::newRow("Arabic") << QStringLiteral("محمد") << true;
    QTest::newRow("Hebrew, then digits") << QStringLiteral("נרון קסר 666") << true;
    QTest::newRow("digits, then Hebrew") << QStringLiteral("666 נרון") << true;
    QTest::newRow("Latin, then Hebrew") << QStringLiteral("Nero נרון") << false;
    QTest::newRow("digits alone") << QString("666") << false;
  }
  void phraseBoxReadsInTheDirectionOfItsText() {
    QFETCH(QString, phrase);
    QFETCH(bool, right_to_left);
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    QLineEdit* line = form->Edit1->lineEdit();
    QVERIFY(line != nullptr);
    QCOMPARE(line->layoutDirection(), Qt::LeftToRight);  // the prompt

    // Typed over a phrase of the other direction, so the box has to turn.
    form->Edit1->setEditText(right_to_left ? QString("WORD") : QStringLiteral("נרון"));
    QCOMPARE(line->layoutDirection(), right_to_left ? Qt::LeftToRight : Qt::RightToLeft);
    line->selectAll();
    for (const QChar letter : phrase) {
      QTest::sendKeyEvent(QTest::Click, line, Qt::Key_unknown, QString(letter), Qt::NoModifier);
    }
    QCOMPARE(line->text(), phrase);
    QCOMPARE(line->layoutDirection(), right_to_left ? Qt::RightToLeft : Qt::LeftToRight);
    // And drawn so, once the box has taken the change in: the text's logical start
    // stands at the box's right end when it reads right to left.
    line->setCursorPosition(0);
    const auto start_x = [line] {
      return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center().x();
    };
    QTRY_COMPARE(start_x() > line->width() / 2, right_to_left);
    // Nothing else in the window turns.
    QCOMPARE(form->Edit1->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(form->ComboBox1->layoutDirection(), Qt::LeftToRight);
    QCOMPARE(form->layoutDirection(), Qt::LeftToRight);
  }

  void helpItemFollowsHelpPage_data() {
    QTest::addColumn<bool>("help_page");
    QTest::newRow("help page present") << true;
    QTest::newRow("no help page") << false;
  }
  void helpItemFollowsHelpPage() {
    QFETCH(bool, help_page);
    if (help_page) QVERIFY(bed_->folder.Write(kHelpPageName, "<html></html>"));
    // A directory of that name is no help page.
    if (!help_page)
      QVERIFY(QDir().mkpath(QString::fromStdString(bed_->folder.PathOf(kHelpPageName))));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    auto* help = form->findChild<QAction*>("Help2");
    QVERIFY(help != nullptr);
    QCOMPARE(help->isEnabled(), help_page);

    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QTest::keyClick(form.get(), Qt::Key_F1);

    if (help_page) {
      QCOMPARE(bed_->opener.urls.size(), size_t{1});
      QCOMPARE(bed_->opener.urls[0],
               QUrl::fromLocalFile(QString::fromStdString(bed_->folder.PathOf(kHelpPageName))));
    } else {
      QVERIFY(bed_->opener.urls.empty());
    }
  }

  // The prompt is the phrase box's placeholder, not its text: an untouched box counts
  // nothing and says so, and what the user types is the phrase alone.
  void promptIsAPlaceholder() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    QLineEdit* edit = form->Edit1->lineEdit();
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->placeholderText(),
             QStringLiteral("Введите строку на английском или русском языках"));
    QCOMPARE(form->Edit1->currentText(), QString());

    QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].caption, bed_->state.messages.mNoWorkTitle);
    QCOMPARE(bed_->boxes.boxes[0].text, bed_->state.messages.mNoWork);
    QCOMPARE(form->Edit1->count(), 0);
    QVERIFY(!bed_->folder.Exists(kResultPageName));

    QTest::keyClicks(edit, "Fig leaf");
    QCOMPARE(form->Edit1->currentText(), QString("Fig leaf"));
  }

  // Enter in the phrase box counts the phrase, as the start button does: sent where a real
  // keyboard sends it, to the box (its line's focus proxy), and to the line itself; then the
  // user types again and counts again with Enter on the keypad.
  void enterInPhraseBoxCounts() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->findChild<QAction*>("BestResults")->trigger();
    QCOMPARE(form->Edit1->lineEdit()->focusProxy(), form->Edit1);
    struct Step {
      const char* label;
      QWidget* target;
      const char* phrase;
      Qt::Key key;
    };
    const Step steps[] = {
        {"Return to the box", form->Edit1, "WORD", Qt::Key_Return},
        {"Enter to the box", form->Edit1, "Fig leaf", Qt::Key_Enter},
        {"Return to the line", form->Edit1->lineEdit(), "WORDS", Qt::Key_Return},
    };
    QStringList history;
    for (const Step& step : steps) {
      form->Edit1->lineEdit()->clear();
      QTest::keyClicks(form->Edit1, step.phrase);
      QCOMPARE(form->Edit1->currentText(), QString(step.phrase));
      bed_->boxes.boxes.clear();
      QTest::keyClick(step.target, step.key);
      QVERIFY2(form->LastCount().stage == CountStage::kCounted, step.label);
      history << step.phrase;
      QCOMPARE(Entries(*form->Edit1), history);
      QVERIFY2(bed_->boxes.boxes.size() == 1, step.label);
      QVERIFY2(IsIdle(*form), step.label);
    }
  }

  // A found page above the size limit opens only when the user says yes; below it, at once.
  // The user counts, declines the big page, counts again and accepts, then counts a phrase
  // with no match (nothing to ask), then counts with the limit above the page.
  void bigPageIsOpenedOnlyWhenTheUserSaysSo() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    form->findChild<QAction*>("BestResults")->trigger();
    struct Step {
      const char* label;
      const char* phrase;
      std::int64_t limit;
      bool answer;
      size_t questions;  // asked in this step
      size_t opened;     // pages opened in this step
    };
    const Step steps[] = {
        {"declined", "WORD", 1000, false, 1, 0},
        {"accepted", "WORD", 1000, true, 1, 1},
        {"not found: nothing to open", "12 34 a", 1000, true, 0, 0},
        {"below the limit", "WORD", kBigPageBytes, false, 0, 1},
    };
    for (const Step& step : steps) {
      bed_->state.big_page_bytes = step.limit;
      bed_->boxes.answer = step.answer;
      bed_->boxes.questions.clear();
      bed_->opener.urls.clear();
      form->Edit1->lineEdit()->setText(step.phrase);
      QTest::mouseClick(form->SpeedButton1, Qt::LeftButton);
      QVERIFY2(bed_->boxes.questions.size() == step.questions, step.label);
      QVERIFY2(bed_->opener.urls.size() == step.opened, step.label);
      if (step.questions == 1) {
        const std::string& text = bed_->boxes.questions[0].text;
        QVERIFY2(text.rfind("The result page is ", 0) == 0, text.c_str());
        QVERIFY2(text.find(" MB and may take long to show. Open it now?") != std::string::npos,
                 text.c_str());
      }
      QVERIFY2(IsIdle(*form), step.label);
    }
  }

  // The alphabet list follows the phrase as it is typed, letter by letter, until the
  // user picks an entry; a text without letters of any alphabet keeps the entry shown.
  void alphabetListFollowsThePhraseUntilPicked() {
    for (const char* name : {"1.abc", "2.abc", "3.abc", "ENGLISH.lng"}) {
      QVERIFY(QFile::copy(QStringLiteral(QUARVEX_SOURCE_DATA_DIR "/") + name,
                          QString::fromStdString(bed_->folder.PathOf(name))));
    }
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    QCOMPARE(form->ComboBox1->currentText(), QString("English"));
    QLineEdit* edit = form->Edit1->lineEdit();

    struct Typed {
      const char* label;
      QString text;  // replaces the box's text, typed key by key
      QString shown;
    };
    const Typed steps[] = {
        {"Greek", QStringLiteral("ΛΑΤΕΙΝΟΣ"), "Greek"},
        {"digits keep the entry", "666", "Greek"},
        {"Cyrillic", QStringLiteral("Зверь"), "Russian"},
        {"Latin", "Fig leaf", "English"},
        {"Greek after a space", QStringLiteral(" λ"), "Greek"},
    };
    for (const Typed& step : steps) {
      edit->clear();
      for (const QChar letter : step.text) {
        QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(letter), Qt::NoModifier);
      }
      QVERIFY2(form->ComboBox1->currentText() == step.shown, step.label);
    }

    // A key in the list is the user's pick: the list keeps it from then on.
    QTest::keyClick(form->ComboBox1, Qt::Key_Up);
    QCOMPARE(form->ComboBox1->currentText(), QString("Russian"));
    edit->clear();
    QTest::keyClicks(edit, "Fig leaf");
    QCOMPARE(form->ComboBox1->currentText(), QString("Russian"));
  }

  // A phrase that the English and the German alphabets both hold: the alphabet the
  // interface language preselects wins the tie, so German is counted as German.
  void alphabetListTieGoesToTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("shown");
    QTest::newRow("German") << "GERMAN"
                            << "Deutsch";
    QTest::newRow("English") << "ENGLISH"
                             << "English";
  }
  void alphabetListTieGoesToTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, shown);
    for (int file = 1; file <= 8; ++file) {
      const std::string name = std::to_string(file) + ".abc";
      QVERIFY(
          QFile::copy(QStringLiteral(QUARVEX_SOURCE_DATA_DIR "/") + QString::fromStdString(name),
                      QString::fromStdString(bed_->folder.PathOf(name))));
    }
    QVERIFY(bed_->folder.UseLanguage(language.toStdString()));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    QLineEdit* edit = form->Edit1->lineEdit();
    edit->clear();
    QTest::keyClicks(edit, "Zahl des Tieres");
    QCOMPARE(form->ComboBox1->currentText(), shown);
  }

  // What FormShow restores from the settings file; the constructor leaves the designed
  // mark, so a stored depth appears only with the first showing.
  void showRestoresStoredDepth_data() {
    QTest::addColumn<std::string>("settings");
    QTest::addColumn<QString>("checked");
    QTest::newRow("no settings file") << std::string() << "NormalSearch";
    QTest::newRow("1") << std::string("[General]\nSearch=1\n") << "BestResults";
    QTest::newRow("3") << std::string("[General]\nSearch=3\n") << "HardSearch";
    QTest::newRow("other letter case") << std::string("[GENERAL]\nSEARCH=4\n") << "Paranoicsearch1";
    QTest::newRow("unknown 03") << std::string("[General]\nSearch=03\n") << "NormalSearch";
    QTest::newRow("unknown 5") << std::string("[General]\nSearch=5\n") << "NormalSearch";
  }
  void showRestoresStoredDepth() {
    QFETCH(std::string, settings);
    QFETCH(QString, checked);
    if (!settings.empty()) QVERIFY(bed_->folder.Write(kSettingsFileName, settings));
    TForm1 form(bed_->state);
    QCOMPARE(CheckedDepthItems(form), QStringList{"NormalSearch"});

    form.show();

    QCOMPARE(CheckedDepthItems(form), QStringList{checked});
    QVERIFY(bed_->boxes.boxes.empty());
  }

  // A depth is stored the moment it is chosen (also when it is chosen again) and comes
  // back in the next window.
  void chosenDepthIsStoredAtOnceAndRestored() {
    {
      auto form = ShowWindow<TForm1>(bed_->state);
      QVERIFY(form);
      auto* hard = form->findChild<QAction*>("HardSearch");
      auto* quick = form->findChild<QAction*>("BestResults");
      QVERIFY(hard != nullptr && quick != nullptr);
      hard->trigger();
      QCOMPARE(CheckedDepthItems(*form), QStringList{"HardSearch"});
      QCOMPARE(ReadSearchSetting(bed_->folder.Path()), std::string("3"));
      QCOMPARE(form->CheckedDepth(), SearchDepth::kHard);
      quick->trigger();
      QCOMPARE(ReadSearchSetting(bed_->folder.Path()), std::string("1"));
      QVERIFY(QFile::remove(QString::fromStdString(SettingsPath(bed_->folder.Path()))));
      quick->trigger();
      QCOMPARE(CheckedDepthItems(*form), QStringList{"BestResults"});
      QCOMPARE(ReadSearchSetting(bed_->folder.Path()), std::string("1"));
    }
    auto next = ShowWindow<TForm1>(bed_->state);
    QVERIFY(next);
    QCOMPARE(CheckedDepthItems(*next), QStringList{"BestResults"});
    QVERIFY(bed_->boxes.boxes.empty());
  }

  // "Other words on the page" is off until checked, stored the moment it is toggled, and
  // comes back in the next window; the depth stored beside it is left alone.
  void otherWordsItemIsStoredAndRestored() {
    QVERIFY(bed_->folder.Write(kSettingsFileName, "[General]\nSearch=3\n"));
    {
      auto form = ShowWindow<TForm1>(bed_->state);
      QVERIFY(form);
      auto* item = form->findChild<QAction*>("OtherWords1");
      QVERIFY(item != nullptr);
      QVERIFY(item->isCheckable());
      QVERIFY(!item->isChecked());
      QVERIFY(form->Options1->actions().contains(item));
      item->trigger();
      QVERIFY(item->isChecked());
      QVERIFY(ReadOtherWordsOnPageSetting(bed_->folder.Path()));
    }
    {
      auto form = ShowWindow<TForm1>(bed_->state);
      QVERIFY(form);
      auto* item = form->findChild<QAction*>("OtherWords1");
      QVERIFY(item != nullptr && item->isChecked());
      QCOMPARE(CheckedDepthItems(*form), QStringList{"HardSearch"});
      item->trigger();
      QVERIFY(!item->isChecked());
      QVERIFY(!ReadOtherWordsOnPageSetting(bed_->folder.Path()));
    }
    auto next = ShowWindow<TForm1>(bed_->state);
    QVERIFY(next);
    QVERIFY(!next->findChild<QAction*>("OtherWords1")->isChecked());
    QCOMPARE(ReadSearchSetting(bed_->folder.Path()), std::string("3"));
    QVERIFY(bed_->boxes.boxes.empty());
  }

  // A settings file that cannot be written: the general error box, and the mark moved.
  void failedDepthWriteShowsErrorAndKeepsMark() {
    // A directory in the settings file's place cannot be replaced by a file.
    QVERIFY(QDir().mkpath(QString::fromStdString(SettingsPath(bed_->folder.Path()))));
    auto form = ShowWindow<TForm1>(bed_->state);
    QVERIFY(form);
    auto* paranoic = form->findChild<QAction*>("Paranoicsearch1");
    QVERIFY(paranoic != nullptr);

    paranoic->trigger();

    QCOMPARE(bed_->boxes.boxes.size(), size_t{1});
    QCOMPARE(bed_->boxes.boxes[0].caption, std::string("Quarvex"));
    QCOMPARE(bed_->boxes.boxes[0].text, "Unable to write to " + SettingsPath(bed_->folder.Path()));
    QCOMPARE(bed_->boxes.boxes[0].icon, MessageIcon::kError);
    QCOMPARE(CheckedDepthItems(*form), QStringList{"Paranoicsearch1"});
    QCOMPARE(form->CheckedDepth(), SearchDepth::kParanoic);
  }

  // The exit command in the middle of a count ends the process at once with code 0,
  // and no page is written for that count. Run in a child process of this executable.
  void exitDuringCountEndsAtOnce() {
    QVERIFY(bed_->folder.Write("1.abc", LatinAlphabetFile()));
    QVERIFY(bed_->folder.UseLanguage("ENGLISH"));
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {kExitChildArgument, QString::fromStdString(bed_->folder.Path())});
    QVERIFY(child.waitForFinished(120000));

    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QCOMPARE(bed_->folder.Read(kExitMarkerName), std::string("counting"));
    QVERIFY(!bed_->folder.Exists(kResultPageName));
  }
};

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  if (argc == 3 && std::string(argv[1]) == kExitChildArgument) {
    return RunExitDuringCount(argv[2]);
  }
  MainWindowTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "main_window_test.moc"
