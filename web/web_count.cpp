// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_count.h"

#include "core/alphabet_choice.h"
#include "core/count_json.h"
#include "core/count_run.h"
#include "core/word_list.h"
#include "web/chunk_page.h"
#include "web/worker_host.h"

namespace quarvex {
namespace {

// The worker's message table, which every count loads its language onto.
MessageTable& WorkerMessages() {
  static MessageTable messages;
  return messages;
}

}  // namespace

WordLists& WorkerWordLists(const std::string& directory) {
  static WordLists lists(directory);
  return lists;
}

std::string RunWebCount(const WebCountRequest& request) {
  MessageTable& messages = WorkerMessages();
  LoadMessages(messages, request.directory, request.language);
  ChunkPageTarget page(kResultPageName);
  WorkerHost host(request.depth, request.phrase, request.stop_at_step,
                  request.figures_stop_at_step);
  CountRequest count{request.directory, request.phrase, request.alphabet_index, &messages,
                     request.page ? &page : nullptr};
  count.preferred_alphabet = PreferredAlphabetIndex(request.directory, request.language);
  count.language = request.language;
  if (request.figures) {
    count.figures = {kWebSweepRange, kWebBaselinePhrases, kDefaultBaselineSeed, kWebBaselinePhrases,
                     &WorkerWordLists(request.directory)};
  }
  if (request.other_words_on_page && request.page) {
    count.other_words = &WorkerWordLists(request.directory);
    count.other_words_on_page = true;
  }
  const CountReport report = RunCount(count, host);
  return WorkerFiguresJson(report, messages);
}

}  // namespace quarvex
