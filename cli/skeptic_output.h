// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/count_figures.h"
#include "engine/total_sweep.h"
#include "language/message_table.h"

namespace quarvex {

// Prints the sweep as a short table in the interface language of `messages`: 666's
// count, the median count of the range, the five most reached totals and 666's rank.
void PrintSweepTable(std::ostream& out, const MessageTable& messages, const TotalRange& range,
                     const std::vector<std::int64_t>& counts);

// Prints, when `figures` are complete, the sweep table (when a sweep was asked for), the
// baseline sentence, what the phrases of real words came to (WordsText), and last the
// verdict.
void PrintFiguresText(std::ostream& out, const MessageTable& messages, const CountFigures& figures);

// One CSV field: quoted (inner quotes doubled) when it holds a comma, a quote, CR or LF.
std::string CsvField(std::string_view text);

}  // namespace quarvex
