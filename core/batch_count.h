#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/baseline.h"
#include "core/count_texts.h"
#include "engine/search_host.h"
#include "engine/total_sweep.h"
#include "language/message_table.h"
#include "letters/letter_tables.h"

namespace quarvex {

// How the rows of a list are counted.
struct BatchOptions {
  // The program's folder and the alphabet, as in a CountRequest.
  std::string directory;
  int alphabet_index = -1;
  SearchDepth depth = SearchDepth::kNormal;
  const MessageTable* messages = nullptr;  // must outlive the batch
  std::optional<TotalRange> sweep;         // also sweep each row over this range
  std::optional<std::int64_t> baseline;    // also draw this many random phrases per row
  std::uint64_t seed = kDefaultBaselineSeed;
  unsigned threads = 0;                     // 0: one per core
  const std::atomic<bool>* stop = nullptr;  // once set, no further row starts
  // A test's seam: runs at every progress step of a row's counts, on the thread that
  // counts the row and before the stop is polled. `row` is the line's index; `phrase` is
  // -1 for the row's own count and its sweep (whose steps follow the count's), else the
  // index of the baseline's random phrase; `step` counts from 1 within that count.
  std::function<void(std::size_t row, int phrase, int step)> on_step = nullptr;
};

// The figures of one row: a refused phrase (or alphabet) carries the message that refused
// it.
struct BatchRow {
  std::string phrase;  // the line as read
  // The alphabet list's entry counted with, or looked for: the one the count chose under
  // kChooseAlphabet. A phrase refused before the choice keeps options.alphabet_index.
  int alphabet_index = -1;
  bool refused = false;
  std::string message;
  CountOutcome outcome = CountOutcome::kNotFound;
  std::int64_t variants = 0, matches = 0, best = 0, good = 0, rest = 0;
  // When options.sweep (options.baseline), unless the row was refused or stopped.
  std::vector<std::int64_t> sweep;
  std::optional<BaselineFigures> baseline;
};

// Counts one line as RunCount does without a page (a stop ends it as stopped, also in
// its sweep or baseline). `alphabets` (may be null) are the directory's alphabet files
// already read (LoadAlphabetFiles), shared read-only with the other rows. `index` is
// the line's index, as options.on_step names it.
BatchRow CountBatchRow(const std::string& line, const BatchOptions& options,
                       const std::vector<LetterTables>* alphabets = nullptr, std::size_t index = 0);

// Counts every line on options.threads threads and hands the rows to `emit` on the
// calling thread, in input order, each as soon as it and the rows before it are done.
// A stop ends the list at the first row it cut short, which is emitted as stopped; the
// rows after it are not emitted, not even those other threads had counted in full, so
// what is emitted is always a beginning of the list. Returns false when a stop cut a
// row short or left rows uncounted.
bool CountBatch(const std::vector<std::string>& lines, const BatchOptions& options,
                const std::function<void(const BatchRow&)>& emit);

}  // namespace quarvex
