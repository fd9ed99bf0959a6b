#include "app/core/batch_count.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "app/core/silent_host.h"
#include "engine/match_count_searcher.h"
#include "engine/variant_search.h"

namespace quarvex {

BatchRow CountBatchRow(const std::string& line, const BatchOptions& options) {
  BatchRow row;
  row.phrase = line;
  ShortString phrase;
  if (const PhraseCheck check = CheckPhrase(line, &phrase); check != PhraseCheck::kOk) {
    row.refused = true;
    row.message = PhraseCheckBox(*options.messages, check).text;
    return row;
  }
  SearchSession session;
  session.tables.UpperAlphabet = options.alphabets.UpperAlphabet;
  session.tables.LowerAlphabet = options.alphabets.LowerAlphabet;
  SilentHost host(session, options.depth, options.stop);
  if (options.sweep) {
    // The sweep leaves the count's counters too.
    row.sweep = SweepTotals(session, host, phrase, *options.sweep);
  } else {
    MatchCountSearcher searcher;
    RunSearchPasses(session, host, phrase, searcher);
  }
  row.variants = session.VariantCount;
  row.matches = session.MatchCount;
  row.best = session.MatchesInBestPass;
  row.good = session.MatchesInGoodPass;
  row.rest = session.Counts().RestCount();
  row.outcome = session.StopRequested    ? CountOutcome::kStopped
                : session.MatchCount > 0 ? CountOutcome::kFound
                                         : CountOutcome::kNotFound;
  if (options.baseline && !session.StopRequested) {
    // The rows already keep every core busy.
    row.baseline = RunBaseline(options.alphabets, phrase, options.depth, session.MatchCount,
                               *options.baseline, options.seed, 1, options.stop);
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

  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<BatchRow>> rows(lines.size());
  unsigned finished_workers = 0;
  std::size_t next = 0;  // the next line to start, under `mutex`

  const auto work = [&] {
    for (;;) {
      std::size_t i;
      {
        std::lock_guard lock(mutex);
        if (next == lines.size() || stopped()) break;
        i = next++;
      }
      BatchRow row = CountBatchRow(lines[i], options);
      std::lock_guard lock(mutex);
      rows[i] = std::move(row);
      changed.notify_all();
    }
    std::lock_guard lock(mutex);
    ++finished_workers;
    changed.notify_all();
  };
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);

  std::size_t emitted = 0;
  for (; emitted < lines.size(); ++emitted) {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return rows[emitted] || finished_workers == threads; });
    if (!rows[emitted]) break;  // stopped before this line started
    const BatchRow row = std::move(*rows[emitted]);
    rows[emitted].reset();
    lock.unlock();
    emit(row);
  }
  for (std::thread& thread : pool) thread.join();
  return emitted == lines.size();
}

}  // namespace quarvex
