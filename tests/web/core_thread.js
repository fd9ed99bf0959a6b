// SPDX-License-Identifier: GPL-3.0-or-later
// The page's core (as web_core.js loads it) in a thread of its own, so that every call
// the tests make has a bound: a core caught in a loop is ended from outside.
// Messages in: {id, call: 'count', 'chooseAlphabet', 'facts' or 'otherWords', request}; out: {ready} once, then
// {id, result} or {id, error}.
'use strict';
const {parentPort, workerData} = require('worker_threads');
const {shippedFiles, compiledCore} = require('./web_core');

(async () => {
  const {siteDir, dataDir} = workerData;
  const factory = require(compiledCore());
  let chunks = [];
  let stopNow = false;
  let stopOnPage = false;
  // The stop button pressed at the first step the core yields at.
  let stopAtFirstYield = false;
  let report = null;
  const core = await factory({
    onCountBegins() {},
    onCountDone(reply) {
      report = JSON.parse(reply);
    },
    onPageOpened() {
      chunks = [];
      // The stop button pressed the moment the page starts: it is heard while it is written.
      if (stopOnPage) stopNow = true;
    },
    onYield(progress1, progress2, resume) {
      if (stopAtFirstYield) stopNow = true;
      setImmediate(() => resume(stopNow));
    },
    onProgressRange() {},
    onPageChunk(view) {
      chunks.push(Buffer.from(view));
    },
  });
  core.FS.mkdir('/quarvex');
  core.FS.mkdir('/quarvex/words');
  // The word lists as the site ships them: the figures must match the native ones read
  // from data/words.
  for (const [name, bytes] of Object.entries(shippedFiles(dataDir, siteDir))) core.FS.writeFile('/quarvex/' + name, bytes);

  const calls = {
    // The count and, with request.figures, its figures after it, as the worker runs them.
    async count(request) {
      chunks = [];
      stopNow = false;
      stopOnPage = Boolean(request.stopOnPage);
      stopAtFirstYield = Boolean(request.stopAtFirstYield);
      report = null;
      // The request as the worker writes it (QuarvexCount).
      const coreRequest = {
        language: request.language, phrase: request.phrase, alphabetIndex: request.alphabetIndex, depth: request.depth,
        figures: Boolean(request.figures), page: request.page !== false, stopAtStep: request.stopAtStep || 0,
        figuresStopAtStep: request.skepticStopAtStep || 0, otherWordsOnPage: Boolean(request.otherWordsOnPage),
      };
      const figures = await core.ccall('QuarvexCount', 'string', ['string', 'string'],
                                       ['/quarvex/', request.raw ?? JSON.stringify(coreRequest)], {async: true});
      return {report, page: Buffer.concat(chunks), chunkSizes: chunks.map((c) => c.length),
              figures: figures ? JSON.parse(figures) : null};
    },
  };
  // The alphabet the page's list follows while the user types: request.phrase, in the
  // interface language request.language.
  calls.chooseAlphabet = async (request) =>
    core.ccall('QuarvexChooseAlphabet', 'number', ['string', 'string', 'string'],
               ['/quarvex/', request.phrase, request.language || 'ENGLISH']);
  // What the page asks of the core's own names.
  calls.facts = async () => JSON.parse(core.ccall('QuarvexPageFacts', 'string', [], []));
  // The other words as the page asks for them after the figures, with the verdict `request.verdict`.
  calls.otherWords = async (request) => {
    const coreRequest = {language: request.language || 'ENGLISH', phrase: request.phrase,
                         alphabetIndex: request.alphabetIndex, depth: request.depth};
    stopNow = false;
    stopAtFirstYield = Boolean(request.stopAtFirstYield);
    return JSON.parse(await core.ccall('QuarvexOtherWords', 'string', ['string', 'string', 'string'],
                                       ['/quarvex/', JSON.stringify(coreRequest), request.verdict || ''],
                                       {async: true}));
  };
  parentPort.on('message', async ({id, call, request}) => {
    try {
      parentPort.postMessage({id, result: await calls[call](request)});
    } catch (error) {
      parentPort.postMessage({id, error: String(error.stack || error)});
    }
  });
  parentPort.postMessage({ready: true});
})().catch((error) => {
  parentPort.postMessage({failed: String(error.stack || error)});
});
