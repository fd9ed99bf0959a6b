// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists the shipped alphabets name, which the figures of a count compare with:
// large, so the page takes one only when a count needs it. The one-file page holds them
// (gzip, base64); the site has each as a script of its own, words/NAME.js, which calls
// quarvexWordList(NAME, DATA) once loaded (a script loads from disk too, where a fetch may
// not).
import {wordLists} from 'generated:shipped';

// List name -> resolve of the script's load.
const loading = new Map();

// The scripts of the lists call this global, the one way a script loaded from disk answers.
// eslint-disable-next-line no-restricted-syntax
window.quarvexWordList = (name, data) => {
  const resolve = loading.get(name);
  if (resolve) resolve(data);
};

function loadScript(name) {
  return new Promise((resolve) => {
    loading.set(name, resolve);
    const script = document.createElement('script');
    script.src = `words/${encodeURIComponent(name)}.js`;
    // A missing list leaves the words out of the figures, as a missing file does natively.
    script.onerror = () => resolve(null);
    script.onload = () => resolve(null);
    document.head.append(script);
  }).finally(() => loading.delete(name));
}

// Resolves to word list `name` (a file name from an alphabet file), gzip and base64, or
// null when the page has no such list.
export function wordListData(name) {
  if (wordLists) return Promise.resolve(Object.hasOwn(wordLists, name) ? wordLists[name] : null);
  // A plain file name of the words folder, as the core takes it.
  if (!/^[\w-][\w.-]*$/.test(name)) return Promise.resolve(null);
  return loadScript(name);
}
