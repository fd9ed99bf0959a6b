// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's band: the middle half of how many variants reach each total.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {importSite} from './site.mjs';

const {middleHalf} = await importSite('sweep_chart.js');

test('middleHalf gives the nearer entries at the quartiles of the sorted counts', () => {
  const cases = [
    ['one count', [5], {low: 5, high: 5}],
    ['two counts', [2, 1], {low: 1, high: 2}],
    ['three, unsorted', [3, 1, 2], {low: 1, high: 3}],
    ['five: the quartiles fall on entries', [5, 4, 3, 2, 1], {low: 2, high: 4}],
    ['six: the low quartile rounds down, the high one up', [1, 2, 3, 4, 5, 6], {low: 2, high: 5}],
    ['sorted as numbers, not as text', [10, 9, 100, 2, 1], {low: 2, high: 10}],
    ['all equal', [7, 7, 7, 7], {low: 7, high: 7}],
    ['zeros among them', [0, 0, 0, 40, 0, 3, 0, 0, 1], {low: 0, high: 1}],
  ];
  for (const [label, counts, expected] of cases) {
    assert.deepEqual(middleHalf(counts), expected, label);
  }
});

test('middleHalf leaves the counts in their order', () => {
  const counts = [3, 1, 2];
  middleHalf(counts);
  assert.deepEqual(counts, [3, 1, 2]);
});
