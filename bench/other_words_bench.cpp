// SPDX-License-Identifier: GPL-3.0-or-later
// The other words under a phrase's own counting variants, against what a count with its
// figures costs today. Row `other_words/one_word/normal`: every counting variant of WORD at
// Normal against the shipped English list (finding the variants and counting the words);
// row `other_words/figures/normal` times the same count with --sweep 1..999 --baseline 100
// --words, and its `ratio` is the other words' time over it (the goal: at most 1; `cpu_ratio`
// the same of the CPU time, which other work on a shared machine sways less). Row
// `other_words/four_words/normal`: a phrase of four words at Normal, `of_goal` its seconds
// over the goal of one second. Rows `other_words/hebrew_count/paranoic` and
// `other_words/hebrew_with_other_words/paranoic`: the whole count of "נרון קסר" at Paranoic
// without a page, without and with the other words from the shipped Hebrew list, side by
// side; the second's `ratio` is its time over the first's.

#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "bench_support.h"
#include "core/count_run.h"
#include "core/other_words.h"
#include "core/silent_host.h"
#include "core/word_list.h"
#include "platform/program_directory.h"
#include "seconds_per_iteration.h"

namespace quarvex {
namespace {

constexpr double kFourWordsGoalSeconds = 1.0;

// The program's own folder: its 1.abc (English) names the shipped english.txt.
ProgramFolder& Shipped() {
  static ProgramFolder folder(ProgramDirectory());
  return folder;
}
WordLists& ShippedLists() { return Shipped().Words(); }

double one_word_seconds = 0;
double one_word_cpu_seconds = 0;

// The CPU seconds of one iteration, which other work on the shared machine lowers less than
// the wall clock's.
double CpuSecondsSince(std::clock_t start, const benchmark::State& state) {
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC /
         static_cast<double>(state.iterations());
}

void OtherWordsOf(benchmark::State& state, const char* phrase, bool one_word) {
  SearchSession session;
  PrepareEnglishCount(session);
  const WordLists::Found found = ShippedLists().For(0, session.tables);
  if (found.list == nullptr) {
    state.SkipWithError("the shipped English list is missing beside the benchmark");
    return;
  }
  OtherWords other;
  const std::clock_t cpu_start = std::clock();
  const double seconds = SecondsPerIteration(state, [&] {
    other = CountOtherWords(
        session.tables, *found.list, found.name, ShortString(phrase),
        FindPhraseMatches(session.tables, ShortString(phrase), SearchDepth::kNormal),
        CountCodePage());
  });
  state.counters["variants"] = static_cast<double>(other.variants.size());
  state.counters["candidates"] = static_cast<double>(other.candidates);
  state.counters["exact"] = other.exact ? 1 : 0;
  if (other.best >= 0) {
    state.counters["best"] =
        static_cast<double>(other.variants[static_cast<std::size_t>(other.best)].count);
  }
  if (one_word) {
    state.counters["reaching"] = static_cast<double>(other.reaching);
    one_word_seconds = seconds;
    one_word_cpu_seconds = CpuSecondsSince(cpu_start, state);
  } else {
    state.counters["of_goal"] = seconds / kFourWordsGoalSeconds;
  }
}

// WORD counted as quarvex-cli --sweep 1..999 --baseline 100 --words counts it.
void FiguresCount(benchmark::State& state) {
  static const MessageTable messages;
  FiguresRequest figures;
  figures.sweep = TotalRange{1, 999};
  figures.baseline = 100;
  figures.words = 100;
  figures.word_lists = &ShippedLists();
  const std::clock_t cpu_start = std::clock();
  const double seconds = SecondsPerIteration(state, [&] {
    SilentHost host(SearchDepth::kNormal);
    RunCount({&Shipped(), "WORD", 0, &messages, nullptr, SearchEngine::kFast, figures}, host);
  });
  const double cpu_seconds = CpuSecondsSince(cpu_start, state);
  if (one_word_seconds > 0) {
    state.counters["ratio"] = one_word_seconds / seconds;
    state.counters["cpu_ratio"] = one_word_cpu_seconds / cpu_seconds;
  }
}

double hebrew_count_seconds = 0;

// The count of the Hebrew phrase the other words cost most with among the short ones.
void HebrewCount(benchmark::State& state, bool other_words) {
  static const MessageTable messages;
  CountReport report;
  const double seconds = SecondsPerIteration(state, [&] {
    SilentHost host(SearchDepth::kParanoic);
    CountRequest request{&Shipped(), "\u05e0\u05e8\u05d5\u05df \u05e7\u05e1\u05e8", kChooseAlphabet,
                         &messages, nullptr};
    if (other_words) request.other_words = &ShippedLists();
    report = RunCount(request, host);
  });
  state.counters["matches"] = static_cast<double>(report.counts.MatchCount);
  if (!other_words) {
    hebrew_count_seconds = seconds;
    return;
  }
  if (!report.other_words || report.other_words->variants.empty()) {
    state.SkipWithError("no other words: the shipped Hebrew list is missing beside the benchmark");
    return;
  }
  if (hebrew_count_seconds > 0) state.counters["ratio"] = seconds / hebrew_count_seconds;
}

}  // namespace

void RegisterOtherWordsBenchmarks() {
  const auto row = [](const char* name, auto body) {
    benchmark::RegisterBenchmark(name, body)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
  };
  row("other_words/one_word/normal",
      [](benchmark::State& state) { OtherWordsOf(state, "WORD", true); });
  row("other_words/figures/normal", FiguresCount);
  row("other_words/four_words/normal",
      [](benchmark::State& state) { OtherWordsOf(state, "mark of the beast", false); });
  row("other_words/hebrew_count/paranoic",
      [](benchmark::State& state) { HebrewCount(state, false); });
  row("other_words/hebrew_with_other_words/paranoic",
      [](benchmark::State& state) { HebrewCount(state, true); });
}

}  // namespace quarvex
