// SPDX-License-Identifier: GPL-3.0-or-later
// The plain, the fast and the count-only search of a 255-character English phrase at each
// depth. Each fast and count-only row carries `speedup`: the plain count's median time over
// its own. Beside the paranoic rows, the fast and the count-only search of a
// 255-character Greek phrase in the count's own table, with `of_latin`: its time over the
// English phrase's.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "bench_support.h"
#include "letters/letter_folding.h"
#include "platform/code_page.h"

namespace quarvex {
namespace {

struct DepthRun {
  SearchDepth depth;
  const char* name;
  int plain_repetitions;  // the deep plain counts take a minute and run once
};

constexpr DepthRun kDepthRuns[] = {
    {SearchDepth::kQuick, "quick", 3},
    {SearchDepth::kNormal, "normal", 3},
    {SearchDepth::kHard, "hard", 1},
    {SearchDepth::kParanoic, "paranoic", 1},
};

// Seconds of every plain count so far, per depth.
std::map<SearchDepth, std::vector<double>> plain_seconds;
// Seconds of every English count so far at paranoic depth, per engine.
std::map<SearchEngine, std::vector<double>> latin_paranoic_seconds;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void SearchBenchmark(benchmark::State& state, SearchDepth depth, SearchEngine engine) {
  const ShortString phrase = EnglishPhrase255();
  SearchSession session;
  double seconds = 0;
  for (auto _ : state) {
    PrepareEnglishCount(session);
    QuietHost host(depth);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SearchVariants(session, host, phrase, engine));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  seconds /= static_cast<double>(state.iterations());
  state.counters["variants"] = static_cast<double>(session.VariantCount);
  state.counters["matches"] = static_cast<double>(session.MatchCount);
  if (depth == SearchDepth::kParanoic) latin_paranoic_seconds[engine].push_back(seconds);
  if (engine == SearchEngine::kPlain) {
    plain_seconds[depth].push_back(seconds);
  } else if (const auto plain = plain_seconds.find(depth); plain != plain_seconds.end()) {
    state.counters["speedup"] = Median(plain->second) / seconds;
  }
}

// The Greek phrase counts in a table of its own: the engine sees bytes 128.. for the
// letters, and nothing else changes.
void GreekSearchBenchmark(benchmark::State& state, SearchEngine engine) {
  const AlphabetText greek{"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", "αβγδεζηθικλμνξοπρστυφχψω", {}};
  const std::string text = FoldPhrase(GreekPhrase255(), greek);
  const std::optional<CountCodePage> code = CountCodePage::For({greek.upper, greek.lower, text});
  if (!code || !code->own()) {
    state.SkipWithError("the Greek count did not get a table of its own");
    return;
  }
  const ShortString phrase = code->Encode(text).substr(0, kShortStringMaxLength);
  SearchSession session;
  double seconds = 0;
  for (auto _ : state) {
    session.tables.UpperAlphabet = code->Encode(greek.upper);
    session.tables.LowerAlphabet = code->Encode(greek.lower);
    session.StopRequested = false;
    QuietHost host(SearchDepth::kParanoic);
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(SearchVariants(session, host, phrase, engine));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  seconds /= static_cast<double>(state.iterations());
  state.counters["letters"] = static_cast<double>(phrase.size());
  state.counters["variants"] = static_cast<double>(session.VariantCount);
  state.counters["matches"] = static_cast<double>(session.MatchCount);
  if (const auto latin = latin_paranoic_seconds.find(engine);
      latin != latin_paranoic_seconds.end()) {
    state.counters["of_latin"] = seconds / Median(latin->second);
  }
}

}  // namespace

void RegisterSearchBenchmarks() {
  for (const DepthRun& run : kDepthRuns) {
    benchmark::RegisterBenchmark((std::string("search/") + run.name + "/plain").c_str(),
                                 SearchBenchmark, run.depth, SearchEngine::kPlain)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(run.plain_repetitions)
        ->ReportAggregatesOnly(run.plain_repetitions > 1);
    benchmark::RegisterBenchmark((std::string("search/") + run.name + "/fast").c_str(),
                                 SearchBenchmark, run.depth, SearchEngine::kFast)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
    benchmark::RegisterBenchmark((std::string("search/") + run.name + "/count_only").c_str(),
                                 SearchBenchmark, run.depth, SearchEngine::kCountOnly)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  for (const SearchEngine engine : {SearchEngine::kFast, SearchEngine::kCountOnly}) {
    const char* name = engine == SearchEngine::kFast ? "fast" : "count_only";
    benchmark::RegisterBenchmark((std::string("search/paranoic/") + name + "/greek").c_str(),
                                 GreekSearchBenchmark, engine)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
}

}  // namespace quarvex
