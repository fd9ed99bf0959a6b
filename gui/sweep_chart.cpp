// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/sweep_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <QVariant>
#include <algorithm>

#include "core/verdict.h"
#include "gui/translate_form.h"

namespace quarvex {
namespace {

const QColor kColumns(0x2a, 0x6f, 0xdb);
const QColor kBand(0xf0, 0xa0, 0x00, 0x4c);
const QColor kMaroon(0x80, 0x00, 0x00);

}  // namespace

CountBand MiddleHalf(const std::vector<std::int64_t>& counts) {
  std::vector<std::int64_t> sorted = counts;
  std::sort(sorted.begin(), sorted.end());
  const std::size_t last = sorted.size() - 1;
  return {sorted[last / 4], sorted[(3 * last + 3) / 4]};
}

SweepChart::SweepChart(QWidget* parent) : QFrame(parent) {
  setProperty(kCaptionProperty, QStringLiteral("666: %1 counting variants, rank %2 of %3"));
  setMinimumSize(480, 220);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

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

QString SweepChart::Label666() const {
  if (counts_.empty() || !range_.Contains(666) || !rank_) return {};
  return property(kCaptionProperty)
      .toString()
      .arg(Grouped(counts_[666 - range_.from]), Grouped(*rank_),
           Grouped(static_cast<std::int64_t>(counts_.size())));
}

void SweepChart::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  if (counts_.empty()) return;
  QPainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics = painter.fontMetrics();
  const std::int64_t highest =
      std::max<std::int64_t>(1, *std::max_element(counts_.begin(), counts_.end()));
  const QString highest_text = Grouped(highest);
  const double left = metrics.horizontalAdvance(highest_text) + 8;
  const double right = width() - 8;
  const double top = metrics.height() * 1.5 + 4;
  const double base = height() - metrics.height() - 6;
  const double column = (right - left) / static_cast<double>(counts_.size());
  auto y = [&](std::int64_t count) {
    return base - static_cast<double>(count) / static_cast<double>(highest) * (base - top);
  };

  QPainterPath outline(QPointF(left, base));
  for (std::size_t i = 0; i < counts_.size(); ++i) {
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
  const double text_y = base + metrics.ascent() + 3;
  painter.drawText(QRectF(0, top - metrics.height() / 2.0, left - 4, metrics.height()),
                   Qt::AlignRight | Qt::AlignVCenter, highest_text);
  painter.drawText(QRectF(0, base - metrics.height(), left - 4, metrics.height()),
                   Qt::AlignRight | Qt::AlignBottom, QStringLiteral("0"));
  painter.drawText(QPointF(left, text_y), Grouped(range_.from));
  const QString to_text = Grouped(range_.to);
  painter.drawText(QPointF(right - metrics.horizontalAdvance(to_text), text_y), to_text);

  if (!range_.Contains(666)) return;
  const double middle = left + (static_cast<double>(666 - range_.from) + 0.5) * column;
  painter.setPen(QPen(kMaroon, 2));
  painter.setBrush(kMaroon);
  painter.drawLine(QPointF(middle, top - 4), QPointF(middle, base));
  painter.drawEllipse(QPointF(middle, y(counts_[666 - range_.from])), 4, 4);
  QFont bold = painter.font();
  bold.setBold(true);
  painter.setFont(bold);
  const QFontMetrics bold_metrics(bold);
  const QString total = QStringLiteral("666");
  painter.drawText(QPointF(middle - bold_metrics.horizontalAdvance(total) / 2.0, text_y), total);
  // Left of the mark, or from the left edge when it does not fit there.
  const QString label = Label666();
  const double label_width = bold_metrics.horizontalAdvance(label);
  painter.drawText(QPointF(std::max(2.0, middle - 6 - label_width), top - 10), label);
}

}  // namespace quarvex
