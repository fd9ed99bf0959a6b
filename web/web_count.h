#pragma once

#include <string>

#include "engine/search_depth.h"
#include "language/message_table.h"

namespace quarvex {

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
  // > 0: the stop button is pressed at this progress step (tests only).
  int stop_at_step = 0;
};

// Runs the core's count with the page's host and streams the result page out in chunks
// (QuarvexPageChunk). The message table is the worker's own: each count loads the
// language onto it, so like the window's it keeps texts a later language lacks.
// Returns the report as one JSON object: stage ("refused", "no_alphabet", "counted"),
// outcome ("found", "stopped", "not_found"), variants, matches, best, good, rest,
// milliseconds, pageWritten and boxes (kind, caption, text and icon of each message box
// to show, in order).
std::string RunWebCount(const WebCountRequest& request);

// The worker's message table, which every count and every skeptic's sentence load their
// language onto.
MessageTable& WorkerMessages();

}  // namespace quarvex
