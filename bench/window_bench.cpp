// SPDX-License-Identifier: GPL-3.0-or-later
// "How surprising?" in the window against the command line that prints the same figures
// and the same classic ciphers (--sweep 1..999 --baseline 100 --words --classic), for the
// same phrase, alphabet and depth, side
// by side: row `window` and row `cli` of each phrase, and in the window's row the
// counter `of_cli`, its time over the command line's. The window is the real one, on
// Qt's offscreen platform; the command line runs in-process.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEventLoop>
#include <chrono>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "gui/figures_window.h"
#include "gui/message_boxes.h"
#include "gui/program_state.h"
#include "gui/url_opener.h"
#include "language/message_table.h"
#include "seconds_per_iteration.h"

namespace quarvex {
namespace {

// The shipped files, read where they lie in the source tree.
const std::string kDataDirectory = QUARVEX_SOURCE_DATA_DIR "/";

struct Phrase {
  const char* label;
  const char* text;
  int alphabet;  // the alphabet file's number
  const char* alphabet_name;
};

const Phrase kPhrases[] = {
    {"hebrew", "נרון קסר", 5, "Hebrew"},
    {"latin", "Ronald Wilson Reagan", 1, "English"},
};

class NoBoxes final : public MessageBoxes {
 public:
  void Show(const std::string&, const std::string&, MessageIcon) override {}
  bool Ask(const std::string&, const std::string&, MessageIcon) override { return true; }
};

class NoOpener final : public UrlOpener {
 public:
  bool Open(const QUrl&) override { return true; }
};

// The command line's seconds per phrase, for the window's row that follows.
std::map<std::string, double> cli_seconds;

void Cli(benchmark::State& state, const Phrase& phrase) {
  const std::vector<std::string> args = {"--dir",   kDataDirectory, "--language",
                                         "ENGLISH", "--alphabet",   std::to_string(phrase.alphabet),
                                         "--depth", "normal",       "--sweep",
                                         "1..999",  "--baseline",   "100",
                                         "--words", "--classic",    phrase.text};
  CliHooks hooks;
  hooks.show_progress = 0;
  int status = 0;
  cli_seconds[phrase.label] = SecondsPerIteration(state, [&] {
    std::ostringstream out;
    std::ostringstream err;
    status = RunCli(args, out, err, hooks);
  });
  state.counters["exit"] = status;
}

void Window(benchmark::State& state, const Phrase& phrase) {
  NoBoxes boxes;
  NoOpener opener;
  ProgramState program{kDataDirectory, kDataDirectory, kDataDirectory, "ENGLISH", {},
                       &boxes,         &opener};
  LoadMessages(program.messages, program.directory, program.interface_language);
  TForm3 window(program);
  const CountedPhrase counted{phrase.text, phrase.alphabet - 1, SearchDepth::kNormal};
  const double seconds = SecondsPerIteration(state, [&] {
    window.ShowFiguresOf(counted, {phrase.alphabet_name, "Normal search"});
    while (window.Working()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    window.accept();
  });
  state.counters["complete"] = window.Figures().Complete() ? 1 : 0;
  const double cli = cli_seconds[phrase.label];
  if (cli > 0) state.counters["of_cli"] = seconds / cli;
}

}  // namespace
}  // namespace quarvex

int main(int argc, char** argv) {
  // No display needed: the window is drawn offscreen unless a platform is named.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  for (const quarvex::Phrase& phrase : quarvex::kPhrases) {
    for (const bool window : {false, true}) {
      benchmark::RegisterBenchmark(
          (std::string("figures/") + phrase.label + (window ? "/window" : "/cli")).c_str(),
          [&phrase, window](benchmark::State& state) {
            window ? quarvex::Window(state, phrase) : quarvex::Cli(state, phrase);
          })
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime()
          ->MinTime(1.0);
    }
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
