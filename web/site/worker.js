// The count's own thread. It is made from a Blob that holds the compiled core followed
// by this script, so it starts from a page opened from disk as well.
//
// Messages in:  {type: 'files', files: {name: Uint8Array}}  add files to the program folder
//               {type: 'count', request: {id, ...}}          run one count, then work
//                                                            out its figures
//                 (request: id, language, phrase, alphabetIndex, depth; for tests also
//                 stopAtStep, skepticStopAtStep and holdFigures)
//               {type: 'stop', id}                           the stop button, for count id
//               {type: 'answer'}                             the page's answer to 'ask'
// Messages out: {type: 'ready'}, {type: 'begun'}, {type: 'range', maximum},
//               {type: 'progress', progress1, progress2}, {type: 'pageOpened'},
//               {type: 'chunk', bytes}, {type: 'done', id, report}, {type: 'failed', text},
//               {type: 'skeptic', id, figures} (id: the count's request.id),
//               {type: 'ask'} at the first step of a count or of its figures: the page
//               answers at once, and its answer comes after whatever it sent before
// Messages are handled one after another: the core runs one call at a time.
'use strict';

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
// Resumes the suspended count from a fresh task, after the messages queued before it.
// The page's messages may still be on their way then; at the first step the count waits
// for the page's answer instead, which follows all of them (a stop pressed right after
// start is heard there).
const resumeChannel = new MessageChannel();
let resumeCount = null;
let askPage = false;
function Resume() {
  const resume = resumeCount;
  resumeCount = null;
  resume(runningId <= stoppedThrough);
}
resumeChannel.port1.onmessage = Resume;

const corePromise = QuarvexCore({
  onCountBegins() {
    postMessage({type: 'begun'});
  },
  // The count's reply comes before its figures are worked out; their first step asks the
  // page, as the count's did.
  onCountDone(reply) {
    showProgress = false;
    countDone = true;
    askPage = true;
    holdFigures = Boolean(current.holdFigures);
    postMessage({type: 'done', id: current.id, report: JSON.parse(reply)});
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
      onNextMessage = Resume;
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

function WriteFiles(core, files) {
  for (const [name, bytes] of Object.entries(files)) {
    core.FS.writeFile(kFolder + name, bytes);
  }
}

// The count, then the sweep over the totals and the baseline of random phrases with its
// phrase, alphabet and depth. A count that was refused or stopped has no figures; stopped
// figures come back as {stopped: true} alone.
async function Count(core, request) {
  runningId = request.id;
  askPage = true;
  showProgress = true;
  current = request;
  countDone = false;
  holdFigures = false;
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
  if (message.type === 'answer') {
    Resume();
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
  if (message.type !== 'stop') queue = queue.then(() => Handle(message));
};
