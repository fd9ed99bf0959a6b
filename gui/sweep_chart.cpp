// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sweep_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <algorithm>

#include "gui/translate_form.h"
#include "language/message_format.h"

namespace quarvex {
namespace {

// Draws a sweep of counts, one per total in a range, as a filled step outline with a translucent
// band over the middle half and a marker at 666. SetSweep stores the data, works out the band and
// asks for a repaint. On painting, DrawnParts turns the widget's present size and font into
// rectangles, and paintEvent fills them. Until a sweep with counts arrives, the frame alone is
// drawn.
const QColor kColumns(0x2a, 0x6f, 0xdb);
const QColor kBand(0xf0, 0xa0, 0x00, 0x4c);
const QColor kMaroon(0x80, 0x00, 0x00);

}  // namespace

// Sorts a copy, then takes the values a quarter and three quarters of the way along, the lower
// position rounded down and the upper one up, so at least half of the counts lie within. With 8
// counts, last is 7 and the positions are 1 and 6. `counts` must not be empty, or size() - 1 wraps
// around.
CountBand MiddleHalf(const std::vector<std::int64_t>& counts) {
  std::vector<std::int64_t> sorted = counts;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t last = sorted.size() - 1;
  return {sorted[last / 4], sorted[(3 * last + 3) / 4]};
}

SweepChart::SweepChart(QWidget* parent) : QFrame(parent) {
  // Label666 reads this text back at every call, so a replacement set on the property shows at the
  // next paint.
  setProperty(kCaptionProperty, QStringLiteral("666: %1 counting variants, rank %2 of %3"));
  setMinimumSize(480, 220);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// counts[i] belongs to the total range.from + i; the 666 lookups rely on this. The band is taken
// from counts_, since `counts` has been moved from by then.
void SweepChart::SetSweep(const TotalRange& range, std::vector<std::int64_t> counts,
                          std::optional<std::int64_t> rank, std::string digit_separator) {
  range_ = range;
  digit_separator_ = std::move(digit_separator);
  counts_ = std::move(counts);
  rank_ = rank;
  band_ = counts_.empty() ? std::nullopt : std::optional<CountBand>(MiddleHalf(counts_));
  update();
}

QString SweepChart::Grouped(std::int64_t number) const {
  return QString::fromStdString(GroupDigits(number, digit_separator_));
}

// Empty without counts, without a rank or when 666 lies outside the range; the mark itself needs
// no rank.
QString SweepChart::Label666() const {
  if (counts_.empty() || !range_.Contains(666) || !rank_) return {};
  return property(kCaptionProperty)
      .toString()
      .arg(Grouped(counts_[666 - range_.from]), Grouped(*rank_),
           Grouped(static_cast<std::int64_t>(counts_.size())));
}

QFont SweepChart::BoldFont() const {
  QFont bold = font();
  bold.setBold(true);
  return bold;
}

// Lays the chart out in widget coordinates. Parts that are not to be drawn keep an empty
// rectangle.
SweepChart::Parts SweepChart::DrawnParts() const {
  Parts parts;
  if (counts_.empty()) return parts;
  const QFontMetricsF metrics(font());
  const QFontMetricsF bold(BoldFont());
  const double line = metrics.height();
  const std::int64_t highest =
      std::max<std::int64_t>(1, *std::max_element(counts_.begin(), counts_.end()));
  const double number_width =
      std::max(metrics.horizontalAdvance(Grouped(highest)), metrics.horizontalAdvance("0"));
  const double left = number_width + 8;
  const double right = width() - 8;
  // From the top: the 666 label's row, half a line for the highest count centred on the
  // top of the columns, the columns, then the row of totals.
  const double label_row = 2;
  const double top = label_row + bold.height() + 4 + line / 2;
  const double base = height() - line - 6;
  parts.plot = QRectF(QPointF(left, top), QPointF(right, base));
  parts.highest = QRectF(left - 4 - number_width, top - line / 2, number_width, line);
  parts.zero = QRectF(left - 4 - number_width, base - line, number_width, line);
  const double totals_top = base + 3;
  const QString from_text = Grouped(range_.from);
  const QString to_text = Grouped(range_.to);
  parts.from = QRectF(left, totals_top, metrics.horizontalAdvance(from_text), line);
  parts.to = QRectF(right - metrics.horizontalAdvance(to_text), totals_top,
                    metrics.horizontalAdvance(to_text), line);
  if (!range_.Contains(666)) return parts;
  const double column = (right - left) / static_cast<double>(counts_.size());
  // The 0.5 aims at the column's centre: with a range from 600 and columns 4 pixels wide, 666 sits
  // 66.5 * 4 = 266 pixels right of the plot's left edge.
  const double middle = left + (static_cast<double>(666 - range_.from) + 0.5) * column;
  const double total_width = bold.horizontalAdvance(QStringLiteral("666"));
  parts.total666 = QRectF(middle - total_width / 2, totals_top, total_width, bold.height());
  // A total that would run into the 666 under its mark is left out.
  if (parts.from.adjusted(-4, 0, 4, 0).intersects(parts.total666)) parts.from = QRectF();
  if (parts.to.adjusted(-4, 0, 4, 0).intersects(parts.total666)) parts.to = QRectF();
  // Left of the mark where it fits, else as far left as it must; elided when wider than
  // the chart.
  parts.label666_text = bold.elidedText(Label666(), Qt::ElideRight, width() - 4);
  const double label_width = bold.horizontalAdvance(parts.label666_text);
  // The inner max keeps the upper bound from falling below 2, as std::clamp requires. In a chart
  // 480 wide, a 200-pixel label with its mark at 100 would start at -106 and is moved to 2.
  const double label_left =
      std::clamp(middle - 6 - label_width, 2.0, std::max(2.0, width() - 2 - label_width));
  parts.label666 = QRectF(label_left, label_row, label_width, bold.height());
  return parts;
}

void SweepChart::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (counts_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const Parts parts = DrawnParts();
  // At least 1, so that a sweep of zeros does not divide by zero in y(). Must match the value
  // DrawnParts measures for the top label.
  const std::int64_t highest =
      std::max<std::int64_t>(1, *std::max_element(counts_.begin(), counts_.end()));
  const double left = parts.plot.left();
  const double right = parts.plot.right();
  const double top = parts.plot.top();
  const double base = parts.plot.bottom();
  const double column = (right - left) / static_cast<double>(counts_.size());
  // Zero lands on the base and the highest count on the top: with base 200, top 40 and highest 80,
  // a count of 20 gives 160.
  auto y = [&](std::int64_t count) {
    return base - static_cast<double>(count) / static_cast<double>(highest) * (base - top);
  };

  QPainterPath outline(QPointF(left, base));
  for (std::size_t i = 0; i < counts_.size(); ++i) {
    // Two points at the same height give each total a flat step, which meets the next without a
    // gap.
    outline.lineTo(left + static_cast<double>(i) * column, y(counts_[i]));
    outline.lineTo(left + static_cast<double>(i + 1) * column, y(counts_[i]));
  }
  outline.lineTo(right, base);
  outline.closeSubpath();
  painter.fillPath(outline, kColumns);
  // Over the columns, translucent: half of the totals have counts within it.
  painter.fillRect(QRectF(QPointF(left, y(band_->high)), QPointF(right, y(band_->low))), kBand);

  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawLine(QPointF(left, base), QPointF(right, base));
  painter.drawText(parts.highest, Qt::AlignRight | Qt::AlignVCenter, Grouped(highest));
  painter.drawText(parts.zero, Qt::AlignRight | Qt::AlignBottom, QStringLiteral("0"));
  if (!parts.from.isEmpty()) painter.drawText(parts.from, Qt::AlignLeft, Grouped(range_.from));
  if (!parts.to.isEmpty()) painter.drawText(parts.to, Qt::AlignRight, Grouped(range_.to));

  if (!range_.Contains(666)) return;
  // Taken from the laid-out 666, so the line, the dot and the number share one centre.
  const double middle = parts.total666.center().x();
  painter.setPen(QPen(kMaroon, 2));
  painter.setBrush(kMaroon);
  painter.drawLine(QPointF(middle, top - 4), QPointF(middle, base));
  painter.drawEllipse(QPointF(middle, y(counts_[666 - range_.from])), 4, 4);
  painter.setFont(BoldFont());
  painter.drawText(parts.total666, Qt::AlignHCenter, QStringLiteral("666"));
  painter.drawText(parts.label666, Qt::AlignLeft, parts.label666_text);
}

}  // namespace quarvex
