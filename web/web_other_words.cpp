// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/web_other_words.h"

#include "core/alphabet_choice.h"
#include "core/count_json.h"
#include "core/count_run.h"
#include "web/worker_host.h"

namespace quarvex {

std::string RunWebOtherWords(const WebCountRequest& request, const std::string& verdict) {
  // Loaded afresh, as the classic ciphers' texts are.
  MessageTable messages;
  // The count and the reply both read this local table, so it has to live until the JSON is built.
  LoadMessages(messages, request.directory, request.language);
  YieldingHost host(request.depth);
  ProgramFolder& folder = WorkerFolder(request.directory);
  // These five values go in by position, so they must follow CountRequest's member order; the
  // three after them are set by name.
  CountRequest count{&folder, request.phrase, request.alphabet_index, &messages, nullptr};
  count.preferred_alphabet = folder.PreferredAlphabet(request.language);
  count.language = request.language;
  count.other_words = &folder.Words();
  const CountReport report = RunCount(count, host);
  return WorkerOtherWordsJson(request.phrase, report, messages, verdict);
}

}  // namespace quarvex
