// SPDX-License-Identifier: GPL-3.0-or-later
// Assembles the web page twice from the site's sources:
// - OUTPUT_DIR (the site to serve, or to open from disk): the site's HTML and CSS, its
//   modules bundled into one classic script, quarvex.js, the icons, the web app manifest
//   and the service worker, sw.js, that keeps the whole site for offline use. The bundle
//   holds the worker's script (the compiled core followed by worker.js, bundled) as text,
//   so the worker can be made from a Blob, and the shipped alphabet, language and help
//   files, base64. Each word list the alphabets name is a script of its own,
//   words/NAME.js, gzip and base64, which the page loads only when a count needs that
//   list (a script, unlike a fetch, loads from disk too); its licence lies beside it.
// - SINGLE_FILE: the same page as one HTML file, its style, its script and every word
//   list (gzip and base64) inlined, to be passed on and opened from disk.
// The compiled core itself stays where the compiler put it (Node's tests load it there): the
// page holds it inside quarvex.js and ships no copy of its own.
// Usage: node assemble_site.js SITE_SOURCE_DIR CORE_JS OUTPUT_DIR SINGLE_FILE DATA_FILE...
'use strict';
const crypto = require('crypto');
const esbuild = require('esbuild');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');

const [siteDir, coreJs, outDir, singleFile, ...dataFiles] = process.argv.slice(2);
// Site sources that are not copied as they stand.
const kBuiltFromSource = new Set(['index.html', 'service_worker.js']);

fs.mkdirSync(outDir, {recursive: true});
// Written afresh: the service worker keeps every file found there.
for (const folder of ['words', 'icons']) {
  fs.rmSync(path.join(outDir, folder), {recursive: true, force: true});
  fs.mkdirSync(path.join(outDir, folder));
}
fs.mkdirSync(path.dirname(singleFile), {recursive: true});

for (const name of fs.readdirSync(siteDir)) {
  if (!name.endsWith('.js') && !kBuiltFromSource.has(name)) {
    fs.copyFileSync(path.join(siteDir, name), path.join(outDir, name));
  }
}
const core = fs.readFileSync(coreJs, 'utf8');
// An earlier build shipped a copy of the core beside the page: it goes.
fs.rmSync(path.join(outDir, 'quarvex_core.js'), {force: true});

// One classic script of `entry` and the modules it imports; `generated` is the source
// of the module 'generated:shipped'.
async function bundle(entry, generated) {
  const result = await esbuild.build({
    entryPoints: [path.join(siteDir, entry)],
    bundle: true,
    format: 'iife',
    write: false,
    logLevel: 'warning',
    legalComments: 'none',
    plugins: [{
      name: 'generated',
      setup(build) {
        build.onResolve({filter: /^generated:shipped$/}, (args) => ({path: args.path, namespace: 'generated'}));
        build.onLoad({filter: /.*/, namespace: 'generated'}, () => ({contents: generated, loader: 'js'}));
      },
    }],
  });
  return result.outputFiles[0].text;
}

// The shipped files, base64, by their names beside the program; the word lists apart,
// gzip and base64, by their file names; the icons by size.
const files = {};
const wordLists = {};
const icons = {};
for (const file of dataFiles.slice().sort()) {
  const base = path.basename(file);
  const bytes = fs.readFileSync(file);
  const inWords = path.basename(path.dirname(file)) === 'words';
  const inCiphers = path.basename(path.dirname(file)) === 'ciphers';
  if (base.endsWith('.png')) {
    const size = /-(\d+)\.png$/.exec(base);
    if (size) icons[size[1]] = bytes;
  } else if (inWords && !base.endsWith('.copyright')) {
    wordLists[base] = zlib.gzipSync(bytes, {level: 9}).toString('base64');
  } else if (inCiphers) {
    // The classic ciphers' tables: small, so always in the bundle.
    files[`ciphers/${base}`] = bytes.toString('base64');
  } else if (inWords) {
    // A list's licence: beside its script in the site, inlined in the single file.
    fs.writeFileSync(path.join(outDir, 'words', base), bytes);
    files[`words/${base}`] = bytes.toString('base64');
  } else {
    files[base] = bytes.toString('base64');
  }
}
for (const [name, data] of Object.entries(wordLists)) {
  fs.writeFileSync(path.join(outDir, 'words', `${name}.js`),
                   `quarvexWordList(${JSON.stringify(name)}, ${JSON.stringify(data)});\n`);
}
for (const [size, bytes] of Object.entries(icons)) {
  fs.writeFileSync(path.join(outDir, 'icons', `quarvex-${size}.png`), bytes);
}

const html = fs.readFileSync(path.join(siteDir, 'index.html'), 'utf8');
const css = fs.readFileSync(path.join(siteDir, 'style.css'), 'utf8');

// `text` with `from` replaced once; `from` must be there.
function replaceOnce(text, from, to) {
  if (!text.includes(from)) throw new Error(`index.html has no ${from}`);
  return text.replace(from, () => to);
}

// The module 'generated:shipped': the shipped files, the word lists (null: loaded as
// scripts of the site), the service worker's script (null: none) and the worker's source.
function generated(shipped, lists, serviceWorker, workerSource) {
  return `export const files = ${JSON.stringify(shipped)};\n` +
         `export const workerSource = ${JSON.stringify(workerSource)};\n` +
         `export const wordLists = ${JSON.stringify(lists)};\n` +
         `export const serviceWorker = ${JSON.stringify(serviceWorker)};\n`;
}

// Every file of the site the service worker keeps, relative to the site's folder.
function siteFiles(folder, prefix = '') {
  return fs.readdirSync(path.join(folder, prefix), {withFileTypes: true}).flatMap((entry) => {
    const name = prefix + entry.name;
    if (entry.isDirectory()) return siteFiles(folder, name + '/');
    // sw.js is the worker itself.
    return name === 'sw.js' ? [] : [name];
  });
}

async function main() {
  const workerSource = core + '\n' + await bundle('worker.js', '');
  // The licences are files of the site; the worker needs none of them.
  const siteShipped = Object.fromEntries(Object.entries(files).filter(([name]) => !name.startsWith('words/')));
  const header = '// Generated from the site\'s modules, with the worker and the shipped files.\n';
  const siteScript = header + await bundle('main.js', generated(siteShipped, null, 'sw.js', workerSource));
  fs.writeFileSync(path.join(outDir, 'quarvex.js'), siteScript);
  fs.writeFileSync(path.join(outDir, 'index.html'), html);

  // The service worker: the site's files, and a cache name that changes with any of them.
  const cached = siteFiles(outDir).sort();
  const hash = crypto.createHash('sha256');
  for (const name of cached) hash.update(name + '\0').update(fs.readFileSync(path.join(outDir, name)));
  const buildHash = hash.digest('hex').slice(0, 16);
  fs.writeFileSync(path.join(outDir, 'sw.js'),
                   `// Generated: the files of this build of the site.\n` +
                   `const kBuild = ${JSON.stringify(buildHash)};\n` +
                   `const kFiles = ${JSON.stringify(cached)};\n` +
                   fs.readFileSync(path.join(siteDir, 'service_worker.js'), 'utf8'));

  // One file: the script inlined, allowed by its hash alone; the style inlined; the icon
  // as data; no manifest (a page from disk is not installed).
  const singleScript = header + await bundle('main.js', generated(files, wordLists, null, workerSource));
  // A script element ends at the first "</script" and changes its parsing at "<!--".
  if (/<\/script|<!--/i.test(singleScript)) throw new Error('the page\'s script holds "</script" or "<!--"');
  const scriptHash = crypto.createHash('sha256').update(singleScript, 'utf8').digest('base64');
  let single = replaceOnce(html, 'script-src \'self\'', `script-src 'sha256-${scriptHash}'`);
  single = replaceOnce(single, '<link rel="stylesheet" href="style.css">', `<style>\n${css}</style>`);
  single = replaceOnce(single, '<link rel="manifest" href="manifest.webmanifest">\n', '');
  single = replaceOnce(single, 'href="icons/quarvex-192.png"',
                       `href="data:image/png;base64,${icons[192].toString('base64')}"`);
  single = replaceOnce(single, '<script src="quarvex.js"></script>', `<script>${singleScript}</script>`);
  fs.writeFileSync(singleFile, single);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
