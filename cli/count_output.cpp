// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/count_output.h"

#include "cli/exit_status.h"
#include "cli/skeptic_output.h"
#include "core/classic_json.h"
#include "core/count_json.h"
#include "core/other_words_texts.h"
#include "language/message_format.h"

namespace quarvex {
namespace {

void PrintBox(std::ostream& stream, const MessageBoxText& box) {
  stream << box.caption << "\n" << box.text << "\n";
}

}  // namespace

int Refuse(const std::string& message, bool json, std::ostream& out, std::ostream& err) {
  err << message << "\n";
  if (json) out << RefusedJson(message) << "\n";
  return kExitRefused;
}

int ExitStatusOf(const CountReport& report) {
  if (report.stage != CountStage::kCounted) return kExitRefused;
  if (!report.page_status.ok()) return kExitPageNotWritten;
  switch (report.outcome) {
    case CountOutcome::kFound:
      return kExitFound;
    case CountOutcome::kStopped:
      return kExitStopped;
    case CountOutcome::kNotFound:
      break;
  }
  return kExitNotFound;
}

int PrintCount(const CliCount& count, std::ostream& out, std::ostream& err) {
  const CountReport& report = *count.report;
  for (const CountBox& box : report.boxes) {
    const std::string refusal = box.box.caption + "\n" + box.box.text;
    switch (box.kind) {
      case CountBoxKind::kPhraseRefused:
        return Refuse(refusal, count.json, out, err);
      case CountBoxKind::kNoAlphabet:
        // The file that was looked for, after the message table's text.
        return Refuse(refusal + " \"" + report.alphabet_path +
                          "\"\n--list-alphabets shows the alphabet files",
                      count.json, out, err);
      case CountBoxKind::kCreateFailed:
        // The window's box asks to remove a file; here the system's reason says what failed.
        err << "quarvex-cli: " << PageWriteErrorText(*count.messages, report.page_status) << "\n";
        break;
      case CountBoxKind::kWriteFailed:
        err << "quarvex-cli: " << box.box.text << "\n";
        break;
      case CountBoxKind::kOutcome:
        if (count.json) {
          const std::string json = CountJson(count.phrase, count.depth, report);
          out << (count.classic != nullptr ? WithClassicJson(json, *count.classic) : json) << "\n";
        } else {
          PrintCountText(count, box.box, out);
        }
        break;
    }
  }
  return ExitStatusOf(report);
}

void PrintCountText(const CliCount& count, const MessageBoxText& box, std::ostream& out) {
  const CountReport& report = *count.report;
  const MessageTable& messages = *count.messages;
  if (report.alphabet_chosen) {
    out << FillIn(messages.mAlphabetChosen, {count.alphabet_name}) << "\n";
  }
  if (!report.counted_phrase.empty() && report.counted_phrase != count.phrase) {
    out << FillIn(messages.mCountedAs, {report.counted_phrase}) << "\n";
  }
  // The letters left out are named here, beside what was counted, rather than after the
  // box's own text, where the window and the web page show them.
  MessageBoxText shown = box;
  if (!report.left_out_text.empty()) {
    out << report.left_out_text << "\n";
    const std::string tail = "\n" + report.left_out_text;
    if (shown.text.ends_with(tail)) shown.text.resize(shown.text.size() - tail.size());
  }
  // The box says whether the page was written; the page is named only when it was.
  if (report.outcome == CountOutcome::kStopped || count.page_asked) {
    PrintBox(out, shown);
  } else {
    // Without a page the found box's text, which names the page, is left out.
    out << shown.caption << "\n";
    if (report.outcome != CountOutcome::kFound) out << shown.text << "\n";
  }
  if (report.outcome != CountOutcome::kFound && report.page_written) {
    out << FillIn(messages.mResultPage, {report.page_path}) << "\n";
  }
  PrintFiguresText(out, messages, report.figures);
  if (report.other_words) {
    for (const std::string& line : OtherWordsLines(messages, *report.other_words, count.phrase)) {
      out << line << "\n";
    }
  }
  if (count.classic != nullptr) {
    for (const std::string& line : ClassicLines(messages, *count.classic)) {
      out << line << "\n";
    }
  }
}

}  // namespace quarvex
