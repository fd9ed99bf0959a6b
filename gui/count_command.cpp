// SPDX-License-Identifier: GPL-3.0-or-later
// The count command of the main window: the start and stop buttons.
#include <QComboBox>
#include <QProgressBar>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <optional>

#include "core/count_run.h"
#include "gui/application_errors.h"
#include "gui/main_window.h"
#include "gui/message_boxes.h"
#include "gui/url_opener.h"
#include "gui/window_search_host.h"
#include "language/message_table.h"
#include "platform/writable_folders.h"
#include "report/page_file.h"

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

}  // namespace

void TForm1::SpeedButton1Click() {
  stop_requested_ = false;
  const QString text = Edit1->currentText();
  std::optional<IdleOnExit> idle_on_exit;
  WindowSearchHost host(*this, [&] {
    SpeedButton1->hide();
    SpeedButton2->show();
    counting_ = true;
    Surprise1->setEnabled(false);
    idle_on_exit.emplace([this] { ReturnToIdle(); });
    AddToHistory(text);
    SpeedButton1->setEnabled(false);
    ProgressBar1->setValue(0);
  });
  // The page is shown and opened under the name it is written with.
  // A per-user page folder may not exist yet; if it cannot be made, the page's own write
  // fails and says so.
  MakeFolders(state_.page_directory);
  PageFile page(state_.page_directory + kResultPageName);
  // Held to the count's end: a language change meanwhile renews the window's folder.
  const std::shared_ptr<ProgramFolder> folder = state_.Folder();
  CountRequest request{folder.get(), text.toStdString(), ComboBox1->currentIndex(),
                       &state_.messages, &page};
  request.language = state_.interface_language;
  if (OtherWords1->isChecked()) {
    request.other_words = &folder->Words();
    request.other_words_on_page = true;
  }
  last_count_ = RunCount(request, host);
  // The figures window is for a count that ran to its end; the depth is the one marked
  // when it ended, which its last pass used.
  if (last_count_.stage == CountStage::kCounted) {
    last_counted_.reset();
    if (last_count_.outcome != CountOutcome::kStopped) {
      last_counted_ = CountedPhrase{text.toStdString(), last_count_.alphabet_index, CheckedDepth()};
    }
  }

  for (const CountBox& box : last_count_.boxes) {
    // A page that broke while being written ends the count in the general error box.
    if (box.kind == CountBoxKind::kWriteFailed) throw ApplicationError(box.box.text);
    ShowMessageBox(*state_.boxes, box.box);
  }
  if (last_count_.outcome != CountOutcome::kFound || !last_count_.page_written) return;
  // A browser may take minutes over a big page: the user decides whether it opens now.
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(last_count_.page_path, error);
  if (!error && bytes > static_cast<std::uintmax_t>(state_.big_page_bytes)) {
    const MessageBoxText question =
        BigPageQuestion(state_.messages, static_cast<std::int64_t>(bytes));
    if (!state_.boxes->Ask(question.text, question.caption, question.icon)) return;
  }
  if (!OpenLocalFile(*state_.opener, last_count_.page_path)) {
    ShowMessageBox(*state_.boxes, PageNotOpenedBox(state_.messages, last_count_.page_path));
  }
}

void TForm1::SpeedButton2Click() { stop_requested_ = true; }

void TForm1::AddToHistory(const QString& text) {
  // Exact comparison: letter case and every blank count.
  for (int i = 0; i < Edit1->count(); ++i) {
    if (Edit1->itemText(i) == text) return;
  }
  Edit1->addItem(text);
}

void TForm1::ReturnToIdle() {
  counting_ = false;
  Surprise1->setEnabled(last_counted_.has_value());
  SpeedButton1->setEnabled(true);
  ProgressBar1->setValue(0);
  ProgressBar2->setValue(0);
  SpeedButton2->hide();
  SpeedButton1->show();
}

}  // namespace quarvex
