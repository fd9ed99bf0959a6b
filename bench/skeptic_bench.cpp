// SPDX-License-Identifier: GPL-3.0-or-later
// The skeptic's numbers against one fast count (the counting run of a count, no page): the sweep of
// the totals 1..1000 at the Paranoic depth on a 255-character phrase (row `ratio`: its median over
// the fast count's), a baseline of 100 random 40-character phrases at Paranoic, and a batch of
// 1,000 lines at Normal (also Latin and Cyrillic lines with the alphabet chosen for each), both on
// every core (row `cores`).

#include <benchmark/benchmark.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_support.h"
#include "core/baseline.h"
#include "core/batch_count.h"
#include "core/count_run.h"
#include "core/silent_host.h"
#include "engine/total_sweep.h"
#include "seconds_per_iteration.h"

namespace quarvex {
namespace {

// The baseline and the batch should each take at most a second.
constexpr double kGoalSeconds = 1.0;

double fast_count_seconds = 0;

void FastCount(benchmark::State& state) {
  const ShortString phrase = EnglishPhrase255();
  SearchSession session;
  fast_count_seconds = SecondsPerIteration(state, [&] {
    PrepareEnglishCount(session);
    QuietHost host(SearchDepth::kParanoic);
    benchmark::DoNotOptimize(SearchVariants(session, host, phrase, SearchEngine::kFast));
  });
  state.counters["matches"] = static_cast<double>(session.MatchCount);
}

void Sweep(benchmark::State& state) {
  const ShortString phrase = EnglishPhrase255();
  SearchSession session;
  const double seconds = SecondsPerIteration(state, [&] {
    PrepareEnglishCount(session);
    QuietHost host(SearchDepth::kParanoic);
    benchmark::DoNotOptimize(SweepTotals(session, host, phrase, {1, 1000}));
  });
  state.counters["matches"] = static_cast<double>(session.MatchCount);
  if (fast_count_seconds > 0) state.counters["ratio"] = seconds / fast_count_seconds;
}

void Baseline(benchmark::State& state) {
  SearchSession session;
  PrepareEnglishCount(session);
  const ShortString phrase = EnglishPhrase255().substr(0, 40);
  BaselineFigures figures;
  // On every core.
  SilentHost host(SearchDepth::kParanoic, {}, 0);
  const double seconds = SecondsPerIteration(
      state, [&] { figures = RunBaseline(session.tables, phrase, 0, 100, 1, host); });
  state.counters["median"] = static_cast<double>(figures.median);
  state.counters["cores"] = std::thread::hardware_concurrency();
  state.counters["of_goal"] = seconds / kGoalSeconds;
}

// `count` characters of UTF-8 `text` from character `from` on.
std::string Utf8Cut(const std::string& text, std::size_t from, std::size_t count) {
  const auto offset = [&](std::size_t characters) {
    std::size_t i = 0;
    for (; i < text.size(); ++i) {
      const bool first_byte = (static_cast<unsigned char>(text[i]) & 0xC0) != 0x80;
      if (first_byte && characters-- == 0) break;
    }
    return i;
  };
  const std::size_t begin = offset(from);
  return text.substr(begin, offset(from + count) - begin);
}

// 1,000 lines of 5 to 44 characters cut from the English text; with `mixed`, every third
// line is cut from a Russian one instead.
std::vector<std::string> BatchLines(bool mixed) {
  const ShortString text = EnglishPhrase255();
  const std::string russian =
      "Было лучшее из всех времён, было худшее из всех времён, был век мудрости, был век "
      "глупости";
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < 1000; ++i) {
    if (mixed && i % 3 == 0) {
      lines.push_back(Utf8Cut(russian, i * 7 % 50, 5 + i % 30));
    } else {
      lines.push_back(text.substr((i * 37) % 200, 5 + i % 40));
    }
  }
  return lines;
}

// The list's alphabet files, as the program folder holds them: English, and with `mixed`
// Russian as well.
std::string BatchDirectory(bool mixed) {
  const std::string directory = BenchDirectory() + (mixed ? "/mixed/" : "/");
  std::filesystem::create_directories(directory);
  std::ofstream(directory + "1.abc")
      << "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\nsmall_abc=abcdefghijklmnopqrstuvwxyz\n";
  if (mixed) {
    std::ofstream(directory + "2.abc") << "[General]\nbig_abc=АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ\n"
                                          "small_abc=абвгдеёжзийклмнопрстуфхцчшщъыьэюя\n";
  }
  return directory;
}

// A list of 1,000 lines at Normal with its one English alphabet, or (`mixed`) Latin and
// Cyrillic lines with the alphabet chosen for each line. Row `cpu_s`: the CPU seconds of
// every thread.
void Batch(benchmark::State& state, bool mixed) {
  const std::vector<std::string> lines = BatchLines(mixed);
  MessageTable messages;
  BatchOptions options;
  ProgramFolder folder(BatchDirectory(mixed));
  options.folder = &folder;
  options.alphabet_index = mixed ? kChooseAlphabet : 0;
  options.depth = SearchDepth::kNormal;
  options.messages = &messages;
  std::int64_t matches = 0;
  SilentHost host(SearchDepth::kNormal, {}, 0);  // on every core
  const std::clock_t cpu_start = std::clock();
  const double seconds = SecondsPerIteration(state, [&] {
    matches = 0;
    CountBatch(lines, options, host, [&](const BatchRow& row, bool) { matches += row.matches; });
  });
  const double iterations = static_cast<double>(state.iterations());
  state.counters["cpu_s"] =
      static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC / iterations;
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["cores"] = std::thread::hardware_concurrency();
  state.counters["of_goal"] = seconds / kGoalSeconds;
}

}  // namespace

void RegisterSkepticBenchmarks() {
  benchmark::RegisterBenchmark("skeptic/fast_count/paranoic", FastCount)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("skeptic/sweep_1_1000/paranoic", Sweep)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("skeptic/baseline_100x40/paranoic", Baseline)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(3)
      ->ReportAggregatesOnly(true)
      ->UseRealTime();
  for (const bool mixed : {false, true}) {
    benchmark::RegisterBenchmark(
        mixed ? "skeptic/batch_1000_mixed_auto/normal" : "skeptic/batch_1000/normal",
        [mixed](benchmark::State& state) { Batch(state, mixed); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
  }
}

}  // namespace quarvex
