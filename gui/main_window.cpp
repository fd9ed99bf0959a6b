// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/main_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QScreen>
#include <QToolButton>
#include <cstdio>
#include <cstdlib>

#include "core/alphabet_files.h"
#include "core/settings_file.h"
#include "gui/about_window.h"
#include "gui/alphabet_follow.h"
#include "gui/application_errors.h"
#include "gui/form8.h"
#include "gui/language_selection.h"
#include "gui/translate_form.h"
#include "gui/url_opener.h"
#include "language/message_table.h"
#include "platform/ini_file.h"
#include "platform/program_directory.h"

namespace quarvex {

namespace {

constexpr int kClientWidth = 597;
constexpr int kClientHeight = 94;
constexpr int kProgressBarHeight = 8;

const QColor kMaroon(0x80, 0x00, 0x00);
const QColor kRed(0xFF, 0x00, 0x00);

QFont PixelFont(const char* family, int pixels, bool bold = false) {
  QFont font{QString::fromLatin1(family)};
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QToolButton* MakeSpeedButton(QWidget* parent, const char* name, const QString& caption,
                             const QColor& colour) {
  auto* button = new QToolButton(parent);
  button->setObjectName(name);
  button->setText(caption);
  button->setToolButtonStyle(Qt::ToolButtonTextOnly);
  button->setFocusPolicy(Qt::NoFocus);
  button->setFont(PixelFont("Arial", 13, true));
  QPalette palette = button->palette();
  palette.setColor(QPalette::ButtonText, colour);
  button->setPalette(palette);
  button->setCursor(Qt::PointingHandCursor);
  button->setGeometry(448, 16, 145, 49);
  return button;
}

QProgressBar* MakeProgressBar(QWidget* parent, const char* name, int maximum, int top) {
  auto* bar = new QProgressBar(parent);
  bar->setObjectName(name);
  bar->setRange(0, maximum);
  bar->setValue(0);
  bar->setTextVisible(false);
  bar->setGeometry(0, top, kClientWidth, kProgressBarHeight);
  return bar;
}

QAction* MakeAction(QObject* parent, const char* name, const QString& caption,
                    const QString& hint) {
  auto* action = new QAction(caption, parent);
  action->setObjectName(name);
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
  }
  return action;
}

// The alphabet list opens as soon as the user types in it, so the typed letters pick
// an entry in the open list.
class DropDownOnTyping final : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      auto* combo = static_cast<QComboBox*>(watched);
      if (!static_cast<QKeyEvent*>(event)->text().trimmed().isEmpty() && combo->count() > 0 &&
          !combo->view()->isVisible()) {
        combo->showPopup();
      }
    }
    return false;
  }
};

// Enter in the phrase box clicks the start button, once: the key goes no further, since
// the box would hand it on to its line again. A disabled button (a count runs) ignores it.
class ClickOnEnter final : public QObject {
 public:
  ClickOnEnter(QAbstractButton* button, QObject* parent) : QObject(parent), button_(button) {}

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
    button_->click();
    return true;
  }

 private:
  QAbstractButton* button_;
};

}  // namespace

TForm1::TForm1(ProgramState& state, QWidget* parent) : QMainWindow(parent), state_(state) {
  setObjectName("Form1");
  setWindowTitle(kApplicationTitle);
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  BuildControls();
  BuildMenu();
  ConnectHandlers();
  figures_window_ = std::make_unique<TForm3>(state_, this);
  // A fixed frame: the window takes the size of its client area plus the menu bar.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  layout()->activate();
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  RunHandler(*state_.boxes, [this] { FormCreate(); });
}

TForm1::~TForm1() {}

void TForm1::BuildControls() {
  auto* client = new QWidget(this);
  client->setFixedSize(kClientWidth, kClientHeight);
  // Small print (the alphabet list's caption) in the phrase box's family; it fits its
  // 163-pixel place as the window is laid out.
  client->setFont(PixelFont("Arial", 11));
  setCentralWidget(client);

  Edit1 = new QComboBox(client);
  Edit1->setObjectName("Edit1");
  Edit1->setEditable(true);
  // Only the count command adds to the history; Enter adds nothing and nothing is
  // completed while the user types.
  Edit1->setInsertPolicy(QComboBox::NoInsert);
  Edit1->setCompleter(nullptr);
  Edit1->setFont(PixelFont("Arial", 16));
  Edit1->setGeometry(8, 16, 433, 26);
  // The prompt is a placeholder: an untouched box is empty, so Start has nothing to count,
  // and a change of language replaces the prompt without touching what was typed.
  Edit1->lineEdit()->setPlaceholderText(QStringLiteral("Введите слово или фразу"));
  // A Hebrew or Arabic phrase reads right to left: the box takes the direction of the
  // text's first strong letter, as a browser's dir="auto" does. Set on the line edit
  // alone, so the list's arrow stays where it is.
  QLineEdit* phrase_line = Edit1->lineEdit();
  connect(phrase_line, &QLineEdit::textChanged, phrase_line, [phrase_line](const QString& text) {
    phrase_line->setLayoutDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  });
  connect(Edit1, &QComboBox::editTextChanged, this, [this] { FollowPhrase(); });

  Label1 = new QLabel(QStringLiteral("Строка была введена на языке:"), client);
  Label1->setObjectName("Label1");
  Label1->setGeometry(16, 56, 163, 13);

  ComboBox1 = new QComboBox(client);
  ComboBox1->setObjectName("ComboBox1");
  ComboBox1->setEditable(false);
  ComboBox1->setCursor(Qt::PointingHandCursor);
  ComboBox1->setGeometry(192, 48, 249, 21);
  ComboBox1->installEventFilter(new DropDownOnTyping(ComboBox1));
  // Only the user's own choice (a click or a key in the list) activates an entry.
  connect(ComboBox1, &QComboBox::activated, this, [this] { alphabet_picked_ = true; });

  // The stop button is made first so that the start button covers it.
  SpeedButton2 = MakeSpeedButton(client, "SpeedButton2", QStringLiteral("Преравать подсчёт"), kRed);
  // Drawn pressed: the only, checked member of an exclusive group stays down when clicked.
  SpeedButton2->setCheckable(true);
  SpeedButton2->setChecked(true);
  auto* button_group = new QButtonGroup(this);
  button_group->setExclusive(true);
  button_group->addButton(SpeedButton2);
  SpeedButton1 = MakeSpeedButton(client, "SpeedButton1", QStringLiteral("Начать подсчёт"), kMaroon);
  // Keys reach the box itself, which its line names as its focus proxy, and the box hands
  // them on to the line by a direct call that no filter of the line sees; keys sent to the
  // line (by the test, or an input method) reach it straight. Both are watched.
  Edit1->installEventFilter(new ClickOnEnter(SpeedButton1, Edit1));
  Edit1->lineEdit()->installEventFilter(new ClickOnEnter(SpeedButton1, Edit1->lineEdit()));

  ProgressBar1 = MakeProgressBar(client, "ProgressBar1", kProgress1Max,
                                 kClientHeight - 2 * kProgressBarHeight);
  ProgressBar2 = MakeProgressBar(client, "ProgressBar2", 100, kClientHeight - kProgressBarHeight);
}

void TForm1::BuildMenu() {
  QMenuBar* bar = menuBar();
  File1 = MakeAction(this, "File1", "Exit", QStringLiteral("Завершить работу с программой"));
  bar->addAction(File1);

  Options1 = new QMenu("Search options", this);
  Options1->setObjectName("Options1");
  Options1->setToolTipsVisible(true);
  Options1->menuAction()->setToolTip(QStringLiteral("Настроики поиска соответствий"));
  Options1->menuAction()->setStatusTip(QStringLiteral("Настроики поиска соответствий"));
  BestResults = MakeAction(this, "BestResults", "Quick search",
                           QStringLiteral("Поиск наиболее интересных соответствий"));
  NormalSearch =
      MakeAction(this, "NormalSearch", "Normal search", QStringLiteral("Нормальный режим поиска"));
  HardSearch = MakeAction(this, "HardSearch", "Hard search", QStringLiteral("Придирчивый поиск"));
  Paranoicsearch1 = MakeAction(this, "Paranoicsearch1", "Paranoic search",
                               QStringLiteral("Поиск это цель жизни"));
  DepthGroup = new QActionGroup(this);
  DepthGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
  for (QAction* item : {BestResults, NormalSearch, HardSearch, Paranoicsearch1}) {
    item->setCheckable(true);
    DepthGroup->addAction(item);
    Options1->addAction(item);
  }
  NormalSearch->setChecked(true);
  Options1->addSeparator();
  OtherWords1 = MakeAction(this, "OtherWords1", "Other words on the page", QString());
  OtherWords1->setCheckable(true);
  Options1->addAction(OtherWords1);
  bar->addMenu(Options1);

  Help1 = new QMenu("Help", this);
  Help1->setObjectName("Help1");
  Help1->setToolTipsVisible(true);
  Help2 = MakeAction(this, "Help2", "Help", QStringLiteral("Помощь по программе"));
  Help2->setShortcut(QKeySequence(Qt::Key_F1));
  About1 = MakeAction(this, "About1", "About..", QStringLiteral("О текущей версии программы"));
  Help1->addAction(Help2);
  Help1->addAction(About1);
  bar->addMenu(Help1);

  Doyouspeak1 = MakeAction(this, "Doyouspeak1", "Do you speak..", QString());
  bar->addAction(Doyouspeak1);

  // After the designed items, so they keep their places. Nothing to show before a count.
  Surprise1 = MakeAction(this, "Surprise1", "How surprising?", QString());
  Surprise1->setEnabled(false);
  bar->addAction(Surprise1);
}

void TForm1::ConnectHandlers() {
  ConnectHandler(SpeedButton1, &QToolButton::clicked, this, *state_.boxes,
                 [this] { SpeedButton1Click(); });
  ConnectHandler(SpeedButton2, &QToolButton::clicked, this, *state_.boxes,
                 [this] { SpeedButton2Click(); });
  ConnectHandler(File1, &QAction::triggered, this, *state_.boxes, [this] { File1Click(); });
  ConnectHandler(BestResults, &QAction::triggered, this, *state_.boxes,
                 [this] { BestResultsClick(); });
  ConnectHandler(NormalSearch, &QAction::triggered, this, *state_.boxes,
                 [this] { NormalSearchClick(); });
  ConnectHandler(HardSearch, &QAction::triggered, this, *state_.boxes,
                 [this] { HardSearchClick(); });
  ConnectHandler(Paranoicsearch1, &QAction::triggered, this, *state_.boxes,
                 [this] { Paranoicsearch1Click(); });
  ConnectHandler(OtherWords1, &QAction::triggered, this, *state_.boxes,
                 [this] { OtherWords1Click(); });
  ConnectHandler(Help2, &QAction::triggered, this, *state_.boxes, [this] { Help2Click(); });
  ConnectHandler(About1, &QAction::triggered, this, *state_.boxes, [this] { About1Click(); });
  ConnectHandler(Doyouspeak1, &QAction::triggered, this, *state_.boxes,
                 [this] { Doyouspeak1Click(); });
  ConnectHandler(Surprise1, &QAction::triggered, this, *state_.boxes, [this] { Surprise1Click(); });
}

void TForm1::FormCreate() {
  // The dialog belongs to the application, not to this window, so it can be shown
  // before the window is.
  language_dialog_ = std::make_unique<TForm8>();
  if (!SettleLanguageAtStartup()) {
    terminate_requested_ = true;
    return;
  }
  // Tested only here: a help page added later is noticed at the next start.
  Help2->setEnabled(RegularFileExists(state_.directory + kHelpPageName));
  LanguageRefresh();
}

bool TForm1::SettleLanguageAtStartup() {
  // A failed write of the choice escapes from here and ends FormCreate: the window then
  // stays untranslated with an empty alphabet list.
  return ::quarvex::SettleLanguageAtStartup(*language_dialog_, state_.directory,
                                            state_.settings_directory, state_.interface_language);
}

void TForm1::LanguageRefresh() {
  const std::string& language = state_.interface_language;
  // A language brings its own alphabet files and lists: the folder is read afresh.
  state_.RenewFolder();
  LoadMessages(state_.messages, state_.directory, language);
  TranslateMainWindow();
  const int picked = ComboBox1->currentIndex();
  FillAlphabetList();
  preselected_alphabet_ = state_.Folder()->PreferredAlphabet(language);
  // The user's own pick survives the change of language; otherwise the list starts at
  // the language's alphabet and follows the phrase typed so far.
  if (alphabet_picked_ && picked < ComboBox1->count()) {
    ComboBox1->setCurrentIndex(picked);
    return;
  }
  if (preselected_alphabet_ >= 0) ComboBox1->setCurrentIndex(preselected_alphabet_);
  FollowPhrase();
}

void TForm1::FollowPhrase() {
  if (alphabet_picked_) return;
  const int index = AlphabetForPhrase(Edit1->currentText());
  if (index >= 0 && index < ComboBox1->count()) ComboBox1->setCurrentIndex(index);
}

int TForm1::AlphabetForPhrase(const QString& phrase) const {
  return FollowedAlphabetIndex(state_.Folder()->Alphabets(), phrase.toStdString(),
                               preselected_alphabet_);
}

void TForm1::TranslateMainWindow() {
  TranslateForm(this, state_.directory, state_.interface_language);
}

void TForm1::FillAlphabetList() {
  ComboBox1->clear();
  for (const std::string& name : state_.Folder()->AlphabetNames(state_.interface_language)) {
    ComboBox1->addItem(QString::fromStdString(name));
  }
  // Adding to an empty list selects its first entry; the caller chooses the selection.
  ComboBox1->setCurrentIndex(-1);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  RunHandler(*state_.boxes, [this] { FormShow(); });
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (counting_) stop_requested_ = true;
  QMainWindow::closeEvent(event);
}

void TForm1::FormShow() {
  OtherWords1->setChecked(ReadOtherWordsOnPageSetting(state_.settings_directory));
  const std::optional<SearchDepth> depth =
      StoredDepth(ReadSearchSetting(state_.settings_directory));
  if (!depth) return;  // "2" and unknown values keep the current mark
  switch (*depth) {
    case SearchDepth::kQuick:
      BestResults->setChecked(true);
      break;
    case SearchDepth::kHard:
      HardSearch->setChecked(true);
      break;
    case SearchDepth::kParanoic:
      Paranoicsearch1->setChecked(true);
      break;
    case SearchDepth::kNormal:
      break;
  }
}

SearchDepth TForm1::CheckedDepth() const { return DepthOfItem(DepthGroup->checkedAction()); }

void TForm1::ChooseDepth(QAction* item, SearchDepth depth) {
  item->setChecked(true);
  // Written on every choice, also when the value is stored already.
  const Status status = WriteSearchSetting(state_.settings_directory, depth);
  if (!status.ok()) throw ApplicationError(IniWriteErrorText(status));
}

void TForm1::BestResultsClick() { ChooseDepth(BestResults, SearchDepth::kQuick); }
void TForm1::NormalSearchClick() { ChooseDepth(NormalSearch, SearchDepth::kNormal); }
void TForm1::HardSearchClick() { ChooseDepth(HardSearch, SearchDepth::kHard); }
void TForm1::Paranoicsearch1Click() { ChooseDepth(Paranoicsearch1, SearchDepth::kParanoic); }

void TForm1::OtherWords1Click() {
  const Status status =
      WriteOtherWordsOnPageSetting(state_.settings_directory, OtherWords1->isChecked());
  if (!status.ok()) throw ApplicationError(IniWriteErrorText(status));
}

void TForm1::File1Click() {
  // Ends the process where it stands: no closing events run and a count in progress
  // writes no page. Every setting is already stored, so nothing is lost.
  std::fflush(nullptr);
  std::_Exit(0);
}

void TForm1::Help2Click() {
  // The page of the language in force where it has one; the shipped page serves the others.
  OpenLocalFile(*state_.opener,
                HelpPagePath(state_.directory, state_.interface_language, kHelpPageName));
}

void TForm1::About1Click() {
  if (about_window_ != nullptr) about_window_->exec();
}

void TForm1::Doyouspeak1Click() {
  // A failed write of the choice escapes before the refresh, which then does not run.
  if (!ChooseLanguageByCommand(*language_dialog_, state_.directory, state_.settings_directory,
                               state_.interface_language)) {
    return;
  }
  LanguageRefresh();
}

void TForm1::Surprise1Click() {
  if (!last_counted_ || counting_) return;
  // Named as the window shows them now, in the interface language.
  CountedNames names;
  names.alphabet = ComboBox1->itemText(last_counted_->alphabet_index).toStdString();
  for (QAction* item : DepthGroup->actions()) {
    if (DepthOfItem(item) == last_counted_->depth) {
      names.depth = item->text().remove('&').toStdString();
    }
  }
  figures_window_->ShowFiguresOf(*last_counted_, names);
}

SearchDepth TForm1::DepthOfItem(const QAction* item) const {
  if (item == BestResults) return SearchDepth::kQuick;
  if (item == HardSearch) return SearchDepth::kHard;
  if (item == Paranoicsearch1) return SearchDepth::kParanoic;
  return SearchDepth::kNormal;
}

}  // namespace quarvex
