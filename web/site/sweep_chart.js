// SPDX-License-Identifier: GPL-3.0-or-later
// The skeptic's figures on the page: the verdict sentence, then how many variants reach
// each total (one column per total, the middle half of the totals as a band, 666 marked
// and labelled with its count and rank, both axes titled) as plain inline SVG, and the
// sentences of the random phrases and of the real words that the core wrote in the
// interface language.
import {lettersCounted, verdictText} from './replies.js';

const kSvgNamespace = 'http://www.w3.org/2000/svg';

// The chart is drawn in CSS pixels at the width it is shown, so its texts keep this size
// on a phone as on a desktop.
const kFontPx = 13;
const kNarrowestPx = 280;

// One SVG element with these attributes.
function svgElement(name, attributes, text) {
  const element = document.createElementNS(kSvgNamespace, name);
  for (const [key, value] of Object.entries(attributes || {})) element.setAttribute(key, value);
  if (text !== undefined) element.textContent = text;
  return element;
}

// `template` with %1, %2, ... replaced by `values` in order.
export function fillTemplate(template, values) {
  return template.replace(/%(\d)/g, (whole, n) => (n >= 1 && n <= values.length ? String(values[n - 1]) : whole));
}

// The middle half of `counts`: {low, high}, the counts a quarter of the totals stay below
// and a quarter stay above (the lower and the upper quartile, each the nearer entry of
// the sorted counts).
export function middleHalf(counts) {
  const sorted = counts.slice().sort((a, b) => a - b);
  const last = sorted.length - 1;
  return {low: sorted[Math.floor(last / 4)], high: sorted[Math.ceil((3 * last) / 4)]};
}

// The chart of `figures` ({sweep: {from, to, counts}, rank, chart_numbers}) as an <svg>
// `width` CSS pixels wide. `texts` holds the translated title, the 666 label template (%1
// count, %2 rank, %3 totals) and the axis titles (axisCount, axisTotal). The numbers it
// writes are the core's, grouped as the interface language groups them (chart_numbers).
export function sweepChart(figures, texts, width) {
  const {from, to, counts} = figures.sweep;
  const written = figures.chart_numbers || {};
  const kWidth = Math.max(kNarrowestPx, Math.round(width) || 600);
  const kHeight = Math.round(Math.min(320, Math.max(220, kWidth * 0.5)));
  const highest = Math.max(1, ...counts);
  // Room for the count axis's title and its widest number.
  const left = 2 * kFontPx + Math.ceil((written.highest ?? String(highest)).length * kFontPx * 0.6) + 6;
  const right = 8;
  const top = 2 * kFontPx + 6;
  const bottom = 3 * kFontPx + 4;
  const plotWidth = kWidth - left - right;
  const base = kHeight - bottom;
  const column = plotWidth / counts.length;
  const x = (total) => left + (total - from) * column;
  const y = (count) => base - (count / highest) * (base - top);
  const tickY = base + kFontPx + 3;

  const count666 = 666 >= from && 666 <= to ? counts[666 - from] : null;
  const label = count666 === null ? '' : fillTemplate(texts.rank, [
    written.count_666 ?? count666, written.rank ?? figures.rank, written.totals ?? counts.length]);
  const svg = svgElement('svg', {
    id: 'SweepChart', viewBox: `0 0 ${kWidth} ${kHeight}`, role: 'img',
    'aria-labelledby': 'SweepChartTitle SweepChartDesc', 'font-size': String(kFontPx),
  });
  svg.append(svgElement('title', {id: 'SweepChartTitle'}, texts.title),
             svgElement('desc', {id: 'SweepChartDesc'}, label));

  // The columns as one outline: up to each count, across its total, down to the base.
  let outline = `M${left},${base}`;
  counts.forEach((count, i) => {
    outline += `V${y(count).toFixed(1)}H${(left + (i + 1) * column).toFixed(2)}`;
  });
  svg.append(svgElement('path', {class: 'sweep-columns', d: outline + `V${base}Z`}));
  // Over the columns, translucent: half of the totals have counts within it.
  const band = middleHalf(counts);
  svg.append(svgElement('rect', {
    id: 'SweepBand', class: 'sweep-band', x: left, width: plotWidth, y: y(band.high).toFixed(1),
    height: Math.max(1, y(band.low) - y(band.high)).toFixed(1), 'data-low': band.low, 'data-high': band.high,
  }));
  svg.append(svgElement('line', {class: 'sweep-axis', x1: left, y1: base, x2: kWidth - right, y2: base}));
  svg.append(svgElement('text', {x: left - 4, y: top + kFontPx / 2, 'text-anchor': 'end'},
                        written.highest ?? String(highest)),
             svgElement('text', {x: left - 4, y: base, 'text-anchor': 'end'}, '0'),
             svgElement('text', {x: x(from), y: tickY}, written.from ?? String(from)),
             svgElement('text', {x: kWidth - right, y: tickY, 'text-anchor': 'end'}, written.to ?? String(to)));
  const middleY = (top + base) / 2;
  svg.append(svgElement('text', {
    id: 'SweepAxisCountTitle', class: 'sweep-axis-title', x: kFontPx, y: middleY, 'text-anchor': 'middle',
    transform: `rotate(-90 ${kFontPx} ${middleY})`,
  }, texts.axisCount),
             svgElement('text', {
               id: 'SweepAxisTotalTitle', class: 'sweep-axis-title', x: left + plotWidth / 2, y: kHeight - 4,
               'text-anchor': 'middle',
             }, texts.axisTotal));

  if (count666 !== null) {
    const middle = x(666) + column / 2;
    const mark = svgElement('g', {id: 'Sweep666', 'data-count': count666, 'data-rank': figures.rank});
    mark.append(svgElement('line', {class: 'sweep-666', x1: middle, y1: top - 4, x2: middle, y2: base}),
                svgElement('circle', {class: 'sweep-666', cx: middle, cy: y(count666), r: 4}),
                svgElement('text', {class: 'sweep-666-total', x: middle, y: tickY, 'text-anchor': 'middle'}, '666'),
                // Left of the mark, moved right when it does not fit (keepLabelInside).
                svgElement('text', {class: 'sweep-666-label', x: middle - 6, y: top - 10, 'text-anchor': 'end'}, label));
    svg.append(mark);
  }
  return svg;
}

// A label wider than the room left of the mark starts at the chart's left edge instead.
function keepLabelInside(svg) {
  const label = svg.querySelector('.sweep-666-label');
  if (!label || label.getBBox().x >= 0) return;
  label.setAttribute('x', '2');
  label.setAttribute('text-anchor', 'start');
}

// The figures shown in one section of the page, with the chart's own state: what it
// shows, the width it was drawn at, and the watch that draws it again when that changes.
export class SkepticView {
  constructor(section) {
    this.section_ = section;
    this.chart_ = section.querySelector('.sweep-chart');
    this.verdict_ = section.querySelector('.verdict-sentence');
    this.sentence_ = section.querySelector('.baseline-sentence');
    this.words_ = section.querySelector('.words-sentence');
    // {figures, texts} shown; null when none are.
    this.shown_ = null;
    this.drawnWidth_ = 0;
    this.resizeWatch_ = null;
  }

  // Shows `figures`: the verdict, the chart, then the baseline sentence and the real
  // words' line ("for instance ..." or why they were left out); a phrase without letters
  // gets the verdict alone. null clears it. The chart is drawn again when its width
  // changes.
  show(figures, texts) {
    this.shown_ = figures ? {figures, texts} : null;
    if (!figures) {
      this.chart_.replaceChildren();
      this.drawnWidth_ = 0;
      this.verdict_.textContent = '';
      this.sentence_.textContent = '';
      this.words_.textContent = '';
      this.section_.hidden = true;
      return;
    }
    this.section_.hidden = false;
    this.verdict_.textContent = verdictText(figures);
    this.verdict_.hidden = this.verdict_.textContent === '';
    const counted = lettersCounted(figures);
    this.sentence_.textContent = counted ? (figures.sentence || '') : '';
    this.words_.textContent = counted ? (figures.words_sentence || '') : '';
    this.words_.hidden = this.words_.textContent === '';
    this.draw_();
    if (!this.resizeWatch_) {
      this.resizeWatch_ = new ResizeObserver(() => {
        if (this.shown_ && !this.section_.hidden && this.chart_.clientWidth !== this.drawnWidth_) this.draw_();
      });
      this.resizeWatch_.observe(this.chart_);
    }
  }

  draw_() {
    const {figures, texts} = this.shown_;
    if (!figures.sweep || !lettersCounted(figures)) {
      this.chart_.replaceChildren();
      this.drawnWidth_ = 0;
      return;
    }
    const svg = sweepChart(figures, texts, this.chart_.clientWidth);
    this.chart_.replaceChildren(svg);
    keepLabelInside(svg);
    this.drawnWidth_ = this.chart_.clientWidth;
  }
}
