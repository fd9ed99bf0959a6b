// SPDX-License-Identifier: GPL-3.0-or-later
// The controls of the page's window that act on its Page (main.js): the depth menu, the
// phrase box and the user's own alphabet file.
import {storeDepth} from './page_state.js';

const byId = (id) => document.getElementById(id);

export function wireDepthMenu(page) {
  for (const item of document.querySelectorAll('[data-depth]')) {
    item.addEventListener('click', () => {
      const depth = Number(item.dataset.depth);
      const changed = depth !== page.depth;
      page.markDepth(depth);
      storeDepth(page.storage, page.depth);
      if (changed) page.inputChanged();
    });
  }
}

export function wireAlphabetFile(page) {
  const fileInput = byId('AlphabetFile');
  byId('OpenAlphabet').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    if (fileInput.files.length > 0) {
      await page.alphabets.addOwnFile(fileInput.files[0], page.language);
      page.inputChanged();
    }
    fileInput.value = '';
  });
}

export function wirePhraseBox(page) {
  const box = byId('Edit1');
  // The alphabet list follows what the user types, until he picks an alphabet.
  box.addEventListener('input', () => page.alphabets.follow(box.value));
  // Enter in the phrase box starts a count (not while an input method composes).
  box.addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      page.counts.start();
    }
  });
  // The figures follow the phrase as it is typed, and the alphabet the user picks.
  box.addEventListener('input', () => page.inputChanged());
  byId('ComboBox1').addEventListener('change', () => page.inputChanged());
  // So do the classic ciphers.
  box.addEventListener('input', () => page.showClassic());
  byId('ComboBox1').addEventListener('change', () => page.showClassic());
}
