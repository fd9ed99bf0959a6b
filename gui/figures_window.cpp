// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/figures_window.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "core/other_words_texts.h"
#include "core/other_words_verdict.h"
#include "core/skeptic_figures.h"
#include "core/verdict.h"
#include "core/word_list.h"
#include "gui/application_errors.h"
#include "gui/classic_ciphers_panel.h"
#include "gui/sweep_chart.h"
#include "gui/translate_form.h"

namespace quarvex {
namespace {

// How often the bar follows the worker.
constexpr int kProgressIntervalMs = 50;

// The designed texts of the labels that the language file replaces.
constexpr char kHeadingFormat[] = "\u201c%1\u201d: %2, %3";
constexpr char kWorkingNote[] = "Working out the figures\u2026";
constexpr char kBandLegend[] = "The middle half of the totals";

const QColor kBandColour(0xf0, 0xa0, 0x00, 0x4c);

// The size the window opens at, and the least height it can be made.
constexpr QSize kOpeningSize(680, 640);
constexpr int kMinimumHeight = 420;

QLabel* MakeSentence(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

// The phrase isolated from the text around it, so a right-to-left phrase keeps its
// place in a left-to-right sentence and the other way round.
QString Isolated(const std::string& text) {
  return QChar(0x2068) + QString::fromStdString(text) + QChar(0x2069);
}

}  // namespace

TForm3::TForm3(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("Form3");
  setWindowTitle("How surprising?");
  // Modal, so no count starts and no language changes while the figures are worked out.
  setWindowModality(Qt::ApplicationModal);

  Label5 = MakeSentence(this, "Label5");
  Label1 = MakeSentence(this, "Label1");
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label6 = MakeSentence(this, "Label6");
  Label6->setText(kWorkingNote);
  Label3 = new QLabel("counting variants", this);
  Label3->setObjectName("Label3");
  Chart1 = new SweepChart(this);
  Chart1->setObjectName("Chart1");
  Label4 = new QLabel("total", this);
  Label4->setObjectName("Label4");
  Label4->setAlignment(Qt::AlignHCenter);
  // The band's legend: a patch of its colour and what it stands for.
  auto* band_patch = new QFrame(this);
  band_patch->setFixedSize(24, 12);
  band_patch->setAutoFillBackground(true);
  QPalette patch_palette = band_patch->palette();
  patch_palette.setColor(QPalette::Window, kBandColour);
  band_patch->setPalette(patch_palette);
  band_patch->setFrameShape(QFrame::Box);
  Label7 = new QLabel(kBandLegend, this);
  Label7->setObjectName("Label7");
  Label2 = MakeSentence(this, "Label2");
  Label8 = MakeSentence(this, "Label8");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedHeight(8);
  Button1 = new QPushButton("Close", this);
  Button1->setObjectName("Button1");

  auto* legend = new QHBoxLayout;
  legend->addStretch();
  legend->addWidget(band_patch);
  legend->addWidget(Label7);
  // The chart with its axis titles and legend; while the figures are worked out, the note
  // that says so stands in its place, in the same room.
  auto* chart_page = new QWidget;
  auto* chart_layout = new QVBoxLayout(chart_page);
  chart_layout->setContentsMargins(0, 0, 0, 0);
  chart_layout->addWidget(Label3);
  chart_layout->addWidget(Chart1, 1);
  chart_layout->addWidget(Label4);
  chart_layout->addLayout(legend);
  Label6->setAlignment(Qt::AlignCenter);
  chart_stack_ = new QStackedWidget(this);
  chart_stack_->addWidget(Label6);
  chart_stack_->addWidget(chart_page);

  // Everything the figures say scrolls as one column, so a long text or a narrow window
  // never lays one part over another or cuts the last line off.
  auto* content = new QWidget;
  content->setObjectName("FiguresContent");
  auto* content_layout = new QVBoxLayout(content);
  content_layout->addWidget(Label5);
  content_layout->addWidget(Label1);
  content_layout->addWidget(chart_stack_, 1);
  content_layout->addWidget(Label2);
  content_layout->addWidget(Label8);
  Classic1 = new ClassicCiphersPanel(content);
  content_layout->addWidget(Classic1);
  content_layout->addStretch();
  auto* scroll = new QScrollArea(this);
  scroll->setObjectName("FiguresScroll");
  scroll->setFrameShape(QFrame::NoFrame);
  scroll->setWidgetResizable(true);
  scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  scroll->setWidget(content);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(scroll, 1);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttons);
  // Wide enough for the chart beside the scroll bar, high enough for the chart and a few
  // lines; it opens larger, within the screen.
  const int scroll_bar = scroll->verticalScrollBar()->sizeHint().width();
  const QMargins margins = layout->contentsMargins() + content_layout->contentsMargins();
  setMinimumSize(Chart1->minimumWidth() + scroll_bar + margins.left() + margins.right(),
                 kMinimumHeight);
  QSize opening = kOpeningSize;
  if (const QScreen* shown_on = screen()) {
    opening = opening.boundedTo(shown_on->availableGeometry().size());
  }
  resize(opening.expandedTo(minimumSize()));
  band_patch_ = band_patch;
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
  progress_timer_ = new QTimer(this);
  progress_timer_->setInterval(kProgressIntervalMs);
  connect(progress_timer_, &QTimer::timeout, this, [this] { ShowProgress(); });
}

TForm3::~TForm3() {
  // The worker's thread ends before the window's parts go.
  worker_.Stop();
}

void TForm3::ShowFiguresOf(const CountedPhrase& counted, const CountedNames& names) {
  if (working_) return;
  counted_ = counted;
  figures_ = {};
  other_words_.reset();
  ShowFigures();
  // The designed texts first, so a language file without a key leaves the designed text
  // rather than a former showing's.
  Label5->setText(kHeadingFormat);
  TranslateForm(this, state_.directory, state_.interface_language);
  Label5->setText(Label5->text().arg(Isolated(counted.phrase),
                                     QString::fromStdString(names.alphabet),
                                     QString::fromStdString(names.depth)));
  // The ciphers come from the worker, before the figures: reading a word list takes a while.
  Classic1->ShowLines({});
  stop_requested_ = false;
  working_ = true;
  ProgressBar1->setRange(0, 0);
  ProgressBar1->show();
  ShowWorkingNote(true);
  open();
  QTimer::singleShot(0, this, [this] { RunHandler(*state_.boxes, [this] { StartWork(); }); });
}

void TForm3::StartWork() {
  if (stop_requested_) {
    // Closed before the work began: nothing to stop.
    working_ = false;
    ProgressBar1->hide();
    ShowWorkingNote(false);
    return;
  }
  // Kept for the work's life: the worker reads it on its own thread.
  folder_ = state_.Folder();
  CountRequest request{folder_.get(), counted_.phrase, counted_.alphabet_index, &state_.messages,
                       nullptr};
  request.figures = {kFiguresRange, kFiguresPhrases, kDefaultBaselineSeed, kFiguresPhrases,
                     &folder_->Words()};
  // The other words come from the same lists, on the worker's thread too.
  request.other_words = &folder_->Words();
  const auto classic_lines = [this, counted = counted_, folder = folder_] {
    std::vector<std::string> lines =
        Classic1->LinesOf(*folder, counted.alphabet_index, counted.phrase, state_.messages);
    QMetaObject::invokeMethod(
        this, [this, lines = std::move(lines)] { Classic1->ShowLines(lines); },
        Qt::QueuedConnection);
  };
  worker_.Start(
      request, counted_.depth,
      [this] {
        QMetaObject::invokeMethod(
            this, [this] { RunHandler(*state_.boxes, [this] { WorkDone(); }); },
            Qt::QueuedConnection);
      },
      classic_lines);
  progress_timer_->start();
}

void TForm3::ShowWorkingNote(bool working) {
  chart_stack_->setCurrentWidget(working ? static_cast<QWidget*>(Label6) : chart_stack_->widget(1));
  // Without a chart to show, its axis titles would stand alone: the room goes.
  chart_stack_->setVisible(working || !Chart1->Counts().empty());
}

void TForm3::ShowProgress() {
  const int maximum = worker_.Maximum();
  if (maximum > 0 && ProgressBar1->maximum() != maximum) ProgressBar1->setRange(0, maximum);
  ProgressBar1->setValue(std::min(worker_.Progress(), maximum));
}

void TForm3::WorkDone() {
  struct Done {
    TForm3& window;
    ~Done() {
      window.working_ = false;
      window.progress_timer_->stop();
      window.ProgressBar1->hide();
      window.ShowWorkingNote(false);
    }
  } done_on_exit{*this};
  const CountReport report = worker_.Finish();
  if (report.figures.Complete()) {
    figures_ = report.figures;
    other_words_ = report.other_words;
  }
  ShowFigures();
}

void TForm3::ShowFigures() {
  // The verdict goes first; until the figures are worked out the window shows none.
  Label1->clear();
  Label2->clear();
  Label8->clear();
  Chart1->SetSweep(kFiguresRange, {}, std::nullopt);
  Label7->hide();
  band_patch_->hide();
  if (!figures_.Complete()) return;
  if (figures_.verdict) {
    Label1->setText(QString::fromStdString(
        other_words_ ? VerdictWithOtherWords(state_.messages, figures_.verdict->text, *other_words_)
                     : figures_.verdict->text));
  }
  // A phrase without a letter of its alphabet has its verdict alone.
  if (figures_.no_letters) return;
  if (figures_.range) {
    Chart1->SetSweep(*figures_.range, figures_.sweep,
                     SummarizeSweep(*figures_.range, figures_.sweep).rank,
                     state_.messages.mDigitGroupSeparator);
    Label7->show();
    band_patch_->show();
  }
  QStringList comparisons;
  if (figures_.baseline) {
    comparisons << QString::fromStdString(BaselineSentence(state_.messages, *figures_.baseline));
  }
  if (figures_.words) {
    comparisons << QString::fromStdString(WordsText(state_.messages, *figures_.words));
  }
  Label2->setText(comparisons.join('\n'));
  if (other_words_) {
    QStringList lines;
    for (const std::string& line :
         OtherWordsLines(state_.messages, *other_words_, counted_.phrase)) {
      lines << QString::fromStdString(line);
    }
    Label8->setText(lines.join('\n'));
  }
}

void TForm3::done(int result) {
  // Closed while the figures are worked out: they stop at their next step.
  if (working_) {
    stop_requested_ = true;
    worker_.Stop();
  }
  QDialog::done(result);
}

}  // namespace quarvex
