// The count command of the main window: the start and stop buttons.
#include <QComboBox>
#include <QProgressBar>
#include <QToolButton>
#include <functional>

#include "app/core/alphabet_files.h"
#include "app/core/count_texts.h"
#include "app/gui/application_errors.h"
#include "app/gui/main_window.h"
#include "app/gui/message_boxes.h"
#include "app/gui/url_opener.h"
#include "app/gui/window_search_host.h"
#include "engine/variant_search.h"
#include "language/message_table.h"
#include "platform/clock.h"
#include "platform/program_directory.h"
#include "report/report_document.h"

namespace quarvex {
namespace {

// Returns the window to idle however the count ends, also when an error leaves it.
class IdleOnExit {
 public:
  explicit IdleOnExit(std::function<void()> to_idle) : to_idle_(std::move(to_idle)) {}
  ~IdleOnExit() { to_idle_(); }
  IdleOnExit(const IdleOnExit&) = delete;
  IdleOnExit& operator=(const IdleOnExit&) = delete;

 private:
  std::function<void()> to_idle_;
};

std::string PageWriteErrorText(const Status& status) {
  return "Unable to write the result page \"" + status.path() + "\": " + status.reason();
}

}  // namespace

void TForm1::SpeedButton1Click() {
  session_.StopRequested = false;
  const QString text = Edit1->currentText();
  ShortString phrase;
  if (const PhraseCheck check = CheckPhrase(text.toStdString(), &phrase);
      check != PhraseCheck::kOk) {
    ShowMessageBox(PhraseCheckBox(Messages(), check));
    return;
  }

  SpeedButton1->hide();
  SpeedButton2->show();
  counting_ = true;
  IdleOnExit idle_on_exit([this] { ReturnToIdle(); });
  AddToHistory(text);
  SpeedButton1->setEnabled(false);
  ProgressBar1->setValue(0);

  const std::string directory = ProgramDirectory();
  LoadAlphabet(session_.tables, directory, ComboBox1->currentIndex());
  if (session_.tables.UpperAlphabet.empty() && session_.tables.LowerAlphabet.empty()) {
    ShowMessageBox(AlphabetErrorBox(Messages()));
    return;
  }

  session_.messages = &Messages();
  // The page is shown and opened under the name it is written with.
  session_.PagePath = directory + kResultPageName;
  WindowSearchHost host(*this);
  const std::int64_t start = MillisecondClock();
  const int result = SearchVariants(session_, host, phrase);
  const std::int64_t milliseconds = MillisecondClock() - start;

  // A page that could not be created was reported by the search itself; one that broke
  // while being written is reported here, and then there is no page to point to.
  if (session_.PageStatus.code() == Status::Code::kWriteFailed) {
    throw ApplicationError(PageWriteErrorText(session_.PageStatus));
  }
  const CountOutcome outcome = result == kFoundResult   ? CountOutcome::kFound
                               : session_.StopRequested ? CountOutcome::kStopped
                                                        : CountOutcome::kNotFound;
  ShowMessageBox(
      OutcomeBox(Messages(), outcome, session_.MatchCount, milliseconds, session_.PagePath));
  // A page that could not be created is not there to open, or is the page of an
  // earlier count.
  if (outcome == CountOutcome::kFound && session_.PageStatus.ok()) {
    OpenLocalFile(session_.PagePath);
  }
}

void TForm1::SpeedButton2Click() { session_.StopRequested = true; }

void TForm1::AddToHistory(const QString& text) {
  // Exact comparison: letter case and every blank count.
  for (int i = 0; i < Edit1->count(); ++i) {
    if (Edit1->itemText(i) == text) return;
  }
  Edit1->addItem(text);
}

void TForm1::ReturnToIdle() {
  counting_ = false;
  SpeedButton1->setEnabled(true);
  ProgressBar1->setValue(0);
  ProgressBar2->setValue(0);
  SpeedButton2->hide();
  SpeedButton1->show();
}

}  // namespace quarvex
