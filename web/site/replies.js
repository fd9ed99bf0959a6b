// SPDX-License-Identifier: GPL-3.0-or-later
// The fields of the core's replies, read in this one place: the report of a count and
// the figures worked out after it, as the core's JSON spells them.

// What the page and the worker need of a count's report.
export function readReport(report) {
  return {
    stage: report.stage,
    outcome: report.outcome,
    // Counted, not stopped: the figures follow.
    figuresFollow: report.stage === 'counted' && report.outcome !== 'stopped',
    pageWritten: report.stage === 'counted' && Boolean(report.page_written),
    found: report.outcome === 'found',
    boxes: report.boxes || [],
    milliseconds: report.milliseconds,
  };
}

// The figures when they are whole ({sweep, rank, baseline, sentence, verdict}; a phrase
// without letters has the verdict alone), else null (stopped or failed).
export function completeFigures(figures) {
  return !figures.stopped && (figures.sweep || figures.verdict) ? figures : null;
}

// A refused count's figures as the page shows them: its box's text in the verdict's place
// and nothing else; null for any other report.
export function refusalFigures(report) {
  if (report.stage !== 'refused' || report.boxes.length === 0) return null;
  return {verdict: {judgement: 'refused', text: report.boxes[0].text}};
}

// Whether the figures come from a phrase whose letters were counted: not one without
// letters, nor a refused one. Only such figures have a chart and sentences.
export function lettersCounted(figures) {
  return !(figures.verdict && ['no_letters', 'refused'].includes(figures.verdict.judgement));
}

// The verdict sentence of the figures; '' when they have none.
export function verdictText(figures) {
  return figures.verdict ? figures.verdict.text : '';
}

// The fields of a request that a count's replies depend on, and those the classic ciphers
// do (they have no depth).
export const kCountInput = ['language', 'phrase', 'alphabetIndex', 'depth'];
export const kCipherInput = ['language', 'phrase', 'alphabetIndex'];

// Whether `request` (what a reply answers) asked for what `boxes` hold now, in the fields
// `keys`; false without a request.
export function sameInput(request, boxes, keys = kCountInput) {
  return Boolean(request) && Boolean(boxes) && keys.every((key) => request[key] === boxes[key]);
}
