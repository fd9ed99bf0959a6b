// SPDX-License-Identifier: GPL-3.0-or-later
// The core's replies as the page reads them: a count's report and the figures after it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {importSite} from './site.mjs';

const {completeFigures, lettersCounted, readReport, refusalFigures, verdictText} = await importSite('replies.js');

const kBox = {kind: 'outcome', caption: 'Quarvex', text: 'No letters', icon: 'information'};

test('readReport says whether figures follow, a page was written and 666 was found', () => {
  const cases = [
    ['found, page written',
      {stage: 'counted', outcome: 'found', page_written: true, boxes: [kBox], milliseconds: 12},
      {stage: 'counted', outcome: 'found', figuresFollow: true, pageWritten: true, found: true, boxes: [kBox],
        milliseconds: 12}],
    ['not found, no page',
      {stage: 'counted', outcome: 'not_found', page_written: false, boxes: [], milliseconds: 3},
      {stage: 'counted', outcome: 'not_found', figuresFollow: true, pageWritten: false, found: false, boxes: [],
        milliseconds: 3}],
    ['stopped: no figures follow, the page so far stays',
      {stage: 'counted', outcome: 'stopped', page_written: true, boxes: [], milliseconds: 5},
      {stage: 'counted', outcome: 'stopped', figuresFollow: false, pageWritten: true, found: false, boxes: [],
        milliseconds: 5}],
    ['refused: nothing counted, whatever else it says',
      {stage: 'refused', outcome: 'found', page_written: true, boxes: [kBox]},
      {stage: 'refused', outcome: 'found', figuresFollow: false, pageWritten: false, found: true, boxes: [kBox],
        milliseconds: undefined}],
    ['a failure with no boxes and no page field',
      {stage: 'failed'},
      {stage: 'failed', outcome: undefined, figuresFollow: false, pageWritten: false, found: false, boxes: [],
        milliseconds: undefined}],
  ];
  for (const [label, report, expected] of cases) {
    assert.deepEqual(readReport(report), expected, label);
  }
});

test('completeFigures passes whole figures and drops stopped or empty ones', () => {
  const sweep = {from: 600, to: 700, counts: [1, 2]};
  const verdict = {judgement: 'ordinary', text: 'Nothing special'};
  const cases = [
    ['a sweep and a verdict', {stopped: false, sweep, rank: 3, verdict}, true],
    ['a phrase without letters: the verdict alone', {stopped: false, verdict}, true],
    ['stopped', {stopped: true}, false],
    ['stopped, whatever came with it', {stopped: true, sweep, verdict}, false],
    ['neither sweep nor verdict', {stopped: false}, false],
  ];
  for (const [label, figures, whole] of cases) {
    assert.equal(completeFigures(figures), whole ? figures : null, label);
  }
});

test('refusalFigures shows a refused count by its first box and nothing else', () => {
  const second = {...kBox, text: 'Second'};
  const cases = [
    ['refused', {stage: 'refused', boxes: [kBox, second]}, {verdict: {judgement: 'refused', text: 'No letters'}}],
    ['refused without a box', {stage: 'refused'}, null],
    ['counted', {stage: 'counted', outcome: 'found', boxes: [kBox]}, null],
    ['no alphabet', {stage: 'no_alphabet', boxes: [kBox]}, null],
  ];
  for (const [label, report, expected] of cases) {
    assert.deepEqual(refusalFigures(readReport(report)), expected, label);
  }
});

test('only figures of counted letters have a chart and sentences; the verdict is read where there is one', () => {
  const cases = [
    ['an ordinary verdict', {verdict: {judgement: 'ordinary', text: 'Nothing special'}}, true, 'Nothing special'],
    ['no verdict', {sweep: {from: 1, to: 2, counts: [0, 1]}}, true, ''],
    ['a phrase without letters', {verdict: {judgement: 'no_letters', text: 'No letters'}}, false, 'No letters'],
    ['a refused phrase', refusalFigures(readReport({stage: 'refused', boxes: [kBox]})), false, 'No letters'],
  ];
  for (const [label, figures, counted, text] of cases) {
    assert.equal(lettersCounted(figures), counted, label);
    assert.equal(verdictText(figures), text, label);
  }
});

test('sameInput holds a reply to the boxes in the fields that matter', async () => {
  const {sameInput, kCipherInput} = await importSite('replies.js');
  const boxes = {language: 'ENGLISH', phrase: 'WORD', alphabetIndex: 0, depth: 'quick'};
  const cases = [
    ['the same request', {...boxes}, undefined, true],
    ['another phrase', {...boxes, phrase: 'WORDS'}, undefined, false],
    ['another alphabet', {...boxes, alphabetIndex: 1}, undefined, false],
    ['another depth', {...boxes, depth: 'normal'}, undefined, false],
    ['another language', {...boxes, language: 'RUSSIAN'}, undefined, false],
    ['the ciphers have no depth', {...boxes, depth: 'normal'}, kCipherInput, true],
    ['the ciphers follow the alphabet', {...boxes, alphabetIndex: 2}, kCipherInput, false],
    ['no request', null, undefined, false],
  ];
  for (const [label, request, keys, expected] of cases) assert.equal(sameInput(request, boxes, keys), expected, label);
});
