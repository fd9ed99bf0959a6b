// The count's own thread. It is made from a Blob that holds the compiled core followed
// by this script, so it starts from a page opened from disk as well.
//
// Messages in:  {type: 'files', files: {name: Uint8Array}}  add files to the program folder
//               {type: 'count', request: {...}}              run one count, then work
//                                                            out its figures
//               {type: 'stop'}                               the stop button
// Messages out: {type: 'ready'}, {type: 'begun'}, {type: 'range', maximum},
//               {type: 'progress', progress1, progress2}, {type: 'pageOpened'},
//               {type: 'chunk', bytes}, {type: 'done', id, report}, {type: 'failed', text},
//               {type: 'skeptic', id, figures} (id: the count's request.id)
// Messages are handled one after another: the core runs one call at a time.
'use strict';

const kFolder = '/quarvex/';
let stopRequested = false;
// The bars follow the count, not the figures worked out after it.
let showProgress = false;
// The count being run, and whether its reply went out.
let current = null;
let countDone = false;
let queue = Promise.resolve();
// Resumes the suspended count from a fresh task, after the messages queued before it.
const resumeChannel = new MessageChannel();
let resumeCount = null;
resumeChannel.port1.onmessage = () => {
  const resume = resumeCount;
  resumeCount = null;
  resume(stopRequested);
};

const corePromise = QuarvexCore({
  onCountBegins() {
    postMessage({type: 'begun'});
  },
  // The count's reply comes before its figures are worked out.
  onCountDone(reply) {
    showProgress = false;
    countDone = true;
    postMessage({type: 'done', id: current.id, report: JSON.parse(reply)});
  },
  onPageOpened() {
    postMessage({type: 'pageOpened'});
  },
  onYield(progress1, progress2, resume) {
    if (showProgress) postMessage({type: 'progress', progress1, progress2});
    resumeCount = resume;
    resumeChannel.port2.postMessage(0);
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

function WriteFiles(core, files) {
  for (const [name, bytes] of Object.entries(files)) {
    core.FS.writeFile(kFolder + name, bytes);
  }
}

// The count, then the sweep over the totals and the baseline of random phrases with its
// phrase, alphabet and depth. A count that was refused or stopped has no figures; stopped
// figures come back as {stopped: true} alone.
async function Count(core, request) {
  stopRequested = false;
  showProgress = true;
  current = request;
  countDone = false;
  let figures;
  try {
    figures = await core.ccall(
        'QuarvexCount', 'string',
        ['string', 'string', 'string', 'number', 'number', 'number', 'number', 'number'],
        [kFolder, request.language, request.phrase, request.alphabetIndex, request.depth, 1,
         request.stopAtStep || 0, request.skepticStopAtStep || 0],
        {async: true});
  } catch (error) {
    if (!countDone) throw error;
    figures = JSON.stringify({stopped: false, failed: String(error)});
  } finally {
    showProgress = false;
  }
  if (figures) postMessage({type: 'skeptic', id: request.id, figures: JSON.parse(figures)});
}

async function Handle(message) {
  const core = await corePromise;
  try {
    if (message.type === 'files') WriteFiles(core, message.files);
    if (message.type === 'count') await Count(core, message.request);
  } catch (error) {
    postMessage({type: 'failed', text: String(error)});
  }
}

onmessage = (event) => {
  const message = event.data;
  // A new count also ends the figures of the last one, if they are still being worked out.
  if (message.type === 'stop' || message.type === 'count') stopRequested = true;
  if (message.type !== 'stop') queue = queue.then(() => Handle(message));
};
