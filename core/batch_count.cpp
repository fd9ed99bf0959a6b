#include "core/batch_count.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/alphabet_files.h"
#include "core/count_run.h"
#include "core/silent_host.h"
#include "core/skeptic_run.h"

namespace quarvex {

BatchRow CountBatchRow(const std::string& line, const BatchOptions& options,
                       const std::vector<LetterTables>* alphabets, std::size_t index) {
  BatchRow row;
  row.phrase = line;
  std::function<void(int)> count_step;
  PhraseStepHook baseline_step;
  if (options.on_step) {
    count_step = [&options, index](int step) { options.on_step(index, -1, step); };
    baseline_step = [&options, index](std::size_t phrase, int step) {
      options.on_step(index, static_cast<int>(phrase), step);
    };
  }
  SilentHost host(options.depth, options.stop, std::move(count_step));
  const CountReport count = RunCount({options.directory, line, options.alphabet_index,
                                      options.messages, nullptr, SearchEngine::kFast, alphabets},
                                     host);
  row.alphabet_index =
      count.stage == CountStage::kPhraseRefused ? options.alphabet_index : count.alphabet_index;
  if (count.stage != CountStage::kCounted) {
    row.refused = true;
    if (!count.boxes.empty()) row.message = count.boxes.front().box.text;
    return row;
  }
  row.outcome = count.outcome;
  row.variants = count.counts.VariantCount;
  row.matches = count.counts.MatchCount;
  row.best = count.counts.MatchesInBestPass;
  row.good = count.counts.MatchesInGoodPass;
  row.rest = count.counts.RestCount();
  if ((options.sweep || options.baseline) && count.outcome != CountOutcome::kStopped) {
    // The rows already keep every core busy: one thread per baseline.
    SkepticRequest request{options.directory, line,         count.alphabet_index, options.sweep,
                           options.baseline,  options.seed, row.matches,          1,
                           options.stop};
    request.on_baseline_step = std::move(baseline_step);
    const SkepticReport skeptic = RunSkeptic(request, host);
    if (skeptic.stopped) {
      // Figures a stop cut short are left out, as a single count leaves them out.
      row.outcome = CountOutcome::kStopped;
    } else {
      row.sweep = skeptic.sweep;
      row.baseline = skeptic.baseline;
    }
  }
  return row;
}

bool CountBatch(const std::vector<std::string>& lines, const BatchOptions& options,
                const std::function<void(const BatchRow&)>& emit) {
  unsigned threads =
      options.threads != 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, lines.size()));
  const auto stopped = [&] {
    return options.stop != nullptr && options.stop->load(std::memory_order_relaxed);
  };

  // Every row reads the same alphabet files: they are read once, before the rows start.
  const std::vector<LetterTables> alphabets = LoadAlphabetFiles(options.directory);

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<BatchRow>> rows(lines.size());
  unsigned finished_workers = 0;
  std::size_t next = 0;     // the next line to start, under `mutex`
  std::size_t emitted = 0;  // the row the caller's thread waits for, under `mutex`

  const auto work = [&] {
    for (;;) {
      std::size_t i;
      {
        std::lock_guard lock(mutex);
        if (next == lines.size() || stopped()) break;
        i = next++;
      }
      BatchRow row = CountBatchRow(lines[i], options, &alphabets, i);
      std::unique_lock lock(mutex);
      rows[i] = std::move(row);
      // Only the awaited row wakes the caller's thread: the others would wake it for nothing.
      const bool awaited = i == emitted;
      lock.unlock();
      if (awaited) changed.notify_one();
    }
    std::lock_guard lock(mutex);
    ++finished_workers;
    changed.notify_all();
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);

  std::unique_lock lock(mutex);
  bool cut_short = false;
  for (; emitted < lines.size() && !cut_short; ++emitted) {
    changed.wait(lock, [&] { return rows[emitted] || finished_workers == threads; });
    if (!rows[emitted]) break;  // stopped before this line started
    const BatchRow row = std::move(*rows[emitted]);
    rows[emitted].reset();
    cut_short = !row.refused && row.outcome == CountOutcome::kStopped;
    lock.unlock();
    emit(row);
    lock.lock();
  }
  const bool complete = emitted == lines.size() && !cut_short;
  lock.unlock();
  for (std::thread& thread : pool) thread.join();
  return complete;
}

}  // namespace quarvex
