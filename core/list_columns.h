// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/batch_count.h"
#include "core/skeptic_figures.h"

namespace quarvex {

// The columns of a counted list's rows, written once: they make the CSV header, every CSV
// row (counted or refused) and the JSON Lines row's top-level counts, so a column can
// neither be added to one of them alone nor be spelt two ways.

// Which figures a column belongs to: its columns are there when the list asks for them
// (the count's always).
enum class ColumnGroup { kCount, kSweep, kBaseline, kWords };

// One field's value; empty (std::monostate) when the row has none: a refused row's counts
// and figures, figures that a stop cut short or that a phrase without letters has not.
using ListField = std::variant<std::monostate, std::int64_t, std::uint64_t, std::string>;

// What a row's columns read: the row, the list's depth and figures, and the sweep's
// summary worked out once for the row.
struct ListRowValues {
  const BatchRow& row;
  SearchDepth depth;
  const FiguresRequest& asked;
  std::optional<SweepSummary> sweep;  // when the row's sweep is complete
};

struct ListColumn {
  const char* name;  // in the CSV header
  ColumnGroup group;
  // Where the JSON Lines row holds the same value: a key of the object `json_object`
  // names ("baseline", "words"; the top level when null), or nowhere when `json_key` is
  // null (the JSON row gives the sweep's counts instead of its percentile and median).
  const char* json_object;
  const char* json_key;
  // Whether only a counted row has it: a refused row leaves it empty in the CSV and out
  // of the JSON. The others are in every row, null in the JSON when empty.
  bool counted_only;
  ListField (*value)(const ListRowValues& values);
};

// The columns of a list's rows when the figures `asked` are worked out, in order.
std::vector<const ListColumn*> ListColumns(const FiguresRequest& asked);

// The values `row` gives the columns of ListColumns(asked), one field per column.
std::vector<ListField> ListRowFields(const BatchRow& row, SearchDepth depth,
                                     const FiguresRequest& asked);

}  // namespace quarvex
