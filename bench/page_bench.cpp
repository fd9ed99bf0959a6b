// SPDX-License-Identifier: GPL-3.0-or-later
// The count that writes a page of about 20,000 matches (kLargePagePhrase, English
// alphabet, Paranoic depth, ~79 MB) as a user runs it, in a fresh quarvex-cli process,
// against `cp` of the same page; and the peak memory of that process against the page's
// size. Both are whole processes, started without a shell and timed from start to exit.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench_support.h"

extern char** environ;

namespace quarvex {
namespace {

// The folder of the running benchmark, where quarvex-cli and the shipped files lie.
std::string BinDirectory() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().string() + "/";
}

// How one process ended: its wall time, its peak resident memory and its exit status.
struct ProcessRun {
  double seconds = 0;
  std::int64_t peak_bytes = 0;
  int exit_status = -1;
};

ProcessRun RunProcess(std::vector<std::string> args, bool search_path) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  ProcessRun run;
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = search_path
                          ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ)
                          : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return run;
  int status = 0;
  struct rusage usage {};
  if (wait4(pid, &status, 0, &usage) != pid) return run;
  run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  run.peak_bytes = static_cast<std::int64_t>(usage.ru_maxrss) * 1024;  // in kB on Linux
  run.exit_status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::string PagePath() { return BenchDirectory() + "/result.html"; }

ProcessRun CountLargePage() {
  return RunProcess({BinDirectory() + "quarvex-cli", "--dir", BinDirectory(), "--output",
                     PagePath(), "--depth", "paranoic", "--alphabet", "1", kLargePagePhrase},
                    false);
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

std::vector<double> copy_seconds;

void SetPageCounters(benchmark::State& state, double seconds) {
  const auto page_bytes = static_cast<double>(std::filesystem::file_size(PagePath()));
  state.counters["page_MB"] = page_bytes / 1e6;
  if (const double copy = Median(copy_seconds); copy > 0) state.counters["x_cp"] = seconds / copy;
}

void CopyPageBenchmark(benchmark::State& state) {
  if (!std::filesystem::exists(PagePath()) && CountLargePage().exit_status != 0) {
    state.SkipWithError("quarvex-cli could not write the page");
    return;
  }
  std::vector<double> runs;
  for (auto _ : state) {
    const ProcessRun run = RunProcess({"cp", PagePath(), BenchDirectory() + "/copy.html"}, true);
    if (run.exit_status != 0) {
      state.SkipWithError("cp failed");
      return;
    }
    state.SetIterationTime(run.seconds);
    runs.push_back(run.seconds);
  }
  copy_seconds.push_back(Median(runs));
  SetPageCounters(state, Median(runs));
}

void CountPageBenchmark(benchmark::State& state) {
  std::vector<double> runs;
  std::int64_t peak = 0;
  for (auto _ : state) {
    const ProcessRun run = CountLargePage();
    if (run.exit_status != 0) {
      state.SkipWithError("quarvex-cli did not find the matches or write the page");
      return;
    }
    state.SetIterationTime(run.seconds);
    runs.push_back(run.seconds);
    peak = std::max(peak, run.peak_bytes);
  }
  SetPageCounters(state, Median(runs));
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["x_page"] =
      static_cast<double>(peak) / static_cast<double>(std::filesystem::file_size(PagePath()));
}

}  // namespace

void RegisterPageBenchmarks() {
  benchmark::RegisterBenchmark("page/cp_of_the_page", CopyPageBenchmark)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(5)
      ->Repetitions(3)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("page/quarvex_cli_count", CountPageBenchmark)
      ->Unit(benchmark::kMillisecond)
      ->UseManualTime()
      ->Iterations(5)
      ->Repetitions(3)
      ->ReportAggregatesOnly(true);
}

}  // namespace quarvex
