// The skeptic's figures on the page: how many variants reach each total (one column per
// total, 666 marked and labelled with its count and rank) as plain inline SVG, and the
// baseline sentence the core wrote in the interface language.
const kSvgNamespace = 'http://www.w3.org/2000/svg';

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

// The chart of `figures` ({sweep: {from, to, counts}, rank}) as an <svg>. `texts` holds
// the translated title and the 666 label template (%1 count, %2 rank, %3 totals).
export function sweepChart(figures, texts) {
  const {from, to, counts} = figures.sweep;
  const kWidth = 1000;
  const kHeight = 320;
  const left = 70;
  const right = 16;
  const top = 56;
  const bottom = 44;
  const plotWidth = kWidth - left - right;
  const base = kHeight - bottom;
  const highest = Math.max(1, ...counts);
  const column = plotWidth / counts.length;
  const x = (total) => left + (total - from) * column;
  const y = (count) => base - (count / highest) * (base - top);

  const count666 = 666 >= from && 666 <= to ? counts[666 - from] : null;
  const label = count666 === null ? '' : fillTemplate(texts.rank, [count666, figures.rank, counts.length]);
  const svg = svgElement('svg', {
    id: 'SweepChart', viewBox: `0 0 ${kWidth} ${kHeight}`, role: 'img',
    'aria-labelledby': 'SweepChartTitle SweepChartDesc', 'font-size': '26',
  });
  svg.append(svgElement('title', {id: 'SweepChartTitle'}, texts.title),
             svgElement('desc', {id: 'SweepChartDesc'}, label));

  // The columns as one outline: up to each count, across its total, down to the base.
  let outline = `M${left},${base}`;
  counts.forEach((count, i) => {
    outline += `V${y(count).toFixed(1)}H${(left + (i + 1) * column).toFixed(2)}`;
  });
  svg.append(svgElement('path', {class: 'sweep-columns', d: outline + `V${base}Z`}));
  svg.append(svgElement('line', {class: 'sweep-axis', x1: left, y1: base, x2: kWidth - right, y2: base}));
  svg.append(svgElement('text', {x: left - 8, y: top + 9, 'text-anchor': 'end'}, String(highest)),
             svgElement('text', {x: left - 8, y: base, 'text-anchor': 'end'}, '0'),
             svgElement('text', {x: x(from), y: kHeight - 12}, String(from)),
             svgElement('text', {x: kWidth - right, y: kHeight - 12, 'text-anchor': 'end'}, String(to)));

  if (count666 !== null) {
    const middle = x(666) + column / 2;
    const mark = svgElement('g', {id: 'Sweep666', 'data-count': count666, 'data-rank': figures.rank});
    mark.append(svgElement('line', {class: 'sweep-666', x1: middle, y1: top - 8, x2: middle, y2: base}),
                svgElement('circle', {class: 'sweep-666', cx: middle, cy: y(count666), r: 7}),
                svgElement('text', {class: 'sweep-666-total', x: middle, y: kHeight - 12, 'text-anchor': 'middle'}, '666'),
                // The label sits left of the mark, where it fits within the chart.
                svgElement('text', {class: 'sweep-666-label', x: middle - 12, y: top - 22, 'text-anchor': 'end'}, label));
    svg.append(mark);
  }
  return svg;
}

// Shows the figures in `section` (the chart, then the sentence); null clears it.
export function showSkeptic(section, figures, texts) {
  const chart = section.querySelector('.sweep-chart');
  const sentence = section.querySelector('.baseline-sentence');
  if (!figures) {
    chart.replaceChildren();
    sentence.textContent = '';
    section.hidden = true;
    return;
  }
  chart.replaceChildren(sweepChart(figures, texts));
  sentence.textContent = figures.sentence;
  section.hidden = false;
}
