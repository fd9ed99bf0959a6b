// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/list_columns.h"

#include "core/count_names.h"

namespace quarvex {
namespace {

using Values = ListRowValues;

// An absent number becomes the empty field, which stays distinct from a present 0.
ListField Number(std::optional<std::int64_t> value) {
  if (value) return *value;
  return {};
}

// The figures of a counted row, when they stand to be shown.
const CountFigures* Shown(const Values& v) {
  // Null for a refused row and for figures that are not complete, so the readers below need no
  // such test of their own. The pointer leads into the row and lives no longer than it.
  return !v.row.refused && v.row.figures.Complete() ? &v.row.figures : nullptr;
}

// Null also when the figures are complete but hold no baseline.
const BaselineFigures* Baseline(const Values& v) {
  const CountFigures* figures = Shown(v);
  return figures != nullptr && figures->baseline ? &*figures->baseline : nullptr;
}

// A counted row's count, an empty field for a refused one.
template <std::int64_t BatchRow::*field>
ListField Count(const Values& v) {
  // A counted row's zero is still returned as 0; only a refusal gives the empty field.
  if (v.row.refused) return {};
  return v.row.*field;
}

// The member is a template argument, so each column gets a plain function without captures, which
// ListColumn::value can point to.
template <std::int64_t BaselineFigures::*field>
ListField BaselineNumber(const Values& v) {
  const BaselineFigures* b = Baseline(v);
  if (b == nullptr) return {};
  return b->*field;
}

// The order here is the order of the columns and of each row's fields. ListColumns hands out
// pointers to these entries, so the table must stay in static storage.
constexpr ListColumn kColumns[] = {
    {"phrase", ColumnGroup::kCount, nullptr, "phrase", false,
     [](const Values& v) -> ListField { return v.row.phrase; }},
    {"alphabet", ColumnGroup::kCount, nullptr, "alphabet", false,
     [](const Values& v) -> ListField {
       // Widened from int to the signed 64-bit type a ListField holds. A refused row goes through
       // the same test, so it shows its alphabet whenever AlphabetNumber gives one.
       if (const std::optional<int> number = AlphabetNumber(v.row)) return std::int64_t{*number};
       return {};
     }},
    {"depth", ColumnGroup::kCount, nullptr, "depth", false,
     [](const Values& v) -> ListField { return DepthName(v.depth); }},
    {"outcome", ColumnGroup::kCount, nullptr, "outcome", false,
     [](const Values& v) -> ListField {
       // The refusal is tested first, so a refused row never shows the outcome stored in it.
       return std::string(v.row.refused ? kRefusedOutcome : OutcomeName(v.row.outcome));
     }},
    {"variants", ColumnGroup::kCount, nullptr, "variants", true, Count<&BatchRow::variants>},
    {"matches", ColumnGroup::kCount, nullptr, "matches", true, Count<&BatchRow::matches>},
    {"best", ColumnGroup::kCount, nullptr, "best", true, Count<&BatchRow::best>},
    {"good", ColumnGroup::kCount, nullptr, "good", true, Count<&BatchRow::good>},
    {"rest", ColumnGroup::kCount, nullptr, "rest", true, Count<&BatchRow::rest>},
    {"rank", ColumnGroup::kSweep, nullptr, "rank", true,
     [](const Values& v) { return v.sweep ? Number(v.sweep->rank) : ListField(); }},
    {"percentile", ColumnGroup::kSweep, nullptr, nullptr, true,
     [](const Values& v) { return v.sweep ? Number(v.sweep->percentile) : ListField(); }},
    {"median", ColumnGroup::kSweep, nullptr, nullptr, true,
     [](const Values& v) { return v.sweep ? Number(v.sweep->median) : ListField(); }},
    {"baseline_phrases", ColumnGroup::kBaseline, "baseline", "phrases", true,
     BaselineNumber<&BaselineFigures::phrases>},
    // Unsigned: every seed is printed as given.
    {"baseline_seed", ColumnGroup::kBaseline, "baseline", "seed", true,
     [](const Values& v) -> ListField {
       if (const BaselineFigures* b = Baseline(v)) return b->seed;
       return {};
     }},
    {"baseline_min", ColumnGroup::kBaseline, "baseline", "min", true,
     BaselineNumber<&BaselineFigures::min>},
    {"baseline_median", ColumnGroup::kBaseline, "baseline", "median", true,
     BaselineNumber<&BaselineFigures::median>},
    {"baseline_p90", ColumnGroup::kBaseline, "baseline", "p90", true,
     BaselineNumber<&BaselineFigures::p90>},
    {"baseline_max", ColumnGroup::kBaseline, "baseline", "max", true,
     BaselineNumber<&BaselineFigures::max>},
    {"baseline_at_least", ColumnGroup::kBaseline, "baseline", "at_least", true,
     BaselineNumber<&BaselineFigures::at_least>},
    // Empty too when the words were left out (no list, no word of the phrase's length).
    {"words_at_least", ColumnGroup::kWords, "words", "at_least", true,
     [](const Values& v) -> ListField {
       const CountFigures* figures = Shown(v);
       if (figures == nullptr || !figures->words) return {};
       if (figures->words->left_out != WordsLeftOut::kNone) return {};
       // Reached only with words really compared, so a 0 here is a result and not a gap.
       return figures->words->at_least;
     }},
};

// Looks at what the list asked for, not at what a row holds: a row lacking a figure gets an empty
// field and keeps its column.
bool GroupAsked(ColumnGroup group, const FiguresRequest& asked) {
  switch (group) {
    case ColumnGroup::kCount:
      return true;
    case ColumnGroup::kSweep:
      return asked.sweep.has_value();
    case ColumnGroup::kBaseline:
      return asked.baseline.has_value();
    case ColumnGroup::kWords:
      return asked.words.has_value();
  }
  return false;
}

}  // namespace

// Filters the table without reordering it. With only a baseline asked for, the nine count columns
// are followed by the seven baseline ones, sixteen in all.
std::vector<const ListColumn*> ListColumns(const FiguresRequest& asked) {
  std::vector<const ListColumn*> columns;
  for (const ListColumn& column : kColumns) {
    // The loop variable must stay a reference: the address of a copy would dangle after the loop.
    if (GroupAsked(column.group, asked)) columns.push_back(&column);
  }
  return columns;
}

std::vector<ListField> ListRowFields(const BatchRow& row, SearchDepth depth,
                                     const FiguresRequest& asked) {
  // Holds references to `row` and `asked`, so it must not outlive this call. The summary starts
  // empty, and the three sweep columns stay empty unless it is filled below.
  Values values{row, depth, asked, std::nullopt};
  // The sweep's figures come from its range: the one the row was counted with.
  if (const CountFigures& figures = row.figures;
      !row.refused && asked.sweep && figures.Complete() && figures.range) {
    // Done once here because rank, percentile and median all read it. The condition above also
    // guards the dereference of asked.sweep.
    values.sweep = SummarizeSweep(*asked.sweep, figures.sweep);
  }
  std::vector<ListField> fields;
  // Uses the same `asked` as the header must, so field i belongs to column i. A column without a
  // value still adds its empty field; skipping it would shift the later ones.
  for (const ListColumn* column : ListColumns(asked)) fields.push_back(column->value(values));
  return fields;
}

}  // namespace quarvex
