/*
 * Works out a phrase's sweep and then its baseline, each only when the request holds it, over
 * letter tables loaded once into a single session, and gathers both in one report.
 */
#include "core/skeptic_run.h"

#include "core/alphabet_files.h"
#include "core/count_texts.h"

namespace quarvex {

SkepticReport RunSkeptic(const SkepticRequest& request, SearchHost& host) {
  SkepticReport report;
  ShortString phrase;
  if (CheckPhrase(request.phrase, &phrase) != PhraseCheck::kOk) return report;
  SearchSession session;
  LoadAlphabet(session.tables, request.directory, request.alphabet_index);
  if (session.tables.UpperAlphabet.empty() && session.tables.LowerAlphabet.empty()) return report;
  report.counted = true;

  // Read before the sweep, so that a long sweep cannot change the depth the baseline on threads
  // counts at.
  const SearchDepth depth = host.CheckedDepth();
  if (request.sweep) {
    report.sweep = SweepTotals(session, host, phrase, *request.sweep);
    report.sweep_counts = session.Counts();
    // A stop during the sweep ends the whole run: the baseline stays empty instead of starting
    // after it.
    if (session.StopRequested) {
      report.stopped = true;
      return report;
    }
  }
  if (request.baseline) {
    report.baseline =
        request.baseline_on_host
            ? RunBaselineOnHost(session.tables, phrase, request.phrase_matches, *request.baseline,
                                request.seed, host)
            : RunBaseline(session.tables, phrase, depth, request.phrase_matches, *request.baseline,
                          request.seed, request.threads, request.stop, request.on_baseline_step);
    report.stopped = report.baseline->stopped;
  }
  return report;
}

}  // namespace quarvex
