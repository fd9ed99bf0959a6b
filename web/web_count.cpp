#include "web/web_count.h"

#include <vector>

#include "core/count_run.h"
#include "web/chunk_page.h"
#include "web/json_text.h"
#include "web/worker_host.h"

namespace quarvex {
namespace {

const char* IconName(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::kWarning:
      return "warning";
    case MessageIcon::kInformation:
      return "information";
    case MessageIcon::kError:
      return "error";
    case MessageIcon::kNone:
      break;
  }
  return "none";
}

const char* BoxKindName(CountBoxKind kind) {
  switch (kind) {
    case CountBoxKind::kPhraseRefused:
      return "phrase_refused";
    case CountBoxKind::kNoAlphabet:
      return "no_alphabet";
    case CountBoxKind::kCreateFailed:
      return "create_failed";
    case CountBoxKind::kWriteFailed:
      return "write_failed";
    case CountBoxKind::kOutcome:
      break;
  }
  return "outcome";
}

const char* StageName(CountStage stage) {
  switch (stage) {
    case CountStage::kPhraseRefused:
      return "refused";
    case CountStage::kNoAlphabet:
      return "no_alphabet";
    case CountStage::kCounted:
      break;
  }
  return "counted";
}

std::string BoxesJson(const std::vector<CountBox>& boxes) {
  std::string out = "[";
  for (const CountBox& box : boxes) {
    if (out.size() > 1) out += ",";
    out += std::string("{\"kind\":\"") + BoxKindName(box.kind) +
           "\",\"caption\":" + JsonString(box.box.caption) +
           ",\"text\":" + JsonString(box.box.text) + ",\"icon\":\"" + IconName(box.box.icon) +
           "\"}";
  }
  return out + "]";
}

}  // namespace

MessageTable& WorkerMessages() {
  static MessageTable messages;
  return messages;
}

std::string RunWebCount(const WebCountRequest& request) {
  MessageTable& messages = WorkerMessages();
  LoadMessages(messages, request.directory, request.language);
  ChunkPageTarget page(kResultPageName);
  WorkerHost host(request.depth, request.stop_at_step);
  const CountReport report =
      RunCount({request.directory, request.phrase, request.alphabet_index, &messages, &page}, host);

  std::string json = std::string("{\"stage\":\"") + StageName(report.stage) + "\"";
  if (report.stage == CountStage::kCounted) {
    json += std::string(",\"outcome\":\"") + CountOutcomeName(report.outcome) +
            "\",\"variants\":" + std::to_string(report.counts.VariantCount) +
            ",\"matches\":" + std::to_string(report.counts.MatchCount) +
            ",\"best\":" + std::to_string(report.counts.MatchesInBestPass) +
            ",\"good\":" + std::to_string(report.counts.MatchesInGoodPass) +
            ",\"rest\":" + std::to_string(report.counts.RestCount()) +
            ",\"milliseconds\":" + std::to_string(report.milliseconds) +
            ",\"pageWritten\":" + (report.page_written ? "true" : "false");
  }
  return json + ",\"boxes\":" + BoxesJson(report.boxes) + "}";
}

}  // namespace quarvex
