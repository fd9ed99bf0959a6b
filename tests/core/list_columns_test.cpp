// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/list_columns.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/count_json.h"
#include "core/count_run.h"

namespace quarvex {
namespace {

// A counted row with every figure complete: a sweep over 660..670 that holds 666, a
// baseline and the phrases of real words.
BatchRow CountedRow() {
  BatchRow row;
  row.phrase = "Fig leaf";
  row.alphabet_index = 0;
  row.outcome = CountOutcome::kFound;
  row.variants = 1000;
  row.matches = 12;
  row.best = 2;
  row.good = 10;
  row.rest = 0;
  CountFigures& figures = row.figures;
  figures.worked_out = true;
  figures.range = TotalRange{660, 670};
  figures.sweep = {5, 9, 3, 7, 1, 8, 12, 4, 6, 2, 11};
  figures.baseline = BaselineFigures{20, 18446744073709551615u, 1, 7, 15, 30, 6, false};
  WordsFigures words;
  words.list = "pets.txt";
  words.phrases = 4;
  words.at_least = 3;
  figures.words = words;
  return row;
}

FiguresRequest AskEverything() {
  FiguresRequest asked;
  asked.sweep = TotalRange{660, 670};
  asked.baseline = 20;
  asked.words = 4;
  return asked;
}

bool Empty(const ListField& field) { return std::holds_alternative<std::monostate>(field); }

// Every row has a field for each column, whatever it lacks, so the CSV's commas line up
// with the header: counted rows, refused ones, rows a stop cut short, rows without
// letters, for each choice of figures.
TEST(ListColumnsTest, EveryRowHasAFieldPerColumn) {
  FiguresRequest sweep_only;
  sweep_only.sweep = TotalRange{660, 670};
  FiguresRequest baseline_only;
  baseline_only.baseline = 5;
  FiguresRequest words_only;
  words_only.words = 4;
  const struct {
    const char* label;
    FiguresRequest asked;
    std::size_t columns;
  } asks[] = {{"no figures", {}, 9},
              {"sweep", sweep_only, 12},
              {"baseline", baseline_only, 16},
              {"words", words_only, 10},
              {"everything", AskEverything(), 20}};

  BatchRow refused;
  refused.phrase = "x";
  refused.alphabet_index = kChooseAlphabet;  // refused before the alphabet was chosen
  refused.refused = true;
  refused.message = "too short";
  BatchRow stopped = CountedRow();
  stopped.figures.stopped = true;
  BatchRow no_letters = CountedRow();
  no_letters.figures = CountFigures{};
  no_letters.figures.no_letters = true;
  // No list for the alphabet: nothing was drawn, which is no count of 0.
  BatchRow words_left_out = CountedRow();
  words_left_out.figures.words->left_out = WordsLeftOut::kNoList;
  words_left_out.figures.words->phrases = 0;
  words_left_out.figures.words->at_least = 0;
  const struct {
    const char* label;
    BatchRow row;
  } rows[] = {{"counted", CountedRow()},
              {"refused", refused},
              {"stopped", stopped},
              {"no letters", no_letters},
              {"words left out", words_left_out}};

  for (const auto& ask : asks) {
    const std::vector<const ListColumn*> columns = ListColumns(ask.asked);
    EXPECT_EQ(columns.size(), ask.columns) << ask.label;
    for (const auto& [label, row] : rows) {
      const std::vector<ListField> fields = ListRowFields(row, SearchDepth::kQuick, ask.asked);
      ASSERT_EQ(fields.size(), columns.size()) << ask.label << ", " << label;
      for (std::size_t i = 0; i < columns.size(); ++i) {
        const bool figure = columns[i]->group != ColumnGroup::kCount;
        // The phrase, alphabet, depth and outcome are in every row; a counted row has its
        // counts; figures only where they are complete.
        const bool expected_empty =
            (row.refused && columns[i]->counted_only) || (figure && !row.figures.Complete()) ||
            (row.refused && columns[i]->name == std::string("alphabet")) ||
            (row.figures.words && row.figures.words->left_out != WordsLeftOut::kNone &&
             columns[i]->name == std::string("words_at_least"));
        EXPECT_EQ(Empty(fields[i]), expected_empty)
            << ask.label << ", " << label << ": " << columns[i]->name;
      }
    }
  }
}

// The JSON Lines row holds each column's value under the column's key, so the CSV and the
// JSON cannot drift apart.
TEST(ListColumnsTest, JsonRowHoldsEachColumnUnderItsKey) {
  const BatchRow row = CountedRow();
  const FiguresRequest asked = AskEverything();
  const nlohmann::json json = nlohmann::json::parse(BatchRowJson(row, SearchDepth::kQuick));
  const std::vector<const ListColumn*> columns = ListColumns(asked);
  const std::vector<ListField> fields = ListRowFields(row, SearchDepth::kQuick, asked);
  int compared = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i]->json_key == nullptr) continue;
    const nlohmann::json& holder =
        columns[i]->json_object == nullptr ? json : json.at(columns[i]->json_object);
    ASSERT_TRUE(holder.contains(columns[i]->json_key)) << columns[i]->name;
    const nlohmann::json expected = std::visit(
        [](const auto& value) -> nlohmann::json {
          if constexpr (std::is_same_v<std::decay_t<decltype(value)>, std::monostate>) {
            return nullptr;
          } else {
            return value;
          }
        },
        fields[i]);
    EXPECT_EQ(holder.at(columns[i]->json_key), expected) << columns[i]->name;
    ++compared;
  }
  EXPECT_EQ(compared, 18);  // all but the sweep's percentile and median
  // A refused row keeps its phrase, alphabet (null), depth and outcome, and no count.
  BatchRow refused;
  refused.phrase = "x";
  refused.alphabet_index = kChooseAlphabet;  // refused before the alphabet was chosen
  refused.refused = true;
  refused.message = "too short";
  const nlohmann::json refused_json =
      nlohmann::json::parse(BatchRowJson(refused, SearchDepth::kNormal));
  EXPECT_EQ(refused_json, (nlohmann::json{{"phrase", "x"},
                                          {"alphabet", nullptr},
                                          {"depth", "normal"},
                                          {"outcome", "refused"},
                                          {"message", "too short"}}));
}

}  // namespace
}  // namespace quarvex
