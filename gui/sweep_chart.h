// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QFrame>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/total_sweep.h"

namespace quarvex {

// The counts that the middle half of the totals lie within: `low`, the count a quarter
// of the totals stay below, and `high`, the one a quarter stay above (the lower and the
// upper quartile, each the nearer entry of the sorted counts). Requires `counts` not empty.
struct CountBand {
  std::int64_t low = 0;
  std::int64_t high = 0;
};
CountBand MiddleHalf(const std::vector<std::int64_t>& counts);

// How many variants reach each total of a sweep: one column per total, the middle half of
// the totals as a band across, 666 marked with its count and rank. Its caption
// (kCaptionProperty, translated like a panel's) is the 666 label: %1 the count, %2 the
// rank, %3 the number of totals. The axis titles are labels of the window around it.
class SweepChart final : public QFrame {
  Q_OBJECT

 public:
  explicit SweepChart(QWidget* parent = nullptr);

  // Shows `counts` (counts[i] for range.from + i) with 666's `rank`, numbers grouped by
  // threes with `digit_separator` as the interface language groups them; an empty
  // `counts` clears the chart.
  void SetSweep(const TotalRange& range, std::vector<std::int64_t> counts,
                std::optional<std::int64_t> rank, std::string digit_separator = {});

  const std::vector<std::int64_t>& Counts() const { return counts_; }
  // The band drawn; none while the chart is empty.
  std::optional<CountBand> Band() const { return band_; }
  // The 666 label as drawn (the caption filled in); empty without 666 in the range.
  QString Label666() const;

  // Where the chart draws its parts, in its own coordinates: the area of the columns, the
  // count axis's numbers left of it, the totals under it and the 666 label on a row of
  // its own above it. A text that is not drawn has an empty rectangle. None overlaps
  // another, and all lie inside the chart whenever it has at least its minimum size.
  struct Parts {
    QRectF plot;
    QRectF highest;   // the highest count, level with the top of the columns
    QRectF zero;      // 0, level with their base
    QRectF from;      // the first total, under the first column
    QRectF to;        // the last total, under the last column
    QRectF total666;  // "666" under its mark
    QRectF label666;  // Label666(), elided to the chart's width when it is wider
    QString label666_text;
  };
  // The parts as the chart draws them now; all empty while it shows no counts.
  Parts DrawnParts() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // `number` as the chart writes it.
  QString Grouped(std::int64_t number) const;
  // The font of the 666 mark and its label.
  QFont BoldFont() const;

  TotalRange range_{1, 999};
  std::vector<std::int64_t> counts_;
  std::optional<std::int64_t> rank_;
  std::optional<CountBand> band_;
  std::string digit_separator_;
};

}  // namespace quarvex
