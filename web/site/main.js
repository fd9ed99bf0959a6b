// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the core's worker, the language, the translation, the alphabet list,
// the depth marks, the phrase history, the shared link and the commands of the menu.
import {AlphabetBox} from './alphabet_box.js';
import {startCore} from './core_client.js';
import {ClassicCiphers} from './classic_ciphers.js';
import {CountPage} from './count_page.js';
import {LinkCopier} from './copy_link.js';
import {FiguresBoard} from './figures_board.js';
import {FiguresPreview} from './figures_preview.js';
import {wireHelpMenu} from './help_menu.js';
import {askLanguage, languageTag, listLanguages, settleLanguage, storeLanguage} from './language.js';
import {addToHistory, loadDepth, loadHistory, parseFragment} from './page_state.js';
import {wireAlphabetFile, wireDepthMenu, wirePhraseBox} from './page_controls.js';
import {serviceWorker} from 'generated:shipped';
import {OtherWords} from './other_words.js';
import {openStorage} from './storage.js';
import {markState, openTestSeam} from './test_seam.js';
import {translateForm} from './translate.js';

const byId = (id) => document.getElementById(id);

// What the page keeps while it is open; the core's worker owns the counts. `facts` are
// the core's own names ({depths, locales, big_page_bytes}, QuarvexPageFacts).
class Page {
  constructor(core, facts, storage) {
    this.core = core;
    this.facts = facts;
    this.storage = storage;
    this.language = '';
    this.history = loadHistory(storage);
    this.depth = loadDepth(storage, facts.depths);
    this.alphabets = new AlphabetBox(core, byId('ComboBox1'));
    this.classic = new ClassicCiphers(core, byId('Classic'), () => this.boxes());
    this.links = new LinkCopier();
    this.board = new FiguresBoard(byId('Skeptic'), () => this.boxes());
    this.otherWords = new OtherWords(core, storage, byId('Skeptic'), byId('OtherWordsBox'));
    this.board.listen((figures, whose) => this.otherWords.follow(figures, whose));
    this.counts = null;
    this.preview = null;
  }

  // The start button's counts and the figures as the user types, from here on.
  startCounting() {
    this.counts = new CountPage(this.core, this.board, {
      request: () => this.request(),
      onChecked: () => {
        this.history = addToHistory(this.storage, this.history, byId('Edit1').value);
        this.showHistory();
      },
      // In a process of its own: a big page renders without holding up this one.
      openPage: (url) => window.open(url, '_blank', 'noopener'),
      onStart: () => this.preview.countStarts(),
      onFinish: () => this.preview.countFinished(),
      bigPageBytes: this.facts.big_page_bytes,
    });
    this.preview = new FiguresPreview(this.core, this.board, this.counts, () => this.request());
    this.core.listen((message) => {
      if (message.type === 'ask') this.core.answer();
      else if (message.preview) this.preview.onMessage(message);
      else this.counts.onMessage(message);
    });
  }

  // The language of this visit, stored or asked for.
  async settleLanguage() {
    this.language = await settleLanguage(this.core, this.storage, navigator.languages || [navigator.language],
                                         this.facts.locales);
  }

  // The phrase under the classic ciphers of the alphabet the list shows once it has
  // followed the phrase.
  async showClassic() {
    await this.alphabets.settled();
    const number = this.alphabets.selectedFile;
    await this.classic.show(byId('Edit1').value, number - 1, this.language);
  }

  showHistory() {
    byId('Edit1List').replaceChildren(...this.history.map((phrase) => new Option(phrase, phrase)));
  }

  markDepth(value) {
    this.depth = value;
    for (const item of document.querySelectorAll('[data-depth]')) {
      item.setAttribute('aria-checked', String(Number(item.dataset.depth) === value));
    }
  }

  // The window and the alphabet list in the page's language, shown together.
  async refreshLanguage() {
    document.documentElement.lang = languageTag(this.language, this.facts.locales);
    const [, showAlphabets] = await Promise.all([
      translateForm(this.core, this.language, 'Form1', byId('Form1'), {
        get: () => document.title,
        set: (text) => (document.title = text),
      }),
      this.alphabets.prepare(this.language),
    ]);
    showAlphabets();
    // The list was filled afresh: it follows the phrase again unless the user picked.
    await this.alphabets.follow(byId('Edit1').value);
    await this.showClassic();
  }

  // The "Do you speak.." command.
  async changeLanguage() {
    const chosen = await askLanguage(this.core, listLanguages(), true);
    if (chosen === null) return;
    this.language = chosen;
    storeLanguage(this.storage, chosen);
    // The figures shown speak the old language.
    this.preview.drop();
    this.counts.clearFigures();
    await this.refreshLanguage();
  }

  // The phrase, alphabet and depth of a shared link, those it names well.
  applyFragment() {
    const shared = parseFragment(location.hash, this.facts.depths);
    if (!shared) return;
    if (shared.phrase !== null) byId('Edit1').value = shared.phrase;
    // The alphabet a link names is the sender's choice; without one the list follows.
    if (shared.alphabetFile === null || !this.alphabets.selectFile(shared.alphabetFile, true)) {
      this.alphabets.follow(byId('Edit1').value);
    }
    if (shared.depth !== null) this.markDepth(shared.depth);
  }

  copyLink() {
    const number = this.alphabets.selectedFile;
    this.links.copy(byId('Edit1').value, number, this.alphabets.isShipped(number), this.depth, this.facts.depths);
  }

  // What the boxes hold now: {language, phrase, alphabetIndex (the list's entry), depth (by
  // name)}, as a count's request and its replies name them.
  boxes() {
    return {language: this.language, phrase: byId('Edit1').value,
            alphabetIndex: this.alphabets.selectedFile - 1, depth: this.facts.depths[this.depth - 1]};
  }

  // What the start button counts: the alphabet the list shows once it has followed the
  // phrase (a count started right after typing waits for that), at the depth by name.
  async request() {
    await this.alphabets.settled();
    return {...this.boxes(), otherWordsOnPage: this.otherWords.onPage};
  }

  // The phrase, alphabet or depth changed: what is shown of the former boxes goes at once,
  // the worker stops what it still works out for them, and the figures follow the new
  // ones once the keys rest.
  inputChanged() {
    this.counts.dropFigures();
    this.board.dropStale();
    this.classic.dropStale();
    this.preview.keyed();
  }
}

async function main() {
  const core = await startCore();
  const page = new Page(core, await core.facts(), openStorage());
  await page.settleLanguage();
  page.markDepth(page.depth);
  page.showHistory();
  await page.refreshLanguage();
  page.applyFragment();
  page.showClassic();
  window.addEventListener('hashchange', () => {
    page.applyFragment();
    page.inputChanged();
    page.showClassic();
  });
  page.startCounting();
  wireDepthMenu(page);
  wireHelpMenu(core, () => page.language);
  byId('Doyouspeak1').addEventListener('click', () => page.changeLanguage());
  byId('CopyLink').addEventListener('click', () => page.copyLink());
  wirePhraseBox(page);
  wireAlphabetFile(page);
  markState('ready', 'true');
  openTestSeam({counts: page.counts, preview: page.preview, figures: page.board, alphabets: page.alphabets,
                classic: page.classic, otherWords: page.otherWords});
}

// Served over http(s), the site keeps itself for offline use and can be installed; from
// disk (and as one file) it registers nothing.
function keepOffline() {
  if (!serviceWorker || !/^https?:$/.test(location.protocol) || !('serviceWorker' in navigator)) return;
  navigator.serviceWorker.register(serviceWorker).catch((error) => {
    console.warn('Quarvex will not work offline:', error);
  });
}

keepOffline();
main().catch((error) => {
  markState('ready', 'failed');
  document.body.insertAdjacentText('afterbegin', 'Quarvex could not start: ' + error);
});
