/*
 * Works out the sweep and random-phrase baseline for one phrase on the worker's thread and writes
 * the outcome as JSON. The count's settings and match total go into a SkepticRequest, RunSkeptic
 * works on it with a yielding host, and small helpers turn its report into text. The closing
 * sentence reads the worker's message table, so the language is loaded first.
 */
#include "web/web_skeptic.h"

#include "core/skeptic_figures.h"
#include "core/skeptic_run.h"
#include "web/json_text.h"
#include "web/web_count.h"
#include "web/worker_host.h"

namespace quarvex {
namespace {

// The name goes in unescaped and no comma is added: Field("rank", 5) gives "rank":5, and callers
// join the pieces.
std::string Field(const char* name, std::int64_t value) {
  return std::string("\"") + name + "\":" + std::to_string(value);
}

// An empty vector gives [], and {3, 0, 7} gives [3,0,7].
std::string CountsJson(const std::vector<std::int64_t>& counts) {
  std::string out = "[";
  for (std::size_t i = 0; i < counts.size(); ++i) {
    if (i > 0) out += ",";
    out += std::to_string(counts[i]);
  }
  return out + "]";
}

std::string BaselineJson(const BaselineFigures& figures) {
  return "{" + Field("phrases", figures.phrases) + "," +
         Field("seed", static_cast<std::int64_t>(figures.seed)) + "," + Field("min", figures.min) +
         "," + Field("median", figures.median) + "," + Field("p90", figures.p90) + "," +
         Field("max", figures.max) + "," + Field("at_least", figures.at_least) + "}";
}

}  // namespace

std::string RunWebSkeptic(const WebSkepticRequest& request) {
  MessageTable& messages = WorkerMessages();
  LoadMessages(messages, request.count.directory, request.count.language);
  SkepticRequest skeptic;
  skeptic.directory = request.count.directory;
  skeptic.phrase = request.count.phrase;
  skeptic.alphabet_index = request.count.alphabet_index;
  skeptic.sweep = kWebSweepRange;
  skeptic.baseline = kWebBaselinePhrases;
  skeptic.phrase_matches = request.matches;
  // The worker has one thread, which hears the stop button only at the host's steps.
  skeptic.baseline_on_host = true;
  WorkerHost host(request.count.depth, request.count.stop_at_step);
  const SkepticReport report = RunSkeptic(skeptic, host);

  std::string json = std::string("{\"counted\":") + (report.counted ? "true" : "false") +
                     ",\"stopped\":" + (report.stopped ? "true" : "false");
  // The baseline is optional and dereferenced below, so it is tested too; without it the reply
  // holds just the two flags.
  if (report.counted && !report.stopped && report.baseline) {
    // A summary without a rank is written as rank 0.
    const SweepSummary summary = SummarizeSweep(kWebSweepRange, report.sweep);
    json += ",\"sweep\":{" + Field("from", kWebSweepRange.from) + "," +
            Field("to", kWebSweepRange.to) + ",\"counts\":" + CountsJson(report.sweep) + "}," +
            Field("rank", summary.rank.value_or(0)) +
            ",\"baseline\":" + BaselineJson(*report.baseline) +
            ",\"sentence\":" + JsonString(BaselineSentence(messages, *report.baseline));
  }
  return json + "}";
}

}  // namespace quarvex
