#include "gui/figures_window.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "core/skeptic_figures.h"
#include "core/verdict.h"
#include "core/word_list.h"
#include "gui/application_errors.h"
#include "gui/classic_ciphers_panel.h"
#include "gui/sweep_chart.h"
#include "gui/translate_form.h"

namespace quarvex {
namespace {

// The figures' host: the depth of the count they belong to, the window's bar, and the
// window's stop; the event loop runs at every step, so the window can be closed.
class FiguresHost final : public CountHost {
 public:
  FiguresHost(SearchDepth depth, QProgressBar& bar, const bool& stop)
      : depth_(depth), bar_(bar), stop_(stop) {}

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int maximum) override {
    bar_.setRange(0, maximum);
    bar_.setValue(0);
  }
  bool ProgressStep(int /*progress1*/, int progress2) override {
    bar_.setValue(progress2);
    QCoreApplication::processEvents();
    return stop_;
  }

 private:
  SearchDepth depth_;
  QProgressBar& bar_;
  const bool& stop_;
};

QLabel* MakeSentence(QWidget* parent, const char* name) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  return label;
}

}  // namespace

TForm3::TForm3(ProgramState& state, QWidget* parent) : QDialog(parent), state_(state) {
  setObjectName("Form3");
  setWindowTitle("How surprising?");
  // Modal, so no count starts and no language changes while the figures are worked out.
  setWindowModality(Qt::ApplicationModal);

  Label1 = MakeSentence(this, "Label1");
  QFont bold = Label1->font();
  bold.setBold(true);
  Label1->setFont(bold);
  Label3 = new QLabel("numberings", this);
  Label3->setObjectName("Label3");
  Chart1 = new SweepChart(this);
  Chart1->setObjectName("Chart1");
  Label4 = new QLabel("total", this);
  Label4->setObjectName("Label4");
  Label4->setAlignment(Qt::AlignHCenter);
  Label2 = MakeSentence(this, "Label2");
  ProgressBar1 = new QProgressBar(this);
  ProgressBar1->setObjectName("ProgressBar1");
  ProgressBar1->setTextVisible(false);
  ProgressBar1->setFixedHeight(8);
  Button1 = new QPushButton("Close", this);
  Button1->setObjectName("Button1");

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(Button1);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Label1);
  layout->addWidget(Label3);
  layout->addWidget(Chart1, 1);
  layout->addWidget(Label4);
  layout->addWidget(Label2);
  Classic1 = new ClassicCiphersPanel(this);
  layout->addWidget(Classic1);
  layout->addWidget(ProgressBar1);
  layout->addLayout(buttons);
  resize(640, 460);
  connect(Button1, &QPushButton::clicked, this, &QDialog::accept);
}

TForm3::~TForm3() = default;

void TForm3::ShowFiguresOf(const CountedPhrase& counted) {
  if (working_) return;
  counted_ = counted;
  figures_ = {};
  ShowFigures();
  TranslateForm(this, state_.directory, state_.interface_language);
  Classic1->ShowPhrase(state_.directory, counted.alphabet_index, counted.phrase, state_.messages);
  stop_requested_ = false;
  working_ = true;
  ProgressBar1->show();
  open();
  QTimer::singleShot(0, this, [this] { RunHandler(*state_.boxes, [this] { WorkOut(); }); });
}

void TForm3::WorkOut() {
  struct Done {
    bool& working;
    ~Done() { working = false; }
  } done_on_exit{working_};
  FiguresHost host(counted_.depth, *ProgressBar1, stop_requested_);
  CountRequest request{state_.directory, counted_.phrase, counted_.alphabet_index, &state_.messages,
                       nullptr};
  if (!word_lists_) word_lists_ = std::make_unique<WordLists>(state_.directory);
  request.figures = {kFiguresRange, kFiguresPhrases, kDefaultBaselineSeed, kFiguresPhrases,
                     word_lists_.get()};
  const CountReport report = RunCount(request, host);
  ProgressBar1->hide();
  if (report.figures.Complete()) figures_ = report.figures;
  ShowFigures();
}

void TForm3::ShowFigures() {
  // The verdict goes first; until the figures are worked out the window shows none.
  Label1->clear();
  Label2->clear();
  Chart1->SetSweep(kFiguresRange, {}, std::nullopt);
  if (!figures_.Complete()) return;
  if (figures_.verdict) Label1->setText(QString::fromStdString(figures_.verdict->text));
  // A phrase without a letter of its alphabet has its verdict alone.
  if (figures_.no_letters) return;
  if (figures_.range) {
    Chart1->SetSweep(*figures_.range, figures_.sweep,
                     SummarizeSweep(*figures_.range, figures_.sweep).rank);
  }
  QStringList comparisons;
  if (figures_.baseline) {
    comparisons << QString::fromStdString(BaselineSentence(state_.messages, *figures_.baseline));
  }
  if (figures_.words) {
    comparisons << QString::fromStdString(WordsText(state_.messages, *figures_.words));
  }
  Label2->setText(comparisons.join('\n'));
}

void TForm3::done(int result) {
  // Closed while the figures are worked out: they stop at their next step.
  if (working_) stop_requested_ = true;
  QDialog::done(result);
}

}  // namespace quarvex
