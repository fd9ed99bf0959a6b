// SPDX-License-Identifier: GPL-3.0-or-later
// The interface language: the shipped languages, the language dialog (Form8), the
// choice on a first visit and the "Do you speak.." command. The choice is kept in the
// browser's local storage, written here alone. `locales` is the core's table of the
// languages a browser may ask for, by primary tag ({de: 'GERMAN', ...}).
import {shippedNames} from './shipped_files.js';

const kLanguageKey = 'quarvex.language';

// The shipped languages: base names of the .lng files, sorted by name.
export function listLanguages() {
  return shippedNames()
      .filter((name) => /\.lng$/i.test(name))
      .map((name) => name.slice(0, name.lastIndexOf('.')))
      .sort();
}

// The shipped language that the first of the browser's languages with a shipped file
// names (de-AT -> GERMAN), or ''.
export function browserLanguage(languages, browserLanguages, locales) {
  for (const tag of browserLanguages) {
    const code = String(tag).split('-')[0].toLowerCase();
    const name = Object.hasOwn(locales, code) && locales[code];
    const found = name && languages.find((language) => language.toUpperCase() === name);
    if (found) return found.toUpperCase();
  }
  return '';
}

// The tag of `language` for the page's lang attribute; '' for a language without one.
export function languageTag(language, locales) {
  return Object.keys(locales).find((tag) => locales[tag] === language) || '';
}

// Keeps `language` as the choice of later visits.
export function storeLanguage(storage, language) {
  storage.setItem(kLanguageKey, language);
}

// Shows the language dialog with `languages`, each by the name its file gives it (asked of
// `core`), the first one chosen; resolves to the upper-case name of the one chosen on OK,
// or null when it was cancelled. The choice is a list of the shipped languages only: a
// typed name without a file would leave the page with no alphabets and half-translated.
// `cancellable` false hides Cancel (a first visit must end with a language).
export async function askLanguage(core, languages, cancellable) {
  const dialog = document.getElementById('Form8');
  const box = document.getElementById('LanguageChoice');
  const names = await Promise.all(languages.map((language) => core.languageName(language)));
  box.replaceChildren(...languages.map((language, i) => new Option(names[i], language)));
  box.selectedIndex = languages.length > 0 ? 0 : -1;
  document.getElementById('LanguageCancel').hidden = !cancellable;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => {
      resolve(dialog.returnValue === 'ok' ? box.value.toUpperCase() : null);
    }, {once: true});
    dialog.returnValue = '';
    dialog.showModal();
    box.focus();
  });
}

// The language of a visit: the stored one when it is still shipped; else the browser's
// when it is shipped; else the only one, or the user's choice among several (stored), as
// `core` names them.
export async function settleLanguage(core, storage, browserLanguages, locales) {
  const languages = listLanguages();
  if (languages.length === 0) return '';
  const stored = (storage.getItem(kLanguageKey) || '').toUpperCase();
  if (stored && languages.some((language) => language.toUpperCase() === stored)) return stored;
  let language = browserLanguage(languages, browserLanguages, locales);
  if (!language && languages.length === 1) language = languages[0].toUpperCase();
  if (!language) {
    while (language === '' || language === null) {
      language = await askLanguage(core, languages, false);
    }
  }
  storeLanguage(storage, language);
  return language;
}
