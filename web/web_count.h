// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>

#include "core/program_folder.h"
#include "engine/search_depth.h"
#include "engine/total_sweep.h"
#include "language/message_table.h"

namespace quarvex {

// The totals the page's chart shows, and the random phrases and the phrases of real words
// (as many, from the list the alphabet names) its sentences count.
inline constexpr TotalRange kWebSweepRange{1, 999};
inline constexpr std::int64_t kWebBaselinePhrases = 100;

// One count as the page asks for it.
struct WebCountRequest {
  // The program folder (in the worker's memory file system) with the alphabet and
  // language files.
  std::string directory;
  // The interface language, loaded into the message table before the count.
  std::string language;
  // The phrase as typed, UTF-8.
  std::string phrase;
  // The alphabet list entry (file index + 1); -1 for no selection.
  int alphabet_index = -1;
  SearchDepth depth = SearchDepth::kNormal;
  // Whether the figures follow the count: the sweep over kWebSweepRange, the baseline of
  // kWebBaselinePhrases random phrases and as many phrases of real words (the default
  // seed), and the verdict.
  bool figures = true;
  // Whether the result page is written; without it the count only gives its figures.
  bool page = true;
  // > 0: the stop button is pressed at this progress step of the count, or of the
  // figures' work (tests only).
  int stop_at_step = 0;
  int figures_stop_at_step = 0;
  // Whether each section of the result page gains the other words of its counting variant.
  bool other_words_on_page = false;
};

// Runs the core's count with the page's host (WorkerHost), streaming the result page out
// in chunks (QuarvexPageChunk). Once the count is done its reply goes to the page at once
// (QuarvexCountDone, WorkerCountJson), and the figures, when asked for, are worked out
// after it on this thread, yielding to the page as the count does. The message table is
// the worker's own: each count loads the language onto it, so like the window's it keeps
// texts a later language lacks. Returns the figures' reply (WorkerFiguresJson): empty
// when none were worked out.
std::string RunWebCount(const WebCountRequest& request);

// The worker's program folder `directory` (its alphabets, word lists and cipher tables),
// opened on first use and kept for the worker's life: the figures and the alphabet's
// following as the user types would otherwise read the files at every key. Opened anew
// after DropWorkerFolder, or for another directory.
ProgramFolder& WorkerFolder(const std::string& directory);

// Forgets the worker's folder, after the page wrote files into it: the next WorkerFolder
// reads them again. Requires no count to be running (the worker's queue runs one call at a
// time).
void DropWorkerFolder();

}  // namespace quarvex
