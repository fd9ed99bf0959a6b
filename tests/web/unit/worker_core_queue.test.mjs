// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's one owner of the core: one call at a time, whatever suspends, and the jobs
// a newer one makes pointless dropped before they run.
import assert from 'node:assert/strict';
import {test} from 'node:test';
import {importSite} from './site.mjs';

const {CoreQueue} = await importSite('worker_core_queue.js');

// A job whose run() suspends until release() is called; `log` gets "start NAME", "end
// NAME" and "drop NAME" in the order they happen.
function job(name, log, fields = {}) {
  let release;
  const released = new Promise((resolve) => (release = resolve));
  return {
    kind: name.split(' ')[0],
    ...fields,
    run: async () => {
      log.push(`start ${name}`);
      await released;
      log.push(`end ${name}`);
    },
    drop: () => log.push(`drop ${name}`),
    release,
  };
}

// Lets every promise callback that is due run.
const settle = () => new Promise((resolve) => setImmediate(resolve));

test('a job starts only once the one before it has ended, suspended or not', async () => {
  const log = [];
  const queue = new CoreQueue();
  const count = job('count 1', log);
  const read = job('classic a', log);
  const files = job('files', log);
  queue.add(count);
  queue.add(read);
  await settle();
  queue.add(files);
  await settle();
  assert.deepEqual(log, ['start count 1'], 'the read waits while the count is suspended');
  assert.ok(queue.busy);
  count.release();
  await settle();
  assert.deepEqual(log, ['start count 1', 'end count 1', 'start classic a']);
  read.release();
  files.release();
  await settle();
  assert.deepEqual(log.slice(3), ['end classic a', 'start files', 'end files']);
  assert.ok(!queue.busy);
});

test('a job that replaces its kind drops those still waiting, never the one running', async () => {
  const cases = [
    // [label, jobs added in order (the first runs and holds the core), kinds that replace, what ran and dropped]
    ['the newest read of a kind is the one answered', ['count 1', 'classic a', 'classic b', 'classic c'], ['classic'],
      ['start count 1', 'drop classic a', 'drop classic b', 'end count 1', 'start classic c', 'end classic c']],
    ['another kind is not touched', ['count 1', 'classic a', 'chooseAlphabet x', 'classic b'], ['classic', 'chooseAlphabet'],
      ['start count 1', 'drop classic a', 'end count 1', 'start chooseAlphabet x', 'end chooseAlphabet x',
        'start classic b', 'end classic b']],
    ['the running one of the kind goes on', ['classic a', 'classic b'], ['classic'],
      ['start classic a', 'end classic a', 'start classic b', 'end classic b']],
    ['a kind that does not replace keeps every job', ['count 1', 'count 2', 'count 3'], [],
      ['start count 1', 'end count 1', 'start count 2', 'end count 2', 'start count 3', 'end count 3']],
  ];
  for (const [label, names, replacing, expected] of cases) {
    const log = [];
    const queue = new CoreQueue();
    const jobs = names.map((name) => job(name, log, {replaces: replacing.includes(name.split(' ')[0])}));
    for (const added of jobs) queue.add(added);
    for (const added of jobs) {
      await settle();
      added.release();
    }
    await settle();
    assert.deepEqual(log, expected, label);
  }
});

test('dropWhere drops the waiting jobs it picks; the queue goes on after a job throws', async () => {
  const log = [];
  const errors = [];
  const queue = new CoreQueue((error) => errors.push(error.message));
  queue.add({kind: 'count', run: async () => {
    log.push('start count');
    throw new Error('broken');
  }});
  const words1 = job('otherWords 1', log, {countId: 1});
  const words2 = job('otherWords 2', log, {countId: 2});
  queue.add(words1);
  queue.add(words2);
  queue.dropWhere((waiting) => waiting.kind === 'otherWords' && waiting.countId <= 1);
  words2.release();
  await settle();
  assert.deepEqual(log, ['start count', 'drop otherWords 1', 'start otherWords 2', 'end otherWords 2']);
  assert.deepEqual(errors, ['broken']);
  assert.deepEqual(queue.waitingKinds, []);
});
