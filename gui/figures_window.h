// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "core/count_run.h"
#include "engine/search_depth.h"
#include "gui/figures_worker.h"
#include "gui/program_state.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;
class QStackedWidget;
class QTimer;

namespace quarvex {

class ClassicCiphersPanel;
class SweepChart;

// The totals of the chart and the random phrases and phrases of real words its verdict
// compares with: the command line's --sweep 1..999 --baseline 100 --words.
inline constexpr TotalRange kFiguresRange{1, 999};
inline constexpr std::int64_t kFiguresPhrases = 100;

// What a count was asked: the phrase as typed, the alphabet list's entry and the depth.
struct CountedPhrase {
  std::string phrase;
  int alphabet_index = -1;
  SearchDepth depth = SearchDepth::kNormal;
};

// What the figures window names above its figures, as the main window shows them: the
// alphabet list's entry and the depth item's text, in the interface language.
struct CountedNames {
  std::string alphabet;
  std::string depth;
};

// "How surprising?": the figures of one count. What they describe on top (Label5: the
// phrase, the alphabet and the depth), then the verdict (Label1), the chart of how many
// variants reach each total (Chart1) between its axis titles (Label3 above, Label4
// below) with the legend of its band (Label7), the comparisons under it (Label2) and the
// other words its counting variants give 666 too (Label8).
// All of it scrolls as one column above the bar and the close button, so nothing is laid
// over anything else or cut off at any size the window takes.
// The figures are worked out on a thread of their own (FiguresWorker) when the window
// opens, with its bar (ProgressBar1) moving and a note (Label6) in place of the chart;
// closing it stops them. It is translated like the other windows, under section Form3.
class TForm3 : public QDialog {
  Q_OBJECT

 public:
  // Builds the window hidden. `state` (folder, language, texts) must outlive it.
  explicit TForm3(ProgramState& state, QWidget* parent = nullptr);
  ~TForm3() override;
  TForm3(const TForm3&) = delete;
  TForm3& operator=(const TForm3&) = delete;

  QLabel* Label1 = nullptr;  // the verdict
  SweepChart* Chart1 = nullptr;
  QLabel* Label2 = nullptr;  // the comparisons: random phrases, phrases of real words
  QLabel* Label3 = nullptr;  // the count axis's title
  QLabel* Label4 = nullptr;  // the total axis's title
  QLabel* Label5 = nullptr;  // what the figures describe; %1 phrase, %2 alphabet, %3 depth
  QLabel* Label6 = nullptr;  // shown while the figures are worked out
  QLabel* Label7 = nullptr;  // the legend of the chart's band
  QLabel* Label8 = nullptr;  // the other words under the phrase's counting variants
  QProgressBar* ProgressBar1 = nullptr;
  QPushButton* Button1 = nullptr;  // closes the window
  // The classic ciphers, worked out on the figures' thread before the figures and shown
  // as soon as they are.
  ClassicCiphersPanel* Classic1 = nullptr;

  // Opens the window (modal, without blocking the caller), translated, naming `counted`
  // with `names`, and works out its figures in the interface language from the event
  // loop's next turn. Does nothing while figures are being worked out.
  void ShowFiguresOf(const CountedPhrase& counted, const CountedNames& names);
  // Whether figures are being worked out now.
  bool Working() const { return working_; }
  // The figures last worked out in full; none before, and none after a stop.
  const CountFigures& Figures() const { return figures_; }
  // The other words worked out with them; none when the figures are none.
  const std::optional<OtherWords>& OtherWordsShown() const { return other_words_; }
  // For tests: the worker's step hook (FiguresWorker::SetStepHook) for the figures worked
  // out next. Requires none being worked out.
  void SetStepHook(std::function<void(int step)> hook) { worker_.SetStepHook(std::move(hook)); }

 protected:
  void done(int result) override;

 private:
  // Starts the worker, unless the window was closed before.
  void StartWork();
  // The worker is done: takes its figures and shows them.
  void WorkDone();
  void ShowProgress();
  // Shows the note that the figures are being worked out in the chart's place, or the
  // chart (none when it has no counts).
  void ShowWorkingNote(bool working);
  void ShowFigures();

  ProgramState& state_;
  // The window's program folder as the latest work took it: held while the worker reads
  // it (declared before worker_, so it outlives the worker's thread).
  std::shared_ptr<ProgramFolder> folder_;
  CountedPhrase counted_;
  CountFigures figures_;
  std::optional<OtherWords> other_words_;
  bool working_ = false;
  bool stop_requested_ = false;
  FiguresWorker worker_;
  // Moves the bar while the worker runs.
  QTimer* progress_timer_ = nullptr;
  // The patch of the band's colour beside its legend, shown with it.
  QFrame* band_patch_ = nullptr;
  // The working note (Label6) or the chart with its titles and legend.
  QStackedWidget* chart_stack_ = nullptr;
};

}  // namespace quarvex
