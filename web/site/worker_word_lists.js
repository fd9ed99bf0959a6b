// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists the worker asks the page for: each once, when a count or the classic
// ciphers need a list the program folder lacks.
import {kFolder, writeFiles} from './worker_files.js';

// The bytes of gzip data in base64.
async function gunzip(base64) {
  const packed = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
  const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'));
  return new Uint8Array(await new Response(stream).arrayBuffer());
}

export class WordListFetch {
  constructor() {
    // List name -> the page's answer ('wordList'), and the lists asked for, each once.
    this.answers_ = new Map();
    this.asked_ = new Map();
  }

  // Puts the word list the alphabet file of entry `alphabetIndex` names into the program
  // folder, asking the page for it the first time; one the page lacks stays missing, and
  // the count leaves the words out as it does for any missing list. Requires the core to
  // itself: called from a job of the core's queue.
  async ensure(core, alphabetIndex) {
    if (!(alphabetIndex >= 0)) return;
    // Where the list lives is the core's to say; empty when the file names none fit to fetch.
    const file = core.ccall('QuarvexWordListFile', 'string', ['string', 'number'], [kFolder, alphabetIndex + 1]);
    if (!file || core.FS.analyzePath(kFolder + file).exists) return;
    const name = core.ccall('QuarvexWordListName', 'string', ['string', 'number'], [kFolder, alphabetIndex + 1]);
    if (!this.asked_.has(name)) {
      this.asked_.set(name, new Promise((resolve) => {
        this.answers_.set(name, resolve);
        postMessage({type: 'wordList', name});
      }).then((data) => data && gunzip(data)).catch(() => null));
    }
    const bytes = await this.asked_.get(name);
    if (bytes && !core.FS.analyzePath(kFolder + file).exists) writeFiles(core, {[file]: bytes});
  }

  // The page's answer for list `name`: gzip and base64, or null.
  answered(name, data) {
    const resolve = this.answers_.get(name);
    this.answers_.delete(name);
    if (resolve) resolve(data);
  }
}
