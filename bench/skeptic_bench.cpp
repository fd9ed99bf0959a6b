// The skeptic's numbers against one fast count (the counting run of a count, no page): the sweep of
// the totals 1..1000 at the Paranoic depth on a 255-character phrase (row `ratio`: its median over
// the fast count's), a baseline of 100 random 40-character phrases at Paranoic, and a batch of
// 1,000 lines at Normal, both on every core (row `cores`).

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "app/core/baseline.h"
#include "app/core/batch_count.h"
#include "bench/bench_support.h"
#include "engine/total_sweep.h"

namespace quarvex {
namespace {

// The baseline and the batch should each take at most a second.
constexpr double kGoalSeconds = 1.0;

double fast_count_seconds = 0;

template <typename Body>
double SecondsPerIteration(benchmark::State& state, Body body) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return seconds / static_cast<double>(state.iterations());
}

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
  const double seconds = SecondsPerIteration(state, [&] {
    figures = RunBaseline(session.tables, phrase, SearchDepth::kParanoic, 0, 100, 1, 0, nullptr);
  });
  state.counters["median"] = static_cast<double>(figures.median);
  state.counters["cores"] = std::thread::hardware_concurrency();
  state.counters["of_goal"] = seconds / kGoalSeconds;
}

void Batch(benchmark::State& state) {
  // 1,000 lines of 5 to 44 characters cut from the English text.
  const ShortString text = EnglishPhrase255();
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < 1000; ++i) {
    lines.push_back(text.substr((i * 37) % 200, 5 + i % 40));
  }
  // The list's alphabet file, as the program folder holds it.
  const std::string directory = BenchDirectory() + "/";
  std::ofstream(directory + "1.abc")
      << "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\nsmall_abc=abcdefghijklmnopqrstuvwxyz\n";
  MessageTable messages;
  BatchOptions options;
  options.directory = directory;
  options.alphabet_index = 0;
  options.depth = SearchDepth::kNormal;
  options.messages = &messages;
  std::int64_t matches = 0;
  const double seconds = SecondsPerIteration(state, [&] {
    matches = 0;
    CountBatch(lines, options, [&](const BatchRow& row) { matches += row.matches; });
  });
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
  benchmark::RegisterBenchmark("skeptic/batch_1000/normal", Batch)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1)
      ->Repetitions(3)
      ->ReportAggregatesOnly(true)
      ->UseRealTime();
}

}  // namespace quarvex
