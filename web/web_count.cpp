#include "web/web_count.h"

#include "core/count_json.h"
#include "core/count_run.h"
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

std::string RunWebCount(const WebCountRequest& request) {
  MessageTable& messages = WorkerMessages();
  LoadMessages(messages, request.directory, request.language);
  ChunkPageTarget page(kResultPageName);
  WorkerHost host(request.depth, request.phrase, request.stop_at_step,
                  request.figures_stop_at_step);
  CountRequest count{request.directory, request.phrase, request.alphabet_index, &messages, &page};
  if (request.figures) count.figures = {kWebSweepRange, kWebBaselinePhrases, kDefaultBaselineSeed};
  const CountReport report = RunCount(count, host);
  return WorkerFiguresJson(report, messages);
}

}  // namespace quarvex
