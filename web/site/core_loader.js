// The compiled core on the page: one instance on the page itself for the quick reads
// (alphabet names, language files), and the worker that runs the counts. Both hold the
// shipped files in a folder of their own memory file system.
'use strict';
var Quarvex = Quarvex || {};

Quarvex.kFolder = '/quarvex/';

// The bytes of a shipped file (data_files.js keeps them base64).
Quarvex.ShippedBytes = function (name) {
  const text = atob(QuarvexSources.files[name]);
  const bytes = new Uint8Array(text.length);
  for (let i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
  return bytes;
};

// Every shipped file, by name, as bytes.
Quarvex.ShippedFiles = function () {
  const files = {};
  for (const name of Object.keys(QuarvexSources.files)) files[name] = Quarvex.ShippedBytes(name);
  return files;
};

// The core's factory, made from its source text.
Quarvex.CoreFactory = function () {
  return new Function(QuarvexSources.core + '\nreturn QuarvexCore;')();
};

// Starts the page's own instance; resolves to an object with the reads the page needs.
Quarvex.LoadCore = async function () {
  const core = await Quarvex.CoreFactory()({});
  core.FS.mkdir(Quarvex.kFolder);
  const files = Quarvex.ShippedFiles();
  for (const [name, bytes] of Object.entries(files)) core.FS.writeFile(Quarvex.kFolder + name, bytes);
  return {
    // Adds (or replaces) a file of the program folder.
    WriteFile(name, bytes) {
      core.FS.writeFile(Quarvex.kFolder + name, bytes);
    },
    // {names, preselected} of the alphabet list for `language`.
    AlphabetList(language) {
      return JSON.parse(core.ccall('QuarvexAlphabetList', 'string', ['string', 'string'],
                                   [Quarvex.kFolder, language]));
    },
    // One value of a file of the program folder, as the window's INI reader gives it.
    ReadIni(name, section, key, defaultValue) {
      return core.ccall('QuarvexIniRead', 'string', ['string', 'string', 'string', 'string'],
                        [Quarvex.kFolder + name, section, key, defaultValue]);
    },
  };
};

// Starts the worker from a Blob URL (a page opened from disk may start no other) and
// hands it the shipped files. Resolves when it is ready.
Quarvex.StartWorker = function () {
  const source = new Blob([QuarvexSources.core, '\n', QuarvexSources.worker],
                          {type: 'text/javascript'});
  const url = URL.createObjectURL(source);
  const worker = new Worker(url);
  return new Promise((resolve, reject) => {
    worker.onerror = (event) => reject(new Error(event.message || 'the worker did not start'));
    worker.onmessage = (event) => {
      if (event.data.type !== 'ready') return;
      worker.onerror = null;
      URL.revokeObjectURL(url);
      worker.postMessage({type: 'files', files: Quarvex.ShippedFiles()});
      resolve(worker);
    };
  });
};
