// SPDX-License-Identifier: GPL-3.0-or-later
// What a new user waits for. A word list counted as `--batch` counts it (no pages) at
// Normal, on one thread and on two: row `words_per_s` (wall clock; the goal is 40,000 on
// two cores, row `of_goal`), `cpu_words_per_s` (per second of CPU time of every thread, which
// other work on the machine does not lower) and, on two threads, `ratio` (the rate over one
// thread's). The list is Debian's /usr/share/dict/words (package wamerican), 20,000 words
// taken evenly from it, or a generated list of as many words without it (row `dictionary`
// 0). And the figures shown as the user types, for a 20-letter phrase at Normal on one
// thread (as the web page's worker has them): the count, the sweep of the totals 1..999,
// 100 random phrases, and all of them as one count with its figures (row `of_goal`: over
// 150 ms).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench_support.h"
#include "core/baseline.h"
#include "core/batch_count.h"
#include "core/count_run.h"
#include "core/silent_host.h"
#include "core/word_draw.h"
#include "core/word_list.h"
#include "engine/total_sweep.h"
#include "seconds_per_iteration.h"

namespace quarvex {
namespace {

constexpr std::size_t kListWords = 20000;
constexpr double kWordsGoal = 40000;
constexpr double kAsYouTypeGoalSeconds = 0.150;
// 20 letters.
constexpr const char* kTypedPhrase = "The mark of the beast six";

// The words of Debian's list, kListWords of them taken evenly; empty without the list.
std::vector<std::string> DictionaryWords() {
  std::ifstream file("/usr/share/dict/words");
  std::vector<std::string> all;
  for (std::string line; std::getline(file, line);) {
    if (!line.empty()) all.push_back(line);
  }
  if (all.size() < kListWords) return {};
  std::vector<std::string> words;
  for (std::size_t i = 0; i < kListWords; ++i) words.push_back(all[i * all.size() / kListWords]);
  return words;
}

// kListWords made-up words of 2 to 14 letters, capitalised now and then, from a fixed seed.
std::vector<std::string> GeneratedWords() {
  std::mt19937 random(21);
  std::vector<std::string> words;
  for (std::size_t i = 0; i < kListWords; ++i) {
    const int length = std::uniform_int_distribution<int>(2, 14)(random);
    std::string word;
    for (int k = 0; k < length; ++k) {
      word.push_back(static_cast<char>('a' + std::uniform_int_distribution<int>(0, 25)(random)));
    }
    if (i % 5 == 0) word[0] = static_cast<char>(word[0] - 'a' + 'A');
    words.push_back(word);
  }
  return words;
}

const std::vector<std::string>& ListWords() {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> dictionary = DictionaryWords();
    return dictionary.empty() ? GeneratedWords() : dictionary;
  }();
  return words;
}

// A program folder with the English alphabet as 1.abc.
const std::string& EnglishDirectory() {
  static const std::string directory = [] {
    const std::string path = BenchDirectory() + "/english/";
    std::filesystem::create_directories(path);
    std::ofstream(path + "1.abc")
        << "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\nsmall_abc=abcdefghijklmnopqrstuvwxyz\n";
    return path;
  }();
  return directory;
}

// The wall-clock rate of every one-thread list so far.
std::vector<double> one_thread_rates;

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void CountWordList(benchmark::State& state, unsigned threads) {
  const std::vector<std::string>& words = ListWords();
  MessageTable messages;
  BatchOptions options;
  ProgramFolder folder(EnglishDirectory());
  options.folder = &folder;
  options.alphabet_index = 0;
  options.depth = SearchDepth::kNormal;
  options.messages = &messages;
  SilentHost host(SearchDepth::kNormal, {}, threads);
  std::int64_t matches = 0;
  double seconds = 0, cpu_seconds = 0;
  for (auto _ : state) {
    matches = 0;
    const std::clock_t cpu_start = std::clock();
    const auto start = std::chrono::steady_clock::now();
    CountBatch(words, options, host, [&](const BatchRow& row, bool) { matches += row.matches; });
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpu_seconds += static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
  }
  const auto count = static_cast<double>(words.size() * state.iterations());
  const double rate = count / seconds;
  state.counters["words"] = static_cast<double>(words.size());
  state.counters["dictionary"] = DictionaryWords().empty() ? 0 : 1;
  state.counters["matches"] = static_cast<double>(matches);
  state.counters["words_per_s"] = rate;
  state.counters["cpu_words_per_s"] = count / cpu_seconds;
  state.counters["of_goal"] = rate / kWordsGoal;
  if (threads == 1) {
    one_thread_rates.push_back(rate);
  } else if (!one_thread_rates.empty()) {
    state.counters["ratio"] = rate / Median(one_thread_rates);
  }
}

template <typename Body>
void AsYouType(benchmark::State& state, Body body) {
  state.counters["of_goal"] = SecondsPerIteration(state, body) / kAsYouTypeGoalSeconds;
}

// The typed phrase counted as the page's worker counts it: no page, figures as asked.
CountReport CountTyped(const FiguresRequest& figures) {
  static const MessageTable messages;
  SilentHost host(SearchDepth::kNormal, {}, 1);
  static ProgramFolder folder(EnglishDirectory());
  return RunCount({&folder, kTypedPhrase, 0, &messages, nullptr, SearchEngine::kFast, figures},
                  host);
}

void TypedCount(benchmark::State& state) {
  CountReport report;
  AsYouType(state, [&] { report = CountTyped({}); });
  state.counters["matches"] = static_cast<double>(report.counts.MatchCount);
}

void TypedSweep(benchmark::State& state) {
  SearchSession session;
  std::vector<std::int64_t> counts;
  AsYouType(state, [&] {
    PrepareEnglishCount(session);
    QuietHost host(SearchDepth::kNormal);
    counts = SweepTotals(session, host, ShortString(kTypedPhrase), {1, 999});
  });
  state.counters["at_666"] = static_cast<double>(counts.at(665));
}

void TypedBaseline(benchmark::State& state) {
  SearchSession session;
  PrepareEnglishCount(session);
  SilentHost host(SearchDepth::kNormal, {}, 1);
  BaselineFigures figures;
  AsYouType(state, [&] {
    figures = RunBaseline(session.tables, ShortString(kTypedPhrase), 0, 100, 1, host);
  });
  state.counters["median"] = static_cast<double>(figures.median);
}

// The real words the typed phrase is compared with: the list's words, as a list of the
// user's own.
WordLists& TypedWordLists() {
  static WordLists lists("bench words", [] {
    std::string bytes;
    for (const std::string& word : ListWords()) bytes += word + "\n";
    return bytes;
  }());
  return lists;
}

void TypedWords(benchmark::State& state) {
  SearchSession session;
  PrepareEnglishCount(session);
  SilentHost host(SearchDepth::kNormal, {}, 1);
  const WordLists::Found found = TypedWordLists().For(0, session.tables);
  if (found.list == nullptr) {
    state.SkipWithError("no word list");
    return;
  }
  WordsFigures figures;
  AsYouType(state, [&] {
    figures = RunWords(session.tables, *found.list, found.name, ShortString(kTypedPhrase), 0, 100,
                       1, host, CountCodePage());
  });
  state.counters["median"] = static_cast<double>(figures.median);
}

void TypedAll(benchmark::State& state) {
  FiguresRequest figures;
  figures.sweep = TotalRange{1, 999};
  figures.baseline = 100;
  figures.words = 100;
  figures.word_lists = &TypedWordLists();
  CountReport report;
  AsYouType(state, [&] { report = CountTyped(figures); });
  state.counters["matches"] = static_cast<double>(report.counts.MatchCount);
}

}  // namespace

void RegisterWordsBenchmarks() {
  for (const unsigned threads : {1u, 2u}) {
    benchmark::RegisterBenchmark(
        ("words/list_20000/normal/threads:" + std::to_string(threads)).c_str(),
        [threads](benchmark::State& state) { CountWordList(state, threads); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1)
        ->Repetitions(3)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
  }
  const auto typed = [](const char* name, void (*body)(benchmark::State&)) {
    benchmark::RegisterBenchmark(name, body)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true)
        ->UseRealTime();
  };
  typed("as_you_type/count/normal", TypedCount);
  typed("as_you_type/sweep_1_999/normal", TypedSweep);
  typed("as_you_type/baseline_100/normal", TypedBaseline);
  typed("as_you_type/words_100/normal", TypedWords);
  typed("as_you_type/all/normal", TypedAll);
}

}  // namespace quarvex
