// SPDX-License-Identifier: GPL-3.0-or-later
// The count's own thread, and the one instance of the compiled core. It is made from a
// Blob that holds the compiled core (QuarvexCore) followed by this script, bundled, so it
// starts from a page opened from disk as well.
//
// Messages in:  {type: 'files', files: {name: Uint8Array}}  add files to the program folder
//               {type: 'query', id, what, args}              answered once the files and
//                 counts sent before it are done, by {type: 'reply', id, value}; what: facts
//                 () -> {depths, locales} (QuarvexPageFacts), alphabetList
//                 (language) -> {names, preselected}, chooseAlphabet (phrase, language) -> the
//                 alphabet file's number or 0, languageName (language) -> the name
//                 its language file gives it, readIni (file, section, key,
//                 defaultValue) -> the value, classic (language, phrase, alphabetIndex)
//                 -> the classic ciphers (QuarvexClassic), otherWords (language, phrase,
//                 alphabetIndex, depth, verdict) -> the other words (QuarvexOtherWords), with
//                 countId: the count whose figures they follow, whose stop ends them at a
//                 step (they ask the page as a preview does). Of chooseAlphabet, classic
//                 and otherWords only the newest is answered; an older one still waiting
//                 gets null, and so do the other words of a count stopped before they began
//               {type: 'count', request: {id, ...}}          run one count, then work
//                                                            out its figures
//                 (request: id, language, phrase, alphabetIndex, depth (by name), preview,
//                 otherWordsOnPage;
//                 for tests also stopAtStep, skepticStopAtStep and holdFigures). A preview
//                 (the figures as the user types) writes no page, moves no bar and sends
//                 no 'begun'; its replies say preview: true
//               {type: 'stop', id}                           the stop button, for count id
//               {type: 'answer'}                             the page's answer to 'ask'
//               {type: 'wordList', name, data}               the page's answer to 'wordList':
//                                                            the list, gzip and base64, or null
// Messages out: {type: 'ready'}, {type: 'begun'}, {type: 'range', maximum},
//               {type: 'progress', progress1, progress2}, {type: 'pageOpened'},
//               {type: 'chunk', bytes}, {type: 'done', id, preview, request, report},
//               {type: 'failed', text}, {type: 'skeptic', id, preview, request, figures}
//               (id: the count's request.id; request: its language, phrase, alphabetIndex
//               and depth),
//               {type: 'ask'} at the first step of a count or of its figures: the page
//               answers at once, and its answer comes after whatever it sent before,
//               {type: 'wordList', name} before a count whose alphabet names a word list
//               the program folder lacks
// The core makes one call at a time (CoreQueue): files, reads and counts in the order sent.
import {CoreQueue} from './worker_core_queue.js';
import {WorkerCountState} from './worker_count_state.js';
import {kFolder, writeFiles} from './worker_files.js';
import {queries} from './worker_queries.js';
import {answered, coreRequest} from './worker_requests.js';
import {WordListFetch} from './worker_word_lists.js';

const counts = new WorkerCountState();
const wordLists = new WordListFetch();
// Resumes the suspended count from a fresh task, after the messages queued before it.
const resumeChannel = new MessageChannel();
resumeChannel.port1.onmessage = () => counts.resume();

const corePromise = QuarvexCore({
  onCountBegins() {
    if (!counts.current.preview) postMessage({type: 'begun'});
  },
  // The count's reply comes before its figures are worked out; their first step asks the
  // page, as the count's did.
  onCountDone(reply) {
    counts.replyWentOut();
    const request = counts.current;
    postMessage({type: 'done', id: request.id, preview: Boolean(request.preview), request: answered(request),
                 report: JSON.parse(reply)});
  },
  onPageOpened() {
    postMessage({type: 'pageOpened'});
  },
  onYield(progress1, progress2, resume) {
    if (counts.showProgress) postMessage({type: 'progress', progress1, progress2});
    const next = counts.suspended(resume);
    if (next === 'ask') postMessage({type: 'ask'});
    else if (next === 'continue') resumeChannel.port2.postMessage(0);
  },
  onProgressRange(maximum) {
    if (counts.showProgress) postMessage({type: 'range', maximum});
  },
  onPageChunk(view) {
    const bytes = view.slice();
    postMessage({type: 'chunk', bytes}, [bytes.buffer]);
  },
});

corePromise.then((core) => {
  core.FS.mkdir(kFolder);
  postMessage({type: 'ready'});
});

// The count, then the sweep over the totals and the baseline of random phrases with its
// phrase, alphabet and depth, in one call of the core. A count that was refused or
// stopped has no figures; stopped figures come back as {stopped: true} alone.
async function count(core, request) {
  await wordLists.ensure(core, request.alphabetIndex);
  counts.begin(request);
  let figures;
  try {
    figures = await core.ccall('QuarvexCount', 'string', ['string', 'string'],
                               [kFolder, JSON.stringify(coreRequest(request))], {async: true});
  } catch (error) {
    if (!counts.replied) throw error;
    figures = JSON.stringify({stopped: false, failed: String(error)});
  } finally {
    counts.ended();
  }
  if (figures) {
    postMessage({type: 'skeptic', id: request.id, preview: Boolean(request.preview), request: answered(request),
                 figures: JSON.parse(figures)});
  }
}

async function handle(message) {
  const core = await corePromise;
  try {
    if (message.type === 'count') await count(core, message.request);
  } catch (error) {
    postMessage({type: 'failed', text: String(error)});
  }
}

async function answerQuery(message) {
  const core = await corePromise;
  // The other words suspend at their steps as a count does, as the work of the count whose
  // figures they follow: its stop, or a newer count, ends them.
  const stepwise = message.what === 'otherWords';
  if (stepwise) counts.beginOtherWords(message.countId);
  let value = null;
  try {
    value = await queries[message.what](core, wordLists, ...message.args);
  } catch (error) {
    postMessage({type: 'failed', text: String(error)});
  } finally {
    if (stepwise) counts.ended();
  }
  postMessage({type: 'reply', id: message.id, value});
}

// Every call into the core waits for its turn here, files, reads and counts alike, in the
// order the page sent them: a read sees the files sent before it, and no call starts
// while a count is suspended at a step.
const queue = new CoreQueue((error) => postMessage({type: 'failed', text: String(error)}));

// The reads whose reply the page shows only for its newest request of that kind: one
// still waiting when a newer comes is answered null without a call.
const kNewestOnly = new Set(['chooseAlphabet', 'classic', 'otherWords']);

function queryJob(message) {
  return {
    kind: message.what, replaces: kNewestOnly.has(message.what), countId: message.countId,
    run: () => answerQuery(message),
    drop: () => postMessage({type: 'reply', id: message.id, value: null}),
  };
}

// The other words of the figures of every count up to `id` are no longer wanted: those
// not yet begun are dropped.
function dropOtherWordsThrough(id) {
  queue.dropWhere((job) => job.kind === 'otherWords' && job.countId <= id);
}

onmessage = (event) => {
  const message = event.data;
  switch (message.type) {
    case 'files':
      queue.add({kind: 'files', run: async () => writeFiles(await corePromise, message.files)});
      return;
    case 'query':
      queue.add(queryJob(message));
      return;
    case 'answer':
      counts.resume();
      return;
    case 'wordList':
      wordLists.answered(message.name, message.data);
      return;
    // A stop ends its count or that count's figures; a new count ends the figures of the
    // last one, if they are still being worked out.
    case 'stop':
      counts.stop(message.id);
      dropOtherWordsThrough(message.id);
      counts.heard();
      return;
    case 'count':
      counts.newCount(message.request.id);
      dropOtherWordsThrough(message.request.id - 1);
      counts.heard();
      queue.add({kind: 'count', run: () => handle(message)});
      return;
  }
};
