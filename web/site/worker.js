// The count's own thread. It is made from a Blob that holds the compiled core followed
// by this script, so it starts from a page opened from disk as well.
//
// Messages in:  {type: 'files', files: {name: Uint8Array}}  add files to the program folder
//               {type: 'count', request: {...}}              run one count
//               {type: 'stop'}                               the stop button
// Messages out: {type: 'ready'}, {type: 'begun'}, {type: 'range', maximum},
//               {type: 'progress', progress1, progress2}, {type: 'pageOpened'},
//               {type: 'chunk', bytes}, {type: 'done', report}, {type: 'failed', text}
'use strict';

const kFolder = '/quarvex/';
let stopRequested = false;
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
  onPageOpened() {
    postMessage({type: 'pageOpened'});
  },
  onProgress(progress1, progress2) {
    postMessage({type: 'progress', progress1, progress2});
  },
  onYield(progress1, progress2, resume) {
    postMessage({type: 'progress', progress1, progress2});
    resumeCount = resume;
    resumeChannel.port2.postMessage(0);
  },
  onProgressRange(maximum) {
    postMessage({type: 'range', maximum});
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

async function Count(core, request) {
  stopRequested = false;
  const report = await core.ccall(
      'QuarvexCount', 'string',
      ['string', 'string', 'string', 'number', 'number', 'number'],
      [kFolder, request.language, request.phrase, request.alphabetIndex, request.depth,
       request.stopAtStep || 0],
      {async: true});
  postMessage({type: 'done', report: JSON.parse(report)});
}

onmessage = async (event) => {
  const message = event.data;
  if (message.type === 'stop') {
    stopRequested = true;
    return;
  }
  const core = await corePromise;
  try {
    if (message.type === 'files') WriteFiles(core, message.files);
    if (message.type === 'count') await Count(core, message.request);
  } catch (error) {
    postMessage({type: 'failed', text: String(error)});
  }
};
