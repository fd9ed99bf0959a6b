// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the worker that holds the compiled core: the one instance of it,
// which answers the page's reads (alphabet lists, language files) and runs the counts.
import {workerSource} from 'generated:shipped';
import {shippedFiles} from './shipped_files.js';
import {wordListData} from './word_lists.js';

export class CoreClient {
  // Use startCore().
  constructor(worker) {
    this.worker_ = worker;
    this.nextQuery_ = 1;
    // Query id -> resolve of its promise.
    this.pending_ = new Map();
    // Gets every message that is no reply to a query (those of the counts).
    this.countListener_ = () => {};
    this.worker_.onmessage = (event) => this.onMessage_(event.data);
  }

  onMessage_(message) {
    // A count needs a word list the worker does not have yet.
    if (message.type === 'wordList') {
      wordListData(message.name).then((data) => {
        this.worker_.postMessage({type: 'wordList', name: message.name, data});
      });
      return;
    }
    if (message.type !== 'reply') {
      this.countListener_(message);
      return;
    }
    const resolve = this.pending_.get(message.id);
    this.pending_.delete(message.id);
    if (resolve) resolve(message.value);
  }

  // `fields` go with the query's message (the count a query belongs to).
  query_(what, args, fields = {}) {
    const id = this.nextQuery_++;
    return new Promise((resolve) => {
      this.pending_.set(id, resolve);
      this.worker_.postMessage({type: 'query', id, what, args, ...fields});
    });
  }

  // Hands every message of the counts (all but the replies to queries) to `listener`,
  // in place of the one before.
  listen(listener) {
    this.countListener_ = listener;
  }

  // Resolves to the core's own names the page uses: {depths: [name, ...] shallowest
  // first, locales: {primary language tag: language file}}.
  facts() {
    return this.query_('facts', []);
  }

  // Adds (or replaces) files of the program folder: {name: Uint8Array}.
  writeFiles(files) {
    this.worker_.postMessage({type: 'files', files});
  }

  // Resolves to {names, preselected} of the alphabet list for `language`.
  alphabetList(language) {
    return this.query_('alphabetList', [language]);
  }

  // Resolves to the number of the shipped alphabet file whose letters hold the most of
  // `phrase`'s (on a tie the one `language` preselects, else the lowest), 0 when none
  // holds any; null when a newer phrase was asked about before the worker came to it.
  chooseAlphabet(phrase, language) {
    return this.query_('chooseAlphabet', [phrase, language]);
  }

  // Resolves to the name the language file of `language` gives its language in that
  // language (Ελληνικά for GREEK).
  languageName(language) {
    return this.query_('languageName', [language]);
  }

  // Resolves to one value of a file of the program folder, as the window's INI reader
  // gives it.
  readIni(name, section, key, defaultValue) {
    return this.query_('readIni', [name, section, key, defaultValue]);
  }

  // Resolves to `phrase` under the classic ciphers of alphabet entry `alphabetIndex`, in
  // `language` ({heading, left_out, mark, classic: [...]}). Null when a newer one was asked
  // for before the worker came to it.
  classic(language, phrase, alphabetIndex) {
    return this.query_('classic', [language, phrase, alphabetIndex]);
  }

  // Resolves to the other words of `phrase` under its counting variants at `depth`
  // ({stage, other_words, lines, verdict}; see QuarvexOtherWords), `verdict` being the
  // figures' verdict text that the reply's verdict extends; they follow the figures of
  // count `countId`, and resolve to null when that count is stopped before the worker
  // begins them, or newer other words are asked for first.
  otherWords(language, phrase, alphabetIndex, depth, verdict, countId) {
    return this.query_('otherWords', [language, phrase, alphabetIndex, depth, verdict], {countId});
  }

  // Runs a count (see worker.js for the request's fields).
  count(request) {
    this.worker_.postMessage({type: 'count', request});
  }

  // The stop button, for count `id`.
  stop(id) {
    this.worker_.postMessage({type: 'stop', id});
  }

  // The page's answer to the worker's 'ask'.
  answer() {
    this.worker_.postMessage({type: 'answer'});
  }
}

// Starts the worker from a Blob URL (a page opened from disk may start no other) and
// hands it the shipped files. Resolves to its CoreClient when it is ready.
export function startCore() {
  const url = URL.createObjectURL(new Blob([workerSource], {type: 'text/javascript'}));
  const worker = new Worker(url);
  return new Promise((resolve, reject) => {
    worker.onerror = (event) => reject(new Error(event.message || 'the worker did not start'));
    worker.onmessage = (event) => {
      if (event.data.type !== 'ready') return;
      worker.onerror = null;
      URL.revokeObjectURL(url);
      const client = new CoreClient(worker);
      client.writeFiles(shippedFiles());
      resolve(client);
    };
  });
}
