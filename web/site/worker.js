// SPDX-License-Identifier: GPL-3.0-or-later
// The count's own thread, and the one instance of the compiled core. It is made from a
// Blob that holds the compiled core (QuarvexCore) followed by this script, bundled, so it
// starts from a page opened from disk as well.
//
// Messages in:  {type: 'files', files: {name: Uint8Array}}  add files to the program folder
//               {type: 'query', id, what, args}              answered once the files and
//                 counts sent before it are done, by {type: 'reply', id, value}; what: alphabetList
//                 (language) -> {names, preselected}, chooseAlphabet (phrase, language) -> the
//                 alphabet file's number or 0, languageName (language) -> the name
//                 its language file gives it, readIni (file, section, key,
//                 defaultValue) -> the value, classic (language, phrase, alphabetIndex,
//                 fresh) -> the classic ciphers (QuarvexClassic), otherWords (language, phrase,
//                 alphabetIndex, depth, verdict) -> the other words (QuarvexOtherWords)
//               {type: 'count', request: {id, ...}}          run one count, then work
//                                                            out its figures
//                 (request: id, language, phrase, alphabetIndex, depth, preview,
//                 otherWordsOnPage; for
//                 tests also stopAtStep, skepticStopAtStep and holdFigures). A preview
//                 (the figures as the user types) writes no page, moves no bar and sends
//                 no 'begun'; its replies say preview: true
//               {type: 'stop', id}                           the stop button, for count id
//               {type: 'answer'}                             the page's answer to 'ask'
//               {type: 'wordList', name, data}               the page's answer to 'wordList':
//                                                            the list, gzip and base64, or null
// Messages out: {type: 'ready'}, {type: 'begun'}, {type: 'range', maximum},
//               {type: 'progress', progress1, progress2}, {type: 'pageOpened'},
//               {type: 'chunk', bytes}, {type: 'done', id, preview, report},
//               {type: 'failed', text}, {type: 'skeptic', id, preview, figures} (id: the
//               count's request.id),
//               {type: 'ask'} at the first step of a count or of its figures: the page
//               answers at once, and its answer comes after whatever it sent before,
//               {type: 'wordList', name} before a count whose alphabet names a word list
//               the program folder lacks
// Counts are handled one after another: the core runs one count at a time.
const kFolder = '/quarvex/';
// Every count up to this id is stopped, its figures too. A stop names its count, so one
// that arrives before that count has begun still holds once it begins.
let stoppedThrough = 0;
// The count whose search or figures run now.
let runningId = 0;
// Runs at the page's next message (a test holds the figures on it).
let onNextMessage = null;
// The bars follow the count, not the figures worked out after it.
let showProgress = false;
// The count being run, and whether its reply went out.
let current = null;
let countDone = false;
// A test holds the figures at their first step until the page's next message (a stop, a
// new count), which is then sure to come while they are worked out.
let holdFigures = false;
let queue = Promise.resolve();
// The page's files, written at once, and its reads. A read waits for the counts sent
// before it: a call into the core while a count is suspended at a step would take that
// count's place in the core's bookkeeping of asynchronous calls, and the count would
// never finish.
let reads = Promise.resolve();
let answers = Promise.resolve();
// Resumes the suspended count from a fresh task, after the messages queued before it.
// The page's messages may still be on their way then; at the first step the count waits
// for the page's answer instead, which follows all of them (a stop pressed right after
// start is heard there).
const resumeChannel = new MessageChannel();
let resumeCount = null;
let askPage = false;
function resume() {
  const resumeNow = resumeCount;
  resumeCount = null;
  resumeNow(runningId <= stoppedThrough);
}
resumeChannel.port1.onmessage = resume;
// The same, for the core's callbacks, whose own `resume` is the core's.
const resumeCountNow = resume;

const corePromise = QuarvexCore({
  onCountBegins() {
    if (!current.preview) postMessage({type: 'begun'});
  },
  // The count's reply comes before its figures are worked out; their first step asks the
  // page, as the count's did.
  onCountDone(reply) {
    showProgress = false;
    countDone = true;
    askPage = true;
    holdFigures = Boolean(current.holdFigures);
    postMessage({type: 'done', id: current.id, preview: Boolean(current.preview), report: JSON.parse(reply)});
  },
  onPageOpened() {
    postMessage({type: 'pageOpened'});
  },
  onYield(progress1, progress2, resume) {
    if (showProgress) postMessage({type: 'progress', progress1, progress2});
    resumeCount = resume;
    if (holdFigures) {
      holdFigures = false;
      askPage = false;
      onNextMessage = resumeCountNow;
    } else if (askPage) {
      askPage = false;
      postMessage({type: 'ask'});
    } else {
      resumeChannel.port2.postMessage(0);
    }
  },
  onProgressRange(maximum) {
    if (showProgress) postMessage({type: 'range', maximum});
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

// A name may hold one folder (words/english.txt), made when it is missing.
function writeFiles(core, files) {
  for (const [name, bytes] of Object.entries(files)) {
    const slash = name.lastIndexOf('/');
    if (slash > 0 && !core.FS.analyzePath(kFolder + name.slice(0, slash)).exists) {
      core.FS.mkdir(kFolder + name.slice(0, slash));
    }
    core.FS.writeFile(kFolder + name, bytes);
  }
}

// List name -> the page's answer ('wordList'), and the lists asked for, each once.
const wordListAnswers = new Map();
const wordListsAsked = new Map();

// The bytes of gzip data in base64.
async function gunzip(base64) {
  const packed = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

// Puts the word list the alphabet file of entry `alphabetIndex` names into the program
// folder, asking the page for it the first time; one the page lacks stays missing, and
// the count leaves the words out as it does for any missing list.
async function ensureWordList(core, alphabetIndex) {
  if (!(alphabetIndex >= 0)) return;
  const name = core.ccall('QuarvexWordListName', 'string', ['string', 'number'], [kFolder, alphabetIndex + 1]);
  if (!name || name.includes('/') || core.FS.analyzePath(`${kFolder}words/${name}`).exists) return;
  if (!wordListsAsked.has(name)) {
    wordListsAsked.set(name, new Promise((resolve) => {
      wordListAnswers.set(name, resolve);
      postMessage({type: 'wordList', name});
    }).then((data) => data && gunzip(data)).catch(() => null));
  }
  const bytes = await wordListsAsked.get(name);
  if (bytes && !core.FS.analyzePath(`${kFolder}words/${name}`).exists) writeFiles(core, {[`words/${name}`]: bytes});
}

// The count, then the sweep over the totals and the baseline of random phrases with its
// phrase, alphabet and depth, in one call of the core. A count that was refused or
// stopped has no figures; stopped figures come back as {stopped: true} alone.
async function count(core, request) {
  await ensureWordList(core, request.alphabetIndex);
  runningId = request.id;
  askPage = true;
  showProgress = !request.preview;
  current = request;
  countDone = false;
  holdFigures = false;
  let figures;
  core.ccall('QuarvexOtherWordsOnPage', null, ['number'], [request.otherWordsOnPage ? 1 : 0]);
  try {
    figures = await core.ccall(
        'QuarvexCount', 'string',
        ['string', 'string', 'string', 'number', 'number', 'number', 'number', 'number', 'number'],
        [kFolder, request.language, request.phrase, request.alphabetIndex, request.depth, 1,
         request.preview ? 0 : 1, request.stopAtStep || 0, request.skepticStopAtStep || 0],
        {async: true});
  } catch (error) {
    if (!countDone) throw error;
    figures = JSON.stringify({stopped: false, failed: String(error)});
  } finally {
    showProgress = false;
  }
  if (figures) {
    postMessage({type: 'skeptic', id: request.id, preview: Boolean(request.preview), figures: JSON.parse(figures)});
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

// The reads of the page, called only while no count is under way (see `reads`).
const queries = {
  alphabetList(core, language) {
    return JSON.parse(core.ccall('QuarvexAlphabetList', 'string', ['string', 'string'],
                                 [kFolder, language]));
  },
  chooseAlphabet(core, phrase, language) {
    return core.ccall('QuarvexChooseAlphabet', 'number', ['string', 'string', 'string'],
                      [kFolder, phrase, language]);
  },
  languageName(core, language) {
    return core.ccall('QuarvexLanguageName', 'string', ['string', 'string'], [kFolder, language]);
  },
  // The phrase under the classic ciphers of its alphabet, with the words of the list the
  // alphabet names (fetched first, as for a count).
  async classic(core, language, phrase, alphabetIndex, fresh) {
    await ensureWordList(core, alphabetIndex);
    return JSON.parse(core.ccall('QuarvexClassic', 'string',
                                 ['string', 'string', 'string', 'number', 'number'],
                                 [kFolder, language, phrase, alphabetIndex, fresh ? 1 : 0]));
  },
  // The other words of the phrase under its own counting variants, with the list the
  // alphabet names (fetched first, as for a count), and the figures' verdict naming them.
  async otherWords(core, language, phrase, alphabetIndex, depth, verdict) {
    await ensureWordList(core, alphabetIndex);
    return JSON.parse(core.ccall('QuarvexOtherWords', 'string',
                                 ['string', 'string', 'string', 'number', 'number', 'string'],
                                 [kFolder, language, phrase, alphabetIndex, depth, verdict]));
  },
  readIni(core, name, section, key, defaultValue) {
    return core.ccall('QuarvexIniRead', 'string', ['string', 'string', 'string', 'string'],
                      [kFolder + name, section, key, defaultValue]);
  },
};

async function answerQuery(message) {
  const core = await corePromise;
  let value = null;
  try {
    value = await queries[message.what](core, ...message.args);
  } catch (error) {
    postMessage({type: 'failed', text: String(error)});
  }
  postMessage({type: 'reply', id: message.id, value});
}

// Files are written at once, so a query that follows them sees them.
async function addFiles(files) {
  writeFiles(await corePromise, files);
}

onmessage = (event) => {
  const message = event.data;
  if (message.type === 'files') {
    reads = reads.then(() => addFiles(message.files));
    return;
  }
  if (message.type === 'query') {
    const before = Promise.all([reads, queue]);
    answers = answers.then(() => before).then(() => answerQuery(message));
    return;
  }
  if (message.type === 'answer') {
    resume();
    return;
  }
  if (message.type === 'wordList') {
    const resolve = wordListAnswers.get(message.name);
    wordListAnswers.delete(message.name);
    if (resolve) resolve(message.data);
    return;
  }
  // A stop ends its count or that count's figures; a new count ends the figures of the
  // last one, if they are still being worked out.
  if (message.type === 'stop') stoppedThrough = Math.max(stoppedThrough, message.id);
  if (message.type === 'count') stoppedThrough = Math.max(stoppedThrough, message.request.id - 1);
  if (onNextMessage) {
    const next = onNextMessage;
    onNextMessage = null;
    next();
  }
  if (message.type !== 'stop') queue = queue.then(() => handle(message));
};
