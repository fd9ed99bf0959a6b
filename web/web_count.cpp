#include "web/web_count.h"

#include <cstdio>
#include <vector>

#include "app/core/alphabet_files.h"
#include "app/core/count_texts.h"
#include "engine/variant_search.h"
#include "platform/clock.h"
#include "report/report_document.h"
#include "web/json_text.h"
#include "web/page_imports.h"
#include "web/worker_host.h"

namespace quarvex {
namespace {

// The page leaves the worker in pieces of this size, so no second copy of a big page
// is ever held whole.
constexpr std::size_t kPageChunkBytes = 1 << 20;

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

const char* OutcomeName(CountOutcome outcome) {
  switch (outcome) {
    case CountOutcome::kFound:
      return "found";
    case CountOutcome::kStopped:
      return "stopped";
    case CountOutcome::kNotFound:
      break;
  }
  return "not_found";
}

std::string BoxesJson(const std::vector<MessageBoxText>& boxes) {
  std::string out = "[";
  for (const MessageBoxText& box : boxes) {
    if (out.size() > 1) out += ",";
    out += "{\"caption\":" + JsonString(box.caption) + ",\"text\":" + JsonString(box.text) +
           ",\"icon\":\"" + IconName(box.icon) + "\"}";
  }
  return out + "]";
}

std::string StoppedEarly(const char* stage, const MessageBoxText& box) {
  return std::string("{\"stage\":\"") + stage + "\",\"boxes\":" + BoxesJson({box}) + "}";
}

// Sends the page file to the page in chunks and removes it from the worker's memory.
bool StreamPage(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return false;
  std::vector<char> buffer(kPageChunkBytes);
  std::size_t got = 0;
  while ((got = std::fread(buffer.data(), 1, buffer.size(), file)) > 0) {
    QuarvexPageChunk(buffer.data(), static_cast<int>(got));
  }
  std::fclose(file);
  std::remove(path.c_str());
  return true;
}

}  // namespace

std::string RunWebCount(const WebCountRequest& request) {
  MessageTable& messages = Messages();
  LoadMessages(messages, request.directory, request.language);

  ShortString phrase;
  if (const PhraseCheck check = CheckPhrase(request.phrase, &phrase); check != PhraseCheck::kOk) {
    return StoppedEarly("refused", PhraseCheckBox(messages, check));
  }
  SearchSession session;
  LoadAlphabet(session.tables, request.directory, request.alphabet_index);
  if (session.tables.UpperAlphabet.empty() && session.tables.LowerAlphabet.empty()) {
    return StoppedEarly("no_alphabet", AlphabetErrorBox(messages));
  }

  session.PagePath = request.directory + kResultPageName;
  WorkerHost host(session, request.depth, request.stop_at_step);
  const std::int64_t start = MillisecondClock();
  const int result = SearchVariants(session, host, phrase);
  const std::int64_t milliseconds = MillisecondClock() - start;
  const bool page_written = session.PageStatus.ok() && StreamPage(session.PagePath);

  const CountOutcome outcome = result == kFoundResult  ? CountOutcome::kFound
                               : session.StopRequested ? CountOutcome::kStopped
                                                       : CountOutcome::kNotFound;
  std::vector<MessageBoxText> boxes = host.boxes();
  boxes.push_back(OutcomeBox(messages, outcome, session.MatchCount, milliseconds, kResultPageName));
  return std::string("{\"stage\":\"counted\",\"outcome\":\"") + OutcomeName(outcome) +
         "\",\"variants\":" + std::to_string(session.VariantCount) +
         ",\"matches\":" + std::to_string(session.MatchCount) +
         ",\"best\":" + std::to_string(session.MatchesInBestPass) +
         ",\"good\":" + std::to_string(session.MatchesInGoodPass) +
         ",\"rest\":" + std::to_string(session.Counts().RestCount()) +
         ",\"milliseconds\":" + std::to_string(milliseconds) +
         ",\"pageWritten\":" + (page_written ? "true" : "false") +
         ",\"boxes\":" + BoxesJson(boxes) + "}";
}

}  // namespace quarvex
