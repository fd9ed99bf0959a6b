// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's counts as a state machine: what a count does at its progress steps, and
// which stops reach it.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {importSite} from './site.mjs';

const {WorkerCountState} = await importSite('worker_count_state.js');

// Suspends the count at one step and resumes it; returns [what happened next, the
// stopped flag the count was resumed with (undefined: not resumed)].
function step(state, resumeBy) {
  let stopped;
  const next = state.suspended((flag) => (stopped = flag));
  resumeBy(state);
  return [next, stopped];
}
const resumeNow = (state) => state.resume();
const pageMessage = (state) => state.heard();

test('a count asks the page at its first step and at its figures\' first, and goes on between', () => {
  const state = new WorkerCountState();
  state.begin({id: 1});
  assert.ok(state.showProgress, 'the bars follow the count');
  assert.deepEqual(step(state, resumeNow), ['ask', false]);
  assert.deepEqual(step(state, resumeNow), ['continue', false]);
  assert.ok(!state.replied);
  state.replyWentOut();
  assert.ok(state.replied);
  assert.ok(!state.showProgress, 'not the figures');
  assert.deepEqual(step(state, resumeNow), ['ask', false]);
  assert.deepEqual(step(state, resumeNow), ['continue', false]);
  state.ended();
  assert.ok(!state.showProgress);
});

test('a preview moves no bar', () => {
  const state = new WorkerCountState();
  state.begin({id: 1, preview: true});
  assert.ok(!state.showProgress);
});

test('a stop reaches its count and every earlier one, even when it came first', () => {
  const cases = [
    ['the running count', 3, [], 3, true],
    ['a later count', 3, [], 4, true],
    ['an earlier count', 3, [], 2, false],
    ['a stop of a later count, come before', 3, [5], 2, true],
    ['a new count ends the ones before it', 3, ['count 4'], 0, true],
    ['a new count leaves itself running', 4, ['count 4'], 0, false],
  ];
  for (const [label, running, before, stopId, stopped] of cases) {
    const state = new WorkerCountState();
    for (const message of before) {
      if (typeof message === 'number') state.stop(message);
      else state.newCount(Number(message.split(' ')[1]));
    }
    state.begin({id: running});
    if (stopId) state.stop(stopId);
    assert.deepEqual(step(state, resumeNow), ['ask', stopped], label);
  }
});

test('held figures wait for the page\'s next message, and only the first step of them', () => {
  const state = new WorkerCountState();
  state.begin({id: 7, holdFigures: true});
  assert.deepEqual(step(state, resumeNow), ['ask', false], 'the count itself is not held');
  state.replyWentOut();
  // Not resumed by the worker itself: the page's next message does it.
  let stopped;
  assert.equal(state.suspended((flag) => (stopped = flag)), 'hold');
  assert.equal(stopped, undefined);
  state.stop(7);
  state.heard();
  assert.equal(stopped, true, 'resumed by the stop that came');
  assert.deepEqual(step(state, pageMessage), ['continue', undefined], 'a message holds nothing more');
});

test('a hold asked for by one count\'s figures does not carry over to the next count', () => {
  const state = new WorkerCountState();
  state.begin({id: 1, holdFigures: true});
  assert.deepEqual(step(state, resumeNow), ['ask', false]);
  state.replyWentOut();
  // The figures end before their first step (nothing to work out), so nothing was held.
  state.ended();
  state.begin({id: 2});
  assert.deepEqual(step(state, resumeNow), ['ask', false], 'the next count asks the page');
  assert.deepEqual(step(state, resumeNow), ['continue', false]);
  state.replyWentOut();
  assert.deepEqual(step(state, resumeNow), ['ask', false], 'its figures are not held either');
});

test('resuming with nothing suspended does nothing, and resumes a step once', () => {
  const state = new WorkerCountState();
  state.begin({id: 1});
  state.resume();
  let resumed = 0;
  state.suspended(() => ++resumed);
  state.resume();
  state.resume();
  assert.equal(resumed, 1);
});

test('the other words of a count step as a preview, and end with its stop or a newer count', () => {
  const cases = [
    ['nothing since', [], false],
    ['their count stopped', [['stop', 5]], true],
    ['an earlier count stopped', [['stop', 4]], false],
    ['a newer count', [['count', 6]], true],
    ['a count no newer', [['count', 5]], false],
  ];
  for (const [label, messages, stopped] of cases) {
    const state = new WorkerCountState();
    state.begin({id: 5});
    state.replyWentOut();
    state.ended();
    state.beginOtherWords(5);
    assert.ok(!state.showProgress, `${label}: no bar moves`);
    for (const [type, id] of messages) {
      if (type === 'stop') state.stop(id);
      else state.newCount(id);
    }
    assert.deepEqual(step(state, resumeNow), ['ask', stopped], label);
  }
});
