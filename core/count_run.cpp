#include "core/count_run.h"

#include <algorithm>

#include "core/alphabet_choice.h"
#include "core/alphabet_files.h"
#include "core/searched_page.h"
#include "platform/clock.h"

namespace quarvex {
namespace {

CountOutcome OutcomeOf(int result, const SearchSession& session) {
  if (result == kFoundResult) return CountOutcome::kFound;
  return session.StopRequested ? CountOutcome::kStopped : CountOutcome::kNotFound;
}

// The alphabet of list entry `index`: from the alphabets already read when they hold
// it, else from its file.
void LoadCountAlphabet(const CountRequest& request, int index, LetterTables& tables) {
  if (request.alphabets != nullptr && index >= 0 &&
      static_cast<std::size_t>(index) < request.alphabets->size()) {
    const LetterTables& read = (*request.alphabets)[static_cast<std::size_t>(index)];
    tables.UpperAlphabet = read.UpperAlphabet;
    tables.LowerAlphabet = read.LowerAlphabet;
    return;
  }
  LoadAlphabet(tables, request.directory, index);
}

MessageBoxText OutcomeBoxOf(const CountReport& report, const MessageTable& messages) {
  return OutcomeBox(messages, report.outcome, report.counts.MatchCount, report.milliseconds,
                    report.page_path, report.page_written);
}

}  // namespace

CountReport RunCount(const CountRequest& request, CountHost& host) {
  const MessageTable& messages = *request.messages;
  CountReport report;
  ShortString phrase;
  report.phrase_check = CheckPhrase(request.phrase, &phrase);
  if (report.phrase_check != PhraseCheck::kOk) {
    report.boxes.push_back(
        {CountBoxKind::kPhraseRefused, PhraseCheckBox(messages, report.phrase_check)});
    host.CountDone(report);
    return report;
  }
  host.CountBegins();

  report.alphabet_index = request.alphabet_index;
  if (request.alphabet_index == kChooseAlphabet) {
    report.alphabet_chosen = true;
    // Without any alphabet, the first file is the one looked for.
    const int best = request.alphabets != nullptr
                         ? BestCoveringAlphabetIndex(*request.alphabets, phrase)
                         : BestCoveringAlphabetIndex(request.directory, phrase);
    report.alphabet_index = std::max(best, 0);
  }
  report.alphabet_path = AlphabetPath(request.directory, report.alphabet_index + 1);
  SearchSession session;
  LoadCountAlphabet(request, report.alphabet_index, session.tables);
  if (session.tables.UpperAlphabet.empty() && session.tables.LowerAlphabet.empty()) {
    report.stage = CountStage::kNoAlphabet;
    report.boxes.push_back({CountBoxKind::kNoAlphabet, AlphabetErrorBox(messages)});
    host.CountDone(report);
    return report;
  }

  report.stage = CountStage::kCounted;
  if (request.page != nullptr) report.page_path = request.page->Path();
  const std::int64_t start = MillisecondClock();
  const SearchedPage searched =
      SearchWithPage(session, host, phrase, request.engine, messages, request.page);
  report.page_status = searched.page_status;
  report.milliseconds = MillisecondClock() - start;
  report.counts = session.Counts();
  report.outcome = OutcomeOf(searched.result, session);
  report.page_written =
      request.page != nullptr && report.page_status.ok() && !searched.page_cut_short;

  if (report.page_status.code() == Status::Code::kCreateFailed) {
    report.boxes.push_back({CountBoxKind::kCreateFailed,
                            {CreateFailedText(messages, report.page_path), kCreateFailedCaption,
                             MessageIcon::kError}});
  }
  if (report.page_status.code() == Status::Code::kWriteFailed) {
    report.boxes.push_back({CountBoxKind::kWriteFailed,
                            {PageWriteErrorText(report.page_status), "", MessageIcon::kError}});
  }
  report.boxes.push_back({CountBoxKind::kOutcome, OutcomeBoxOf(report, messages)});
  host.CountDone(report);

  if (request.figures.Asked() && report.outcome != CountOutcome::kStopped) {
    report.figures = WorkOutFigures(request.figures, session.tables, report.alphabet_index, phrase,
                                    report.counts, messages, host);
    if (report.figures.stopped) {
      report.outcome = CountOutcome::kStopped;
      report.boxes.back().box = OutcomeBoxOf(report, messages);
    }
  }
  return report;
}

std::string PageWriteErrorText(const Status& status) {
  return "Unable to write the result page \"" + status.path() + "\": " + status.reason();
}

}  // namespace quarvex
