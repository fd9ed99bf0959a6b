// Assembles the web page: copies the site's own files and writes two scripts that hold
// what a page opened from disk could not fetch: sources.js (the compiled core and the
// worker's script, as text, so the worker can be made from a Blob) and data_files.js
// (the shipped alphabet, language and help files, base64).
// Usage: node assemble_site.js SITE_SOURCE_DIR CORE_JS OUTPUT_DIR DATA_FILE...
'use strict';
const fs = require('fs');
const path = require('path');

const [siteDir, coreJs, outDir, ...dataFiles] = process.argv.slice(2);
fs.mkdirSync(outDir, {recursive: true});

for (const name of fs.readdirSync(siteDir)) {
  if (name === 'worker.js') continue;
  fs.copyFileSync(path.join(siteDir, name), path.join(outDir, name));
}

const core = fs.readFileSync(coreJs, 'utf8');
const worker = fs.readFileSync(path.join(siteDir, 'worker.js'), 'utf8');
fs.writeFileSync(path.join(outDir, 'sources.js'),
                 '// Generated: the compiled core and the worker, as text.\n' +
                     'var QuarvexSources = QuarvexSources || {};\n' +
                     `QuarvexSources.core = ${JSON.stringify(core)};\n` +
                     `QuarvexSources.worker = ${JSON.stringify(worker)};\n`);

const files = {};
for (const file of dataFiles.slice().sort()) {
  files[path.basename(file)] = fs.readFileSync(file).toString('base64');
}
fs.writeFileSync(path.join(outDir, 'data_files.js'),
                 '// Generated: the shipped alphabet, language and help files, base64.\n' +
                     'var QuarvexSources = QuarvexSources || {};\n' +
                     `QuarvexSources.files = ${JSON.stringify(files, null, 1)};\n`);
