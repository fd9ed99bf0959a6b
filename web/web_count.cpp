// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_count.h"

#include "core/alphabet_choice.h"
#include "core/count_json.h"
#include "core/count_run.h"
#include "core/program_folder.h"
#include "web/chunk_page.h"
#include "web/worker_host.h"

namespace quarvex {
namespace {

// The worker's message table, which every count loads its language onto.
MessageTable& WorkerMessages() {
  static MessageTable messages;
  return messages;
}

// The worker's one folder: there is one worker to a copy of the core.
std::unique_ptr<ProgramFolder>& HeldFolder() {
  static std::unique_ptr<ProgramFolder> folder;
  return folder;
}

}  // namespace

// The reference lasts only until the folder is dropped or another directory is asked for, as
// either destroys the object behind it.
ProgramFolder& WorkerFolder(const std::string& directory) {
  std::unique_ptr<ProgramFolder>& folder = HeldFolder();
  if (!folder || folder->directory() != directory) {
    folder = std::make_unique<ProgramFolder>(directory);
  }
  return *folder;
}

void DropWorkerFolder() { HeldFolder().reset(); }

// Loads the language first, since both the count and the figures' reply take their texts from the
// same table. The page target, host and folder are handed on by address or reference and stay
// alive until RunCount returns.
std::string RunWebCount(const WebCountRequest& request) {
  MessageTable& messages = WorkerMessages();
  LoadMessages(messages, request.directory, request.language);
  ChunkPageTarget page(kResultPageName);
  WorkerHost host(request.depth, request.phrase, request.stop_at_step,
                  request.figures_stop_at_step);
  ProgramFolder& folder = WorkerFolder(request.directory);
  // A null page target is how a count without a result page is asked for.
  CountRequest count{&folder, request.phrase, request.alphabet_index, &messages,
                     request.page ? &page : nullptr};
  count.preferred_alphabet = folder.PreferredAlphabet(request.language);
  count.language = request.language;
  if (request.figures) {
    // Sweeps the totals 1 to 999 and draws 100 random phrases and 100 phrases of real words, from
    // a fixed seed, so the same request draws the same phrases.
    count.figures = {kWebSweepRange, kWebBaselinePhrases, kDefaultBaselineSeed, kWebBaselinePhrases,
                     &folder.Words()};
  }
  // The other words go onto the page, so asking for them without a page has no effect.
  if (request.other_words_on_page && request.page) {
    count.other_words = &folder.Words();
    count.other_words_on_page = true;
  }
  const CountReport report = RunCount(count, host);
  return WorkerFiguresJson(report, messages);
}

}  // namespace quarvex
