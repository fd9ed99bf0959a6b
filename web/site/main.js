// SPDX-License-Identifier: GPL-3.0-or-later
// The page's start: the core's worker, the language, the translation, the alphabet list,
// the depth marks, the phrase history, the shared link and the commands of the menu.
import {AlphabetBox} from './alphabet_box.js';
import {startCore} from './core_client.js';
import {ClassicCiphers} from './classic_ciphers.js';
import {CountPage} from './count_page.js';
import {askLanguage, kLanguageKey, languageTag, listLanguages, settleLanguage} from './language.js';
import {addToHistory, formatFragment, loadDepth, loadHistory, parseFragment, storeDepth} from './page_state.js';
import {serviceWorker} from 'generated:shipped';
import {shippedBytes, shippedNames} from './shipped_files.js';
import {OtherWords} from './other_words.js';
import {openStorage} from './storage.js';
import {translateForm} from './translate.js';

const byId = (id) => document.getElementById(id);

// What the page keeps while it is open; the core's worker owns the counts.
class Page {
  constructor(core, storage) {
    this.core = core;
    this.storage = storage;
    this.language = '';
    this.history = loadHistory(storage);
    this.depth = loadDepth(storage);
    this.alphabets = new AlphabetBox(core, byId('ComboBox1'));
    this.counts = null;
    this.classic = new ClassicCiphers(core, byId('Classic'));
    this.otherWords = new OtherWords(core, storage, byId('Skeptic'), byId('OtherWordsBox'), () => this.request());
  }

  // The phrase under the classic ciphers of the alphabet the list shows once it has
  // followed the phrase.
  async showClassic() {
    await this.alphabets.settled();
    const number = this.alphabets.selectedFile;
    await this.classic.show(byId('Edit1').value, number - 1, this.language,
                            !this.alphabets.isShipped(number));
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
    document.documentElement.lang = languageTag(this.language);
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

  // The phrase, alphabet and depth of a shared link, those it names well.
  applyFragment() {
    const shared = parseFragment(location.hash);
    if (!shared) return;
    if (shared.phrase !== null) byId('Edit1').value = shared.phrase;
    // The alphabet a link names is the sender's choice; without one the list follows.
    if (shared.alphabetFile === null || !this.alphabets.selectFile(shared.alphabetFile, true)) {
      this.alphabets.follow(byId('Edit1').value);
    }
    if (shared.depth !== null) this.markDepth(shared.depth);
  }

  // What the start button counts: the alphabet the list shows once it has followed the
  // phrase (a count started right after typing waits for that).
  async request() {
    await this.alphabets.settled();
    return {language: this.language, phrase: byId('Edit1').value,
            alphabetIndex: this.alphabets.selectedFile - 1, depth: this.depth,
            otherWordsOnPage: this.otherWords.onPage};
  }
}

// How long Copy link's confirmation stays.
const kCopiedShownMs = 4000;

async function copyLink(page) {
  const number = page.alphabets.selectedFile;
  const shipped = page.alphabets.isShipped(number);
  const fragment = formatFragment(byId('Edit1').value, shipped ? number : 0, page.depth);
  window.history.replaceState(null, '', fragment);
  const field = byId('SharedLink');
  field.value = location.href;
  try {
    await navigator.clipboard.writeText(location.href);
  } catch {
    field.select();
    document.execCommand('copy');
  }
  // A user's own file stays in this browser: say that the link cannot carry it.
  const status = byId('CopyLinkStatus');
  const texts = [byId('LinkCopied').textContent];
  if (number > 0 && !shipped) texts.push(byId('LinkWithoutFile').textContent);
  status.textContent = texts.join(' ');
  clearTimeout(page.copiedTimer);
  page.copiedTimer = setTimeout(() => (status.textContent = ''), kCopiedShownMs);
}

function openHelp() {
  const url = URL.createObjectURL(new Blob([shippedBytes('Quarvex.htm')], {type: 'text/html'}));
  window.open(url, '_blank', 'noopener');
}

async function showAbout(page) {
  const form2 = byId('Form2');
  const caption = form2.querySelector('.caption');
  await translateForm(page.core, page.language, 'Form2', form2, {
    get: () => form2.dataset.caption || 'About the program..',
    set: (text) => (form2.dataset.caption = text),
  });
  form2.setAttribute('aria-label', form2.dataset.caption);
  caption.hidden = caption.textContent === '';
  form2.showModal();
}

async function changeLanguage(page) {
  const chosen = await askLanguage(page.core, listLanguages(), true);
  if (chosen === null) return;
  page.language = chosen;
  page.storage.setItem(kLanguageKey, chosen);
  // The figures shown speak the old language.
  page.counts.clearFigures();
  await page.refreshLanguage();
}

function wireDepthMenu(page) {
  for (const item of document.querySelectorAll('[data-depth]')) {
    item.addEventListener('click', () => {
      page.markDepth(Number(item.dataset.depth));
      storeDepth(page.storage, page.depth);
    });
  }
}

function wireHelpMenu(page) {
  const help = byId('Help2');
  help.disabled = !shippedNames().includes('Quarvex.htm');
  help.addEventListener('click', openHelp);
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1' && !help.disabled) {
      event.preventDefault();
      openHelp();
    }
  });
  byId('About1').addEventListener('click', () => showAbout(page));
  byId('Form2').querySelector('[data-name="Label4"]').addEventListener('click', (event) => {
    const address = event.target.textContent.trim();
    // The shipped caption names the help page; a language file may give a web address.
    if (address === 'Quarvex.htm' && !help.disabled) openHelp();
    else if (/^https?:\/\//i.test(address)) window.open(address, '_blank', 'noopener');
  });
}

function wireAlphabetFile(page) {
  const fileInput = byId('AlphabetFile');
  byId('OpenAlphabet').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    if (fileInput.files.length > 0) await page.alphabets.addOwnFile(fileInput.files[0], page.language);
    fileInput.value = '';
  });
}

async function main() {
  const page = new Page(await startCore(), openStorage());
  page.language = await settleLanguage(page.core, page.storage, navigator.languages || [navigator.language]);
  page.markDepth(page.depth);
  page.showHistory();
  await page.refreshLanguage();
  page.applyFragment();
  page.showClassic();
  window.addEventListener('hashchange', () => page.applyFragment());

  page.counts = new CountPage(
      page.core, () => page.request(),
      () => {
        page.history = addToHistory(page.storage, page.history, byId('Edit1').value);
        page.showHistory();
      },
      // In a process of its own: a big page renders without holding up this one.
      (url) => window.open(url, '_blank', 'noopener'));
  page.counts.onFiguresShown = (figures, phrase) => page.otherWords.follow(figures, phrase);
  wireDepthMenu(page);
  wireHelpMenu(page);
  byId('Doyouspeak1').addEventListener('click', () => changeLanguage(page));
  byId('CopyLink').addEventListener('click', () => copyLink(page));
  // The alphabet list follows what the user types, until he picks an alphabet.
  byId('Edit1').addEventListener('input', () => page.alphabets.follow(byId('Edit1').value));
  // Enter in the phrase box starts a count (not while an input method composes).
  byId('Edit1').addEventListener('keydown', (event) => {
    if (event.key === 'Enter' && !event.isComposing) {
      event.preventDefault();
      page.counts.start();
    }
  });
  // The figures follow the phrase as it is typed.
  byId('Edit1').addEventListener('input', () => page.counts.preview());
  // So do the classic ciphers, and they follow the alphabet the user picks.
  byId('Edit1').addEventListener('input', () => page.showClassic());
  byId('ComboBox1').addEventListener('change', () => page.showClassic());
  wireAlphabetFile(page);
  document.body.dataset.ready = 'true';
  // For the page's tests: the counts, to set test fields and to see when all is settled,
  // and the alphabet list, to see when it has followed the phrase.
  window.quarvexPage = {counts: page.counts, alphabets: page.alphabets, classic: page.classic,
                        otherWords: page.otherWords};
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
  document.body.dataset.ready = 'failed';
  document.body.insertAdjacentText('afterbegin', 'Quarvex could not start: ' + error);
});
