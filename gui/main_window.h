// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMainWindow>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>

#include "core/count_run.h"
#include "gui/figures_window.h"
#include "gui/program_state.h"
#include "report/credit.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QComboBox;
class QLabel;
class QMenu;
class QProgressBar;
class QShowEvent;
class QToolButton;

namespace quarvex {

class TForm2;
class TForm8;

// The main window: phrase box, alphabet list, start and stop buttons, two progress bars
// and the menu. Its controls and menu items are public and carry the object names that
// the language files key on; the search reads the depth marks and drives the bars
// through it. Closing it ends the program.
class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  // Builds the window and runs FormCreate (through the general error handler). Check
  // TerminateRequested() before showing it. `state` (folder, language, texts, boxes,
  // opener) must outlive the window.
  explicit TForm1(ProgramState& state, QWidget* parent = nullptr);
  ~TForm1() override;
  TForm1(const TForm1&) = delete;
  TForm1& operator=(const TForm1&) = delete;

  // Controls, named as their objectName.
  QComboBox* Edit1 = nullptr;           // editable: phrase box and phrase history
  QLabel* Label1 = nullptr;             // caption of the alphabet list
  QComboBox* ComboBox1 = nullptr;       // alphabet list, entry i = file i + 1
  QToolButton* SpeedButton1 = nullptr;  // start
  QToolButton* SpeedButton2 = nullptr;  // stop, on the same spot beneath the start button
  QProgressBar* ProgressBar1 = nullptr;
  QProgressBar* ProgressBar2 = nullptr;
  // Menu: File1, Help2, About1, Doyouspeak1 and the four depth items are actions;
  // Options1 and Help1 are submenus.
  QAction* File1 = nullptr;
  QMenu* Options1 = nullptr;
  QAction* BestResults = nullptr;
  QAction* NormalSearch = nullptr;
  QAction* HardSearch = nullptr;
  QAction* Paranoicsearch1 = nullptr;
  QActionGroup* DepthGroup = nullptr;  // the four depth items: exactly one is checked
  // Checkable: each section of the page gains the other words of its counting variant.
  QAction* OtherWords1 = nullptr;
  QMenu* Help1 = nullptr;
  QAction* Help2 = nullptr;
  QAction* About1 = nullptr;
  QAction* Doyouspeak1 = nullptr;
  // "How surprising?": the figures of the last count. Enabled once a count has run to
  // its end, disabled while one runs and after a stopped one.
  QAction* Surprise1 = nullptr;

  // Creation: settles the interface language (may ask the program to end), enables Help2
  // when the help page exists, then runs LanguageRefresh.
  void FormCreate();
  // First showing: restores the stored search depth into the depth marks and the stored
  // other-words choice into its mark.
  void FormShow();
  // The language refresh: message table, translation of this window, alphabet list and
  // the preselection of the alphabet of the interface language.
  void LanguageRefresh();
  // Refills ComboBox1 from the alphabet files for the interface language; leaves no entry
  // selected.
  void FillAlphabetList();
  // Until the user picks an alphabet himself, selects the one the phrase box's text is
  // written in (FollowedAlphabetIndex); a text without letters keeps the selection.
  void FollowPhrase();

  // The count command: checks, history, alphabet, search, outcome box, page, idle.
  void SpeedButton1Click();
  // Requests a running search to stop; nothing else.
  void SpeedButton2Click();
  // Ends the process at once with exit code 0, also in the middle of a count.
  [[noreturn]] void File1Click();
  // Depth commands: mark the item, then store its depth. A failed write raises
  // ApplicationError with "Unable to write to <path>"; the mark stays moved.
  void BestResultsClick();
  void NormalSearchClick();
  void HardSearchClick();
  void Paranoicsearch1Click();
  // Stores the other-words mark as it now stands; a failed write raises ApplicationError
  // as the depth commands do.
  void OtherWords1Click();
  // Opens the help page with the desktop's URL handler.
  void Help2Click();
  // Shows the about window Form2 modally; its result is ignored.
  void About1Click();
  // Change of interface language.
  void Doyouspeak1Click();
  // Opens the figures window Form3 on the last count's phrase, alphabet and depth.
  void Surprise1Click();

  // The window About1 shows (not owned; must outlive this window or be unset).
  void SetAboutWindow(TForm2* about_window) { about_window_ = about_window; }
  // The program's shared state: folder, interface language, texts, boxes, opener.
  ProgramState& State() { return state_; }

  // The depth the marks stand for.
  SearchDepth CheckedDepth() const;
  // The depth that depth item `item` stands for.
  SearchDepth DepthOfItem(const QAction* item) const;
  // Whether FormCreate asked the program to end; the window is then not to be shown.
  bool TerminateRequested() const { return terminate_requested_; }
  // What the latest count reported (figures, page path and status, boxes).
  const CountReport& LastCount() const { return last_count_; }
  // Set by the stop button; cleared when a count begins, not when it ends. Safe to ask from
  // any thread: a count's side work asks it from its own.
  bool StopRequested() const { return stop_requested_.load(); }
  // A test's seam into a count's side work (the other words): `hook` runs on the work's
  // thread at each of its progress steps (counted from 1), after the bars' positions are
  // set and before the stop is heard, so a test may hold the work at a chosen step. Empty:
  // none.
  void SetAsideStepHook(std::function<void(int step)> hook) { aside_step_hook_ = std::move(hook); }
  const std::function<void(int step)>& AsideStepHook() const { return aside_step_hook_; }
  // The figures window Surprise1 opens, made with this window.
  TForm3* FiguresWindow() const { return figures_window_.get(); }

 protected:
  void showEvent(QShowEvent* event) override;
  // Closing the window ends the program; a count in progress is asked to stop, so that
  // it does not run on unseen.
  void closeEvent(QCloseEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  void ConnectHandlers();
  // The alphabet list's entry for `phrase` while the list follows the phrase.
  int AlphabetForPhrase(const QString& phrase) const;
  // The first step of FormCreate; false asks the program to end.
  bool SettleLanguageAtStartup();
  // The translation step of LanguageRefresh.
  void TranslateMainWindow();
  void ChooseDepth(QAction* item, SearchDepth depth);
  void AddToHistory(const QString& text);
  void ReturnToIdle();

  ProgramState& state_;
  // The about window that About1 shows; none until set.
  TForm2* about_window_ = nullptr;
  CountReport last_count_;
  // What the last count that ran to its end was asked; none before one did, or after a
  // stopped one.
  std::optional<CountedPhrase> last_counted_;
  std::unique_ptr<TForm3> figures_window_;
  std::atomic<bool> stop_requested_{false};
  std::function<void(int step)> aside_step_hook_;
  // The entry the interface language preselects; -1 for none.
  int preselected_alphabet_ = -1;
  // Whether the user picked an alphabet himself; the list then stops following the phrase.
  bool alphabet_picked_ = false;
  // The language dialog, created with the window and reused until the program ends.
  std::unique_ptr<TForm8> language_dialog_;
  bool counting_ = false;
  bool terminate_requested_ = false;
  bool shown_ = false;
};

}  // namespace quarvex
