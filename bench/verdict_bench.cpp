// SPDX-License-Identifier: GPL-3.0-or-later
// What a verdict that settles costs as the user types: a one-word phrase counted as the web
// page's worker counts it (no page, one thread, Normal), with the sweep of the totals
// 1..999, 100 random phrases and 100 phrases of real words from the shipped list, drawing on
// while the verdict stays open. Row `settled`: that whole count, with `random` and `words`
// the phrases each comparison drew and `of_goal` its seconds over the goal of 300 ms. Row
// `fixed_100`: the same count, sweep and comparisons with 100 phrases each and no drawing
// on, as before the verdict settled; the settled row's `ratio` is its time over this one.
// (The web page's own benchmark, tests/web/bench.js, times the page itself.)
// ΛΑΜΠΕΤΙΣ (Greek) is a phrase the comparisons leave near 5 %; WORD (English) one far
// from it.

#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "core/count_run.h"
#include "core/silent_host.h"
#include "core/word_list.h"
#include "platform/program_directory.h"
#include "seconds_per_iteration.h"

namespace quarvex {
namespace {

constexpr double kAsYouTypeGoalSeconds = 0.300;

ProgramFolder& Shipped() {
  static ProgramFolder folder(ProgramDirectory());
  return folder;
}
WordLists& ShippedLists() { return Shipped().Words(); }

FiguresRequest WebFigures() {
  return {TotalRange{1, 999}, 100, kDefaultBaselineSeed, 100, &ShippedLists()};
}

CountReport CountTyped(const std::string& phrase, const FiguresRequest& figures) {
  static const MessageTable messages;
  SilentHost host(SearchDepth::kNormal, {}, 1);
  CountRequest request{&Shipped(), phrase, kChooseAlphabet, &messages};
  request.figures = figures;
  return RunCount(request, host);
}

// The seconds of the fixed row, by phrase.
std::map<std::string, double> fixed_seconds;

// The same count and figures, with comparisons that never draw past the 100 asked.
void Fixed(benchmark::State& state, const std::string& phrase) {
  FiguresRequest figures = WebFigures();
  figures.most_phrases = 100;
  CountReport report;
  fixed_seconds[phrase] = SecondsPerIteration(state, [&] { report = CountTyped(phrase, figures); });
  if (!report.figures.verdict) state.SkipWithError("no verdict");
}

void Settled(benchmark::State& state, const std::string& phrase) {
  CountReport report;
  const double seconds =
      SecondsPerIteration(state, [&] { report = CountTyped(phrase, WebFigures()); });
  const CountFigures& figures = report.figures;
  if (!figures.verdict) {
    state.SkipWithError("no verdict");
    return;
  }
  state.counters["random"] = figures.baseline ? static_cast<double>(figures.baseline->phrases) : 0;
  state.counters["words"] = figures.words ? static_cast<double>(figures.words->phrases) : 0;
  state.counters["judgement"] = static_cast<double>(figures.verdict->judgement);
  state.counters["of_goal"] = seconds / kAsYouTypeGoalSeconds;
  if (fixed_seconds.count(phrase)) state.counters["ratio"] = seconds / fixed_seconds[phrase];
}

}  // namespace

void RegisterVerdictBenchmarks() {
  for (const std::string phrase : {"\u039b\u0391\u039c\u03a0\u0395\u03a4\u0399\u03a3", "WORD"}) {
    benchmark::RegisterBenchmark(("verdict/fixed_100/" + phrase + "/normal").c_str(),
                                 [phrase](benchmark::State& state) { Fixed(state, phrase); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
    benchmark::RegisterBenchmark(("verdict/settled/" + phrase + "/normal").c_str(),
                                 [phrase](benchmark::State& state) { Settled(state, phrase); })
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
  }
}

}  // namespace quarvex
