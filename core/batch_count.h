#pragma once

#include <atomic>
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
  std::vector<std::int64_t> sweep;          // when options.sweep
  std::optional<BaselineFigures> baseline;  // when options.baseline
};

// Counts one line as RunCount does without a page (a stop ends it as stopped).
// `alphabets` (may be null) are the directory's alphabet files already read
// (LoadAlphabetFiles), shared read-only with the other rows.
BatchRow CountBatchRow(const std::string& line, const BatchOptions& options,
                       const std::vector<LetterTables>* alphabets = nullptr);

// Counts every line on options.threads threads and hands the rows to `emit` on the
// calling thread, in input order, each as soon as it and the rows before it are done.
// Returns false when a stop left rows uncounted (they are not emitted).
bool CountBatch(const std::vector<std::string>& lines, const BatchOptions& options,
                const std::function<void(const BatchRow&)>& emit);

}  // namespace quarvex
