// Assembles the web page: copies the site's HTML and CSS, and bundles its modules into
// one classic script, quarvex.js, so that a page opened from disk (which may fetch no
// sibling) works. The bundle holds what such a page could not fetch: the worker's script
// (the compiled core followed by worker.js, bundled) as text, so the worker can be made
// from a Blob, and the shipped alphabet, language and help files and the word lists the
// alphabets name (under words/, as beside the program), base64. The compiled
// core is also copied as quarvex_core.js, for Node (the page does not load it).
// Usage: node assemble_site.js SITE_SOURCE_DIR CORE_JS OUTPUT_DIR DATA_FILE...
'use strict';
const esbuild = require('esbuild');
const fs = require('fs');
const path = require('path');

const [siteDir, coreJs, outDir, ...dataFiles] = process.argv.slice(2);
fs.mkdirSync(outDir, {recursive: true});

for (const name of fs.readdirSync(siteDir)) {
  if (!name.endsWith('.js')) fs.copyFileSync(path.join(siteDir, name), path.join(outDir, name));
}
const core = fs.readFileSync(coreJs, 'utf8');
fs.writeFileSync(path.join(outDir, 'quarvex_core.js'), core);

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

const files = {};
for (const file of dataFiles.slice().sort()) {
  const folder = path.basename(path.dirname(file));
  const name = folder === 'words' ? `words/${path.basename(file)}` : path.basename(file);
  files[name] = fs.readFileSync(file).toString('base64');
}
async function main() {
  const workerSource = core + '\n' + await bundle('worker.js', '');
  const shipped = `export const files = ${JSON.stringify(files)};\n` +
                  `export const workerSource = ${JSON.stringify(workerSource)};\n`;
  fs.writeFileSync(path.join(outDir, 'quarvex.js'),
                   '// Generated from the site\'s modules, with the worker and the shipped files.\n' +
                       await bundle('main.js', shipped));
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
