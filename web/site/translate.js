// SPDX-License-Identifier: GPL-3.0-or-later
// Translation of the page by a language file, by the same keys and rules as the
// window's: section = the window's name, key = the component's name (its element id, or
// data-name inside a dialog). Every read defaults to the text shown now, so translation
// is cumulative; a combo box's edit text is the exception and becomes empty without its key.
// A box marked data-edit-text="placeholder" shows its edit text as a placeholder (an
// instruction that is never counted), which keeps its text without the key.
// The core in the worker answers the reads.
import {shippedNames} from './shipped_files.js';

// The shipped language file of `language` (its name matched without regard to case).
function languageFileName(language) {
  for (const name of shippedNames()) {
    if (/\.lng$/i.test(name) && name.slice(0, -4).toUpperCase() === language) return name;
  }
  return '';
}

// The element that shows a component's caption: its .caption child, else itself.
function captionElement(element) {
  return element.querySelector('.caption') || element;
}

// Reads a combo box's texts; resolves to the function that shows them.
async function translateComboBox(read, name, element) {
  const isList = element.tagName === 'SELECT';
  const asPlaceholder = element.dataset.editText === 'placeholder';
  const entries = isList ? Array.from(element.options) : Array.from(element.list ? element.list.options : []);
  const [texts, title, text] = await Promise.all([
    Promise.all(entries.map((option, i) => read(name + i, isList ? option.text : option.value))),
    read(name + '_hint', element.title),
    read(name, asPlaceholder ? element.placeholder : ''),
  ]);
  return () => {
    entries.forEach((option, i) => {
      if (isList) option.text = texts[i];
      else option.value = texts[i];
    });
    element.title = title;
    if (isList) {
      element.selectedIndex = text === '' ? -1 : entries.findIndex((option) => option.text === text);
    } else if (asPlaceholder) {
      element.placeholder = text;
    } else {
      element.value = text;
    }
  };
}

// Reads the texts of one component; resolves to the function that shows them.
async function translateComponent(read, element) {
  const name = element.dataset.name || element.id;
  if (element.dataset.kind === 'combobox') return translateComboBox(read, name, element);
  const shown = captionElement(element);
  if (element.dataset.kind === 'menuitem') {
    const [text, title] = await Promise.all([read(name, shown.textContent), read(name + '_hint', element.title)]);
    return () => {
      shown.textContent = text;
      element.title = title;
    };
  }
  const [text, title] = await Promise.all([read(name, shown.textContent), read(name + '_hint', element.title)]);
  return () => {
    shown.textContent = text;
    element.title = title;
  };
}

// Applies the language file of `language` to the window whose section is `section`,
// drawn by `root` (the page for Form1, a dialog for Form2). `core` reads the file.
// `caption` gets and sets the window's caption. Every text is read first and then all are
// shown at once; resolves when they are. Does nothing when `language` is empty.
export async function translateForm(core, language, section, root, caption) {
  if (!language) return;
  const file = languageFileName(language);
  const read = (key, defaultValue) =>
      file ? core.readIni(file, section, key, defaultValue) : Promise.resolve(defaultValue);
  const [title, ...shows] = await Promise.all([
    read(section, caption.get()),
    ...Array.from(root.querySelectorAll('[data-kind]'), (element) => translateComponent(read, element)),
  ]);
  caption.set(title);
  for (const show of shows) show();
}
