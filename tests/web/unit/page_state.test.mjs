// SPDX-License-Identifier: GPL-3.0-or-later
// The shared link's fragment: what a typed or pasted address gives, and what the page writes.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {importSite} from './site.mjs';

const {formatFragment, loadDepth, parseFragment} = await importSite('page_state.js');

// The depths as the core names them (QuarvexPageFacts); the page takes them from there.
const kDepthNames = ['quick', 'normal', 'hard', 'paranoic'];

test('parseFragment reads each field, and leaves a missing or invalid one null', () => {
  const cases = [
    ['no fragment', '', null],
    ['a bare #', '#', null],
    ['no field of a link', '#section=2', null],
    ['every field', '#phrase=Hello%20world&alphabet=3&depth=hard', {phrase: 'Hello world', alphabetFile: 3, depth: 3}],
    ['+ is a space', '#phrase=a+b', {phrase: 'a b', alphabetFile: null, depth: null}],
    ['an empty phrase stays a phrase', '#phrase=&depth=quick', {phrase: '', alphabetFile: null, depth: 1}],
    ['no phrase', '#alphabet=1&depth=paranoic', {phrase: null, alphabetFile: 1, depth: 4}],
    ['alphabet 0', '#phrase=x&alphabet=0', {phrase: 'x', alphabetFile: null, depth: null}],
    ['alphabet negative', '#phrase=x&alphabet=-2', {phrase: 'x', alphabetFile: null, depth: null}],
    ['alphabet fractional', '#phrase=x&alphabet=2.5', {phrase: 'x', alphabetFile: null, depth: null}],
    ['alphabet empty', '#phrase=x&alphabet=', {phrase: 'x', alphabetFile: null, depth: null}],
    ['alphabet a word', '#phrase=x&alphabet=two', {phrase: 'x', alphabetFile: null, depth: null}],
    ['depth by number', '#phrase=x&depth=2', {phrase: 'x', alphabetFile: null, depth: null}],
    ['depth in capitals', '#phrase=x&depth=Normal', {phrase: 'x', alphabetFile: null, depth: null}],
    ['depth unknown', '#phrase=x&depth=deep', {phrase: 'x', alphabetFile: null, depth: null}],
    ['a malformed escape stays as typed', '#phrase=100%zz', {phrase: '100%zz', alphabetFile: null, depth: null}],
  ];
  for (const [label, hash, expected] of cases) {
    assert.deepEqual(parseFragment(hash, kDepthNames), expected, label);
  }
});

test('formatFragment writes names and escapes, and leaves out alphabet 0', () => {
  assert.equal(formatFragment('a b&c', 0, 1, kDepthNames), '#phrase=a+b%26c&depth=quick');
  assert.equal(formatFragment('x', 12, 4, kDepthNames), '#phrase=x&alphabet=12&depth=paranoic');
});

test('a formatted fragment reads back as it was written', () => {
  const cases = [
    ['plain', 'Beast', 1, 2],
    ['Cyrillic with a space', 'Зверь 666', 2, 4],
    ['right to left', 'חיה רעה', 7, 3],
    ['the separators of a fragment', 'a&b=c#d?e', 3, 1],
    ['plus and percent', '1+1 = 100%', 5, 2],
    ['outside the basic plane', 'x \u{1F600} y', 9, 3],
  ];
  for (const [label, phrase, alphabetFile, depth] of cases) {
    const fragment = formatFragment(phrase, alphabetFile, depth, kDepthNames);
    assert.deepEqual(parseFragment(fragment, kDepthNames), {phrase, alphabetFile, depth}, label);
  }
});

test('a link spells a depth by the names it is given, and reads them back by those', () => {
  const names = ['shallow', 'deep', 'deeper'];
  assert.equal(formatFragment('x', 0, 3, names), '#phrase=x&depth=deeper');
  assert.equal(parseFragment('#depth=deep', names).depth, 2);
  assert.equal(parseFragment('#depth=normal', names).depth, null);
});

test('loadDepth keeps a stored depth among the names, else normal', () => {
  const cases = [
    ['the deepest', '4', 4],
    ['the shallowest', '1', 1],
    ['nothing stored', null, 2],
    ['past the deepest', '5', 2],
    ['zero', '0', 2],
    ['fractional', '2.5', 2],
    ['a name', 'hard', 2],
  ];
  for (const [label, stored, expected] of cases) {
    const storage = {getItem: (key) => (key === 'quarvex.depth' ? stored : null)};
    assert.equal(loadDepth(storage, kDepthNames), expected, label);
  }
  const fewer = {getItem: () => '4'};
  assert.equal(loadDepth(fewer, ['quick', 'normal', 'hard']), 2, 'a depth the core no longer names');
});
