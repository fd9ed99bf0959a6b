// The compiled core exactly as the built page holds it (sources.js and data_files.js),
// run in Node, and the shipped language files' texts: shared by the web tests and the
// benchmark.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');

// Loads the page's scripts from `siteDir`; returns {core, files}.
function LoadSiteSources(siteDir) {
  const context = {};
  vm.createContext(context);
  for (const name of ['data_files.js', 'sources.js']) {
    vm.runInContext(fs.readFileSync(path.join(siteDir, name), 'utf8') + '\nthis.QuarvexSources = QuarvexSources;', context);
  }
  return context.QuarvexSources;
}

// Starts one instance of the page's core with the shipped files in /quarvex/.
// Returns {Count(request) -> {report, page: Buffer, figures}}: the worker's 'done' reply,
// the page's bytes and, with request.figures, the figures of its 'skeptic' message (null
// when none were worked out).
async function StartCore(siteDir) {
  const sources = LoadSiteSources(siteDir);
  const factory = new Function('require', '__dirname', '__filename', 'module', 'process',
                               sources.core + '\nreturn QuarvexCore;')(
      require, siteDir, path.join(siteDir, 'sources.js'), {exports: {}}, process);
  let chunks = [];
  let stopNow = false;
  let report = null;
  const core = await factory({
    onCountBegins() {},
    onCountDone(reply) {
      report = JSON.parse(reply);
    },
    onPageOpened() {
      chunks = [];
    },
    onYield(progress1, progress2, resume) {
      setImmediate(() => resume(stopNow));
    },
    onProgressRange() {},
    onPageChunk(view) {
      chunks.push(Buffer.from(view));
    },
  });
  core.FS.mkdir('/quarvex');
  for (const [name, base64] of Object.entries(sources.files)) {
    core.FS.writeFile('/quarvex/' + name, Buffer.from(base64, 'base64'));
  }
  return {
    async Count(request) {
      chunks = [];
      stopNow = false;
      report = null;
      const figures = await core.ccall(
          'QuarvexCount', 'string',
          ['string', 'string', 'string', 'number', 'number', 'number', 'number', 'number'],
          ['/quarvex/', request.language, request.phrase, request.alphabetIndex, request.depth,
           request.figures ? 1 : 0, request.stopAtStep || 0, request.skepticStopAtStep || 0],
          {async: true});
      return {report, page: Buffer.concat(chunks), figures: figures ? JSON.parse(figures) : null};
    },
  };
}

// key -> value of one section of a shipped (UTF-8) language file.
function ReadIniSection(file, section) {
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

module.exports = {StartCore, LoadSiteSources, ReadIniSection};
