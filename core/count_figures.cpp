#include "core/count_figures.h"

namespace quarvex {

CountFigures WorkOutFigures(const FiguresRequest& request, const LetterTables& alphabets,
                            const ShortString& phrase, std::int64_t phrase_matches,
                            CountHost& host) {
  CountFigures figures;
  figures.worked_out = true;
  figures.range = request.sweep;
  if (request.sweep) {
    SearchSession session;
    session.tables.UpperAlphabet = alphabets.UpperAlphabet;
    session.tables.LowerAlphabet = alphabets.LowerAlphabet;
    figures.sweep = SweepTotals(session, host, phrase, *request.sweep);
    figures.sweep_counts = session.Counts();
    if (session.StopRequested) {
      figures.stopped = true;
      return figures;
    }
  }
  if (request.baseline) {
    figures.baseline =
        RunBaseline(alphabets, phrase, phrase_matches, *request.baseline, request.seed, host);
    figures.stopped = figures.baseline->stopped;
  }
  return figures;
}

}  // namespace quarvex
