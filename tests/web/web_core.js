// SPDX-License-Identifier: GPL-3.0-or-later
// The compiled core as the built page's worker runs it (quarvex_core.js), run in Node
// with the shipped files, and the shipped language files' texts: shared by the web tests
// and the benchmark.
'use strict';
const fs = require('fs');
const path = require('path');
const {Worker} = require('worker_threads');
const zlib = require('zlib');

// The compiled core (quarvex_core.js) where the web build's compiler wrote it: the path in
// QUARVEX_WEB_CORE, else that of scripts/build-web.sh's own build folder. The page ships it
// inside quarvex.js only.
function compiledCore() {
  return path.resolve(process.env.QUARVEX_WEB_CORE ||
                      path.join(__dirname, '..', '..', 'build-web', 'bin', 'quarvex_core.js'));
}

// The bytes of word list `name` as the built site in `siteDir` ships it: its script
// words/NAME.js, which hands the page the list gzip and base64.
function siteWordList(siteDir, name) {
  const script = fs.readFileSync(path.join(siteDir, 'words', `${name}.js`), 'utf8');
  const call = /^quarvexWordList\(("[^"]*"), ("[^"]*")\);\n$/.exec(script);
  if (!call || JSON.parse(call[1]) !== name) throw new Error(`words/${name}.js is not the list's script`);
  return zlib.gunzipSync(Buffer.from(JSON.parse(call[2]), 'base64'));
}

// The files the page ships, from `dataDir`: {name: Buffer}, with the word lists the
// alphabets name (words/NAME), taken from the built site in `siteDir` when it is given.
function shippedFiles(dataDir, siteDir) {
  const files = {};
  for (const name of fs.readdirSync(dataDir)) {
    if (!/\.(abc|lng|htm)$/.test(name)) continue;
    files[name] = fs.readFileSync(path.join(dataDir, name));
    const list = /^words=(.*?)\r?$/m.exec(name.endsWith('.abc') ? files[name].toString('latin1') : '');
    if (!list) continue;
    files[`words/${list[1]}`] = siteDir ? siteWordList(siteDir, list[1])
                                        : fs.readFileSync(path.join(dataDir, 'words', list[1]));
  }
  return files;
}

// Starts the page's core with the shipped files of `dataDir` in /quarvex/, in a thread of its own
// (core_thread.js). Every call has a bound of `seconds` (default kCallSeconds): a core
// that does not answer in time is ended, the call fails saying so, and the next call
// starts a fresh one. Returns
//   {count(request, seconds) -> {report, page: Buffer, chunkSizes: [bytes of each chunk],
//                                figures},
//    chooseAlphabet(phrase, language) -> the number of the alphabet file the page's list follows to, or 0,
//    facts() -> {depths, locales}, the core's names the page asks for,
//    close()}:
// report is the worker's 'done' reply; with request.figures, figures is that of its
// 'skeptic' message (null when none were worked out). request.stopOnPage presses the
// stop button the moment the page starts, request.stopAtFirstYield at the first step the
// core yields at (a count's or the other words'); request.raw, when set, is sent to the
// core instead of the request's fields.
const kCallSeconds = 60;

function startCore(siteDir, dataDir) {
  let thread = null;
  let started = null;
  let nextId = 1;
  const waiting = new Map();

  function end(error) {
    if (thread) thread.terminate();
    thread = null;
    started = null;
    for (const entry of waiting.values()) entry.reject(error);
    waiting.clear();
  }

  function start() {
    if (started) return started;
    thread = new Worker(path.join(__dirname, 'core_thread.js'), {workerData: {siteDir, dataDir}});
    started = new Promise((resolve, reject) => {
      thread.on('message', (message) => {
        if (message.ready) return resolve();
        if (message.failed) return reject(new Error(message.failed));
        const entry = waiting.get(message.id);
        if (!entry) return;
        waiting.delete(message.id);
        if (message.error) entry.reject(new Error(message.error));
        else entry.resolve(message.result);
      });
      thread.on('error', (error) => {
        reject(error);
        end(error);
      });
    });
    return started;
  }

  function callCore(call, request, seconds = kCallSeconds) {
    return new Promise((resolve, reject) => {
      const id = nextId++;
      const timer = setTimeout(() => {
        waiting.delete(id);
        end(new Error('the core was ended'));
        reject(Object.assign(new Error(`the core gave no answer within ${seconds} s`), {timedOut: true}));
      }, seconds * 1000);
      const settle = (action) => (value) => {
        clearTimeout(timer);
        action(value);
      };
      waiting.set(id, {resolve: settle(resolve), reject: settle(reject)});
      start().then(() => {
        if (waiting.has(id)) thread.postMessage({id, call, request});
      }, settle(reject));
    });
  }

  return {
    async count(request, seconds) {
      const result = await callCore('count', request, seconds);
      return {...result, page: Buffer.from(result.page.buffer, result.page.byteOffset, result.page.length)};
    },
    chooseAlphabet(phrase, language) {
      return callCore('chooseAlphabet', {phrase, language});
    },
    facts() {
      return callCore('facts', {});
    },
    // The worker's otherWords query: {stage, other_words, lines, verdict}.
    otherWords(request, seconds) {
      return callCore('otherWords', request, seconds);
    },
    close() {
      end(new Error('the core was closed'));
    },
  };
}

// key -> value of one section of a shipped (UTF-8) language file.
function readIniSection(file, section) {
  const values = {};
  let current = '';
  for (const line of fs.readFileSync(file, 'utf8').split(/\r?\n/)) {
    const header = /^\[(.*)\]$/.exec(line.trim());
    if (header) current = header[1];
    else if (current === section && line.includes('=')) {
      values[line.slice(0, line.indexOf('='))] = line.slice(line.indexOf('=') + 1);
    }
  }
  return values;
}

module.exports = {startCore, shippedFiles, readIniSection, compiledCore};
