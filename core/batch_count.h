// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/count_figures.h"
#include "core/count_host.h"
#include "core/count_texts.h"
#include "core/program_folder.h"
#include "language/message_table.h"
#include "letters/letter_folding.h"
#include "letters/letter_tables.h"

namespace quarvex {

// How the rows of a list are counted.
struct BatchOptions {
  // The run's program folder and the alphabet, as in a CountRequest. The folder's
  // alphabets are shared read-only by every row.
  ProgramFolder* folder = nullptr;
  int alphabet_index = -1;
  SearchDepth depth = SearchDepth::kNormal;
  const MessageTable* messages = nullptr;  // must outlive the batch
  FiguresRequest figures = {};             // worked out for every row
  bool fold = true;                        // as CountRequest::fold
  // A test's seam: runs at every progress step of a row's counts, on the thread that
  // counts the row and before the stop is polled. `row` is the line's index; `phrase` is
  // -1 for the row's own count and its sweep (whose steps follow the count's), else the
  // index of the baseline's random phrase; `step` counts from 1 within that count.
  std::function<void(std::size_t row, int phrase, int step)> on_step = nullptr;
  // As CountRequest::preferred_alphabet.
  int preferred_alphabet = -1;
};

// The figures of one row: a refused phrase (or alphabet) carries the message that refused
// it.
struct BatchRow {
  std::string phrase;  // the line as read
  // The phrase as counted (folded for the alphabet); empty when refused before that.
  std::string counted_phrase;
  // The letters the alphabet does not list (CountReport::left_out).
  std::vector<std::string> left_out;
  // The alphabet list's entry counted with, or looked for: the one the count chose under
  // kChooseAlphabet. A phrase refused before the choice keeps options.alphabet_index.
  int alphabet_index = -1;
  bool refused = false;
  std::string message;
  CountOutcome outcome = CountOutcome::kNotFound;
  std::int64_t variants = 0, matches = 0, best = 0, good = 0, rest = 0;
  // As options.figures asked; shown only when complete (not cut short by a stop).
  CountFigures figures;
};

// The number of the row's alphabet file; none when the count was to choose it and a
// refused phrase left the choice unmade.
std::optional<int> AlphabetNumber(const BatchRow& row);

// Counts one line as RunCount does without a page, figures included, with `host` (a stop
// ends it as stopped, also in its sweep or baseline).
BatchRow CountBatchRow(const std::string& line, const BatchOptions& options, CountHost& host);

// What CountBatch hands each row to: the row, and whether the next row is done already and
// follows at once (false for the last row handed over), so that output can be flushed once
// for a run of rows rather than after each.
using BatchEmit = std::function<void(const BatchRow& row, bool next_ready)>;

// Counts every line on host.Threads() threads (0: one per core), each row on its own
// thread with a host of options.depth that hears host.StopRequested(), and hands the
// rows to `emit` on the calling thread, in input order, each as soon as it and the rows
// before it are done. Once a stop is requested no further row starts, and the list ends
// at the first row it cut short, which is emitted as stopped; the rows after it are not
// emitted, not even those other threads had counted in full, so what is emitted is always
// a beginning of the list. Returns false when a stop cut a row short or left rows
// uncounted.
bool CountBatch(const std::vector<std::string>& lines, const BatchOptions& options, CountHost& host,
                const BatchEmit& emit);

}  // namespace quarvex
