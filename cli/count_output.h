// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "core/classic_figures.h"
#include "core/count_run.h"
#include "language/message_table.h"

namespace quarvex {

// One count as quarvex-cli shows it: its report and what was asked of it.
struct CliCount {
  std::string_view phrase;
  SearchDepth depth = SearchDepth::kNormal;
  bool page_asked = true;  // false for a sweep alone, which writes no page
  bool json = false;
  const MessageTable* messages = nullptr;
  const CountReport* report = nullptr;
  // The display name of the alphabet counted with, in the interface language.
  std::string alphabet_name;
  // The classic ciphers --classic asks for; null without it.
  const ClassicFigures* classic = nullptr;
};

// Refused input or options: `message` goes to `err`, and with `json` one object saying
// so goes to `out` as well, so that a script reading stdout learns of it too.
// Returns kExitRefused.
int Refuse(const std::string& message, bool json, std::ostream& out, std::ostream& err);

// The exit status of a count: refused, page not written, found, stopped or not found.
int ExitStatusOf(const CountReport& report);

// Shows the count's boxes in order: a refusal (as Refuse does), the page's failures on
// `err`, and the outcome on `out` as text or as the count's JSON line (CountJson, with
// the classic ciphers when asked for).
// Returns the exit status.
int PrintCount(const CliCount& count, std::ostream& out, std::ostream& err);

// The outcome as text: the chosen alphabet, the outcome box (`box`, the report's), the
// page, the sweep table and baseline sentence, and the classic ciphers.
void PrintCountText(const CliCount& count, const MessageBoxText& box, std::ostream& out);

}  // namespace quarvex
