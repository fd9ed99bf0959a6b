// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/window_search_host.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QProgressBar>
#include <QTimer>
#include <atomic>
#include <exception>
#include <thread>

#include "gui/main_window.h"

namespace quarvex {
namespace {

// How often the bars follow side work.
constexpr int kAsideIntervalMs = 50;

// The host of side work on its own thread: it keeps the bars' positions for the window's
// thread to show and hears the window's stop button, whose flag is safe from any thread.
class AsideHost final : public SearchHost {
 public:
  explicit AsideHost(const TForm1& form) : form_(form) {}

  SearchDepth CheckedDepth() override { return SearchDepth::kNormal; }
  void SetProgress2Range(int maximum) override {
    progress2.store(0);
    maximum2.store(maximum);
  }
  bool ProgressStep(int progress1_now, int progress2_now) override {
    progress1.store(progress1_now);
    progress2.store(progress2_now);
    if (form_.AsideStepHook()) form_.AsideStepHook()(++steps_);
    return form_.StopRequested();
  }
  // With the test's hook the steps go one by one, so it sees each.
  int ProgressSteps(int progress1_now, int progress2_now, int count) override {
    if (count <= 0 || form_.AsideStepHook()) return kStepsOneByOne;
    progress1.store((progress1_now + count - 1) % (kProgress1Max + 1));
    progress2.store(progress2_now + count - 1);
    return form_.StopRequested() ? 0 : count;
  }

  std::atomic<int> progress1{0};
  std::atomic<int> progress2{0};
  // A new range for the second bar, or -1 when it has been shown.
  std::atomic<int> maximum2{-1};

 private:
  const TForm1& form_;
  int steps_ = 0;
};

}  // namespace

SearchDepth WindowSearchHost::CheckedDepth() { return form_.CheckedDepth(); }

void WindowSearchHost::SetProgress2Range(int maximum) {
  form_.ProgressBar2->setRange(0, maximum);
  form_.ProgressBar2->setValue(0);
}

bool WindowSearchHost::ProgressStep(int progress1, int progress2) {
  form_.ProgressBar1->setValue(progress1);
  form_.ProgressBar2->setValue(progress2);
  QCoreApplication::processEvents();
  return form_.StopRequested();
}

void WindowSearchHost::RunAside(AsideWork& work) {
  AsideHost aside(form_);
  std::exception_ptr error;
  QEventLoop loop;
  const auto show = [&] {
    if (const int maximum = aside.maximum2.exchange(-1); maximum >= 0) {
      SetProgress2Range(maximum);
    }
    form_.ProgressBar1->setValue(aside.progress1.load());
    form_.ProgressBar2->setValue(aside.progress2.load());
  };
  QTimer timer;
  timer.setInterval(kAsideIntervalMs);
  QObject::connect(&timer, &QTimer::timeout, &loop, show);
  std::thread thread([&] {
    try {
      work.Run(aside);
    } catch (...) {
      error = std::current_exception();
    }
    // Quits the loop from its own thread, once it runs: a quit before exec would be lost.
    QMetaObject::invokeMethod(
        &loop, [&loop] { loop.quit(); }, Qt::QueuedConnection);
  });
  timer.start();
  loop.exec();
  timer.stop();
  thread.join();
  show();
  if (error) std::rethrow_exception(error);
}

}  // namespace quarvex
