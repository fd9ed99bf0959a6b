// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_count.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

#include "core/alphabet_files.h"
#include "core/count_run.h"
#include "core/silent_host.h"

namespace quarvex {

BatchRow CountBatchRow(const std::string& line, const BatchOptions& options, CountHost& host) {
  BatchRow row;
  row.phrase = line;
  CountReport count =
      RunCount({options.folder, line, options.alphabet_index, options.messages, nullptr,
                SearchEngine::kFast, options.figures, options.fold, options.preferred_alphabet},
               host);
  row.alphabet_index = count.alphabet_index;
  row.counted_phrase = std::move(count.counted_phrase);
  row.left_out = std::move(count.left_out);
  if (count.stage != CountStage::kCounted) {
    row.refused = true;
    if (!count.boxes.empty()) row.message = std::move(count.boxes.front().box.text);
    return row;
  }
  row.outcome = count.outcome;
  row.variants = count.counts.VariantCount;
  row.matches = count.counts.MatchCount;
  row.best = count.counts.MatchesInBestPass;
  row.good = count.counts.MatchesInGoodPass;
  row.rest = count.counts.RestCount();
  row.figures = std::move(count.figures);
  return row;
}

std::optional<int> AlphabetNumber(const BatchRow& row) {
  if (row.alphabet_index == kChooseAlphabet) return std::nullopt;
  return row.alphabet_index + 1;
}

bool CountBatch(const std::vector<std::string>& lines, const BatchOptions& options, CountHost& host,
                const BatchEmit& emit) {
  unsigned threads =
      host.Threads() != 0 ? host.Threads() : std::max(1u, std::thread::hardware_concurrency());
  threads = static_cast<unsigned>(std::min<std::size_t>(threads, lines.size()));

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<BatchRow>> rows(lines.size());
  unsigned finished_workers = 0;
  std::size_t next = 0;     // the next line to start, under `mutex`
  std::size_t emitted = 0;  // the row the caller's thread waits for, under `mutex`

  // A worker takes a run of rows at a time and hands them over together: one lock and at
  // most one wake-up of the caller's thread per run rather than per row. Runs shrink
  // towards the end of the list so that the threads finish together.
  constexpr std::size_t kLongestRun = 16;
  const auto work = [&] {
    std::vector<BatchRow> done;
    for (;;) {
      std::size_t first;
      std::size_t run;
      {
        std::lock_guard lock(mutex);
        if (next == lines.size() || host.StopRequested()) break;
        first = next;
        run = std::clamp<std::size_t>((lines.size() - next) / (2 * threads), 1, kLongestRun);
        next += run;
      }
      done.clear();
      for (std::size_t i = first; i < first + run; ++i) {
        // The rows of a run not started when a stop came stay uncounted, as if never taken.
        if (i > first && host.StopRequested()) break;
        // The rows already keep every core busy: each row's figures count on its own thread.
        SilentHost::StepHook row_step;
        if (options.on_step) {
          row_step = [&options, i](int phrase, int step) { options.on_step(i, phrase, step); };
        }
        SilentHost row_host = ThreadHost(options.depth, host, std::move(row_step));
        done.push_back(CountBatchRow(lines[i], options, row_host));
      }
      std::unique_lock lock(mutex);
      for (std::size_t k = 0; k < done.size(); ++k) rows[first + k] = std::move(done[k]);
      // Only the awaited row wakes the caller's thread: the others would wake it for nothing.
      const bool awaited = first <= emitted && emitted < first + done.size();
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
    const bool next_ready = !cut_short && emitted + 1 < lines.size() && rows[emitted + 1];
    lock.unlock();
    emit(row, next_ready);
    lock.lock();
  }
  const bool complete = emitted == lines.size() && !cut_short;
  lock.unlock();
  for (std::thread& thread : pool) thread.join();
  return complete;
}

}  // namespace quarvex
