// SPDX-License-Identifier: GPL-3.0-or-later
// The Help menu: the help page (also on F1) and the About box (Form2), translated as the
// window's are.
import {shippedBytes, shippedNames} from './shipped_files.js';
import {translateForm} from './translate.js';

const byId = (id) => document.getElementById(id);

// The help page of `language`: the shipped page named as its language file with .htm
// (RUSSIAN.htm beside RUSSIAN.lng), else the one that serves every language.
export function helpPageName(language, names) {
  const own = names.find((name) => /\.htm$/i.test(name) && name.slice(0, -4).toUpperCase() === language &&
      names.some((file) => file.toUpperCase() === `${language}.LNG`));
  return own || 'Quarvex.htm';
}

function openHelp(language) {
  const name = helpPageName(language, shippedNames());
  const url = URL.createObjectURL(new Blob([shippedBytes(name)], {type: 'text/html'}));
  window.open(url, '_blank', 'noopener');
}

// `core` reads the language file of `language()`, the page's language at the moment.
async function showAbout(core, language) {
  const form2 = byId('Form2');
  const caption = form2.querySelector('.caption');
  await translateForm(core, language, 'Form2', form2, {
    get: () => form2.dataset.caption || 'About the program..',
    set: (text) => (form2.dataset.caption = text),
  });
  form2.setAttribute('aria-label', form2.dataset.caption);
  caption.hidden = caption.textContent === '';
  form2.showModal();
}

// Wires the menu's commands; `language()` gives the page's language when one is chosen.
export function wireHelpMenu(core, language) {
  const help = byId('Help2');
  help.disabled = !shippedNames().includes('Quarvex.htm');
  help.addEventListener('click', () => openHelp(language()));
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1' && !help.disabled) {
      event.preventDefault();
      openHelp(language());
    }
  });
  byId('About1').addEventListener('click', () => showAbout(core, language()));
  byId('Form2').querySelector('[data-name="Label4"]').addEventListener('click', (event) => {
    const address = event.target.textContent.trim();
    // The shipped caption names the help page; a language file may give a web address.
    if (address === 'Quarvex.htm' && !help.disabled) openHelp(language());
    else if (/^https?:\/\//i.test(address)) window.open(address, '_blank', 'noopener');
  });
}
