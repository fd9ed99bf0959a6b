// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/match_section.h"

#include "letters/floor_division.h"
#include "letters/letter_values.h"
#include "platform/code_page.h"
#include "report/markup_writer.h"

namespace quarvex {
namespace {

// Builds the HTML of one match section. AppendMatchSection first has FillCells work out every
// letter's value and the grid of cells, then writes the heading or rule, the written-out sum and
// the table from those results. The grid and the values are scratch data in ReportState, rewritten
// for each section, while ReportBody and ReportTier carry over from one section to the next. So
// the order in which matches arrive decides which section opens a tier.
constexpr std::string_view kTierAnchors[] = {"best", "good", "lo"};

const std::string& TierTitle(const MessageTable& messages, int tier) {
  if (tier == 1) return messages.mFunnyCorespondences;
  if (tier == 2) return messages.mOtherCorespondences;
  return messages.mRestOfCorespondences;
}

// Fills report.cell_letters (rows x Columns) with the highest alphabet position whose
// value each cell shows, 0 for an empty cell: the same answer as FindLetterByValue for
// every cell, found in one walk over the alphabet.
void FillCells(ReportState& report, const LetterTables& tables, std::int32_t Columns,
               std::int32_t FirstColumn, std::int32_t FirstRow, bool Reversed,
               std::int32_t MirrorMask, std::int32_t rows) {
  // The grid is stored row by row, so cell (r, k) is at r * Columns + k.
  const auto n = static_cast<std::int32_t>(tables.ActiveAlphabet.size());
  const std::int32_t row_step = RowStep(Columns, FirstColumn);
  report.cell_letters.assign(static_cast<std::size_t>(rows) * Columns, 0);
  // Ranks start at 1, so entry 0 goes unused. Values left from the section before are harmless, as
  // the loop overwrites entries 1 to n.
  report.letter_values.resize(n + 1);
  // The walk must go upwards: when two letters share a value, the later one overwrites the cell,
  // which leaves the highest position there.
  for (std::int32_t i = 1; i <= n; ++i) {
    const auto letter = static_cast<unsigned char>(tables.ActiveAlphabet[i - 1]);
    const std::int32_t value =
        LetterValue(tables, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, letter);
    report.letter_values[i] = value;
    // Cell (r, k) shows row_step * (FirstRow + r) + FirstColumn + k.
    const std::int32_t offset = value - FirstColumn;
    // A row shows the value when k falls within 0 to Columns - 1, which bounds the rows from both
    // sides. With 5 columns, row_step 5, FirstRow 0, FirstColumn 1 and value 13, offset is 12 and
    // both bounds are 2, giving k = 2. With row_step 4 the bounds are 2 and 3, so the letter
    // appears in two rows.
    const auto first_row =
        static_cast<std::int32_t>(CeilDiv(offset - Columns + 1, row_step) - FirstRow);
    const auto last_row = static_cast<std::int32_t>(FloorDiv(offset, row_step) - FirstRow);
    // Clamping to the grid drops letters whose value lies above or below the rows shown; they
    // still keep their entry in letter_values.
    for (std::int32_t r = std::max(first_row, 0); r <= last_row && r < rows; ++r) {
      const std::int32_t k = offset - row_step * (FirstRow + r);
      if (k >= 0 && k < Columns) report.cell_letters[static_cast<std::size_t>(r) * Columns + k] = i;
    }
  }
}

}  // namespace

void AppendMatchSection(ReportState& report, const LetterTables& tables,
                        const MessageTable& messages, std::string_view Phrase,
                        const FoundVariant& match) {
  // The names bind to the fields of FoundVariant by position, so reordering fields there changes
  // what they mean here.
  const auto [Columns, FirstColumn, FirstRow, Reversed, MirrorMask, Weighted, Tier,
              earlier_matches] = match;
  MarkupWriter out(report.ReportBody);
  const auto n = static_cast<std::int32_t>(tables.ActiveAlphabet.size());
  // Rounds up so that a partly filled last row counts: 33 letters in 7 columns give 39 / 7 = 5
  // rows. Columns must not be 0.
  const std::int32_t rows = (n + Columns - 1) / Columns;
  FillCells(report, tables, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, rows);

  // Only a rise in tier opens a new part of the page. Tiers 1, 1, 2 give a heading, a rule and a
  // heading.
  if (Tier > report.ReportTier) {
    // If the first section of a search is already tier 3, it starts without a heading, but the
    // tier is still recorded.
    if (Tier < 3 || report.ReportTier > 0) {
      // Tier must be 1 to 3 here. The anchor names have to match the link targets that PageHead
      // writes.
      out.Raw("<hr><br><a name=\"").Raw(kTierAnchors[Tier - 1]);
      out.Raw("\"></a><center><font color=purple size=5>");
      out.Text(report.code, TierTitle(messages, Tier)).Raw("</font></center><br>");
    }
    report.ReportTier = Tier;
  } else {
    out.Raw("<hr>");
  }
  out.Raw("<br><center>");
  out.Raw("<font color=red><b>").Text(report.code, messages.mCountingVariant).Raw(" ");
  out.Number(earlier_matches + 1).Raw("</b></font><br><br>");

  out.Text(report.code, messages.mNumericalCorrespondence).Raw(" \"<font color=blue>");
  out.CountedText(report.code, Phrase, true).Raw("</font>\": <b>(");
  // The last letter of the phrase takes no "+" after it.
  std::size_t last_letter = 0;
  // Holds the index after the last counted byte, so for "AB !" with only A and B counted it is 2,
  // and B at index 1 gets no plus sign.
  for (std::size_t i = 0; i < Phrase.size(); ++i) {
    if (tables.LetterRank[static_cast<unsigned char>(Phrase[i])] != 0) last_letter = i + 1;
  }
  for (std::size_t i = 0; i < Phrase.size(); ++i) {
    const auto c = static_cast<unsigned char>(Phrase[i]);
    if (tables.LetterRank[c] == 0) continue;
    const std::int32_t v = report.letter_values[tables.LetterRank[c]];
    // Parentheses keep a negative term readable after a plus sign, as in 5+(-3).
    if (v < 0) {
      out.Raw("(").Number(v).Raw(")");
    } else {
      out.Number(v);
    }
    // The weight is the byte's place in the whole phrase, uncounted bytes included: in "A B" the B
    // is multiplied by 3.
    if (Weighted) out.Raw("*").Number(static_cast<std::int64_t>(i + 1));
    if (i + 1 < last_letter) out.Raw("+");
  }
  // The total is fixed text and is not added up here, so the caller must pass a match that really
  // has this sum.
  out.Raw("=666)</b></center><br><br><br>");

  out.Raw("<center><table border=1 cellspacing=0 cellpadding=0 bgcolor=#ffffff>");
  out.Raw("<tr><th BGCOLOR=#e0e0e0></th>");
  for (std::int32_t k = 1; k <= Columns; ++k) {
    out.Raw("<th BGCOLOR=#e0e0e0>").Number(FirstColumn + k - 1).Raw("</th>");
  }
  out.Raw("</tr>");
  // Must be the same step that FillCells used, so that row heading plus column heading equals the
  // value of the letter in the cell.
  const std::int32_t row_step = RowStep(Columns, FirstColumn);
  for (std::int32_t r = 1; r <= rows; ++r) {
    out.Raw("<tr><th BGCOLOR=#e0e0e0>").Number(row_step * (FirstRow + r - 1)).Raw("</th>");
    const std::uint8_t* cells = &report.cell_letters[static_cast<std::size_t>(r - 1) * Columns];
    for (std::int32_t k = 0; k < Columns; ++k) {
      out.Raw("<td><center> ");
      if (const std::uint8_t index = cells[k]; index != 0) {
        // Ranks count from 1 and the alphabet's bytes from 0, hence the - 1.
        out.Raw("<big>").CountedText(report.code,
                                     std::string_view(&tables.ActiveAlphabet[index - 1], 1), false);
        out.Raw("</big><br><small>(").Number(report.letter_values[index]).Raw(")</small>");
      }
      out.Raw(" </center></td>");
    }
    out.Raw("</tr>");
  }
  out.Raw("</table></center><br>");
}

}  // namespace quarvex
