// Translation of the page by a language file, by the same keys and rules as the
// window's: section = the window's name, key = the component's name (its element id, or
// data-name inside a dialog). Every read defaults to the text shown now, so translation
// is cumulative; a combo box's edit text is the exception and becomes empty without its key.
'use strict';
var Quarvex = Quarvex || {};

// The shipped language file of `language` (its name matched without regard to case).
Quarvex.LanguageFileName = function (language) {
  for (const name of Object.keys(QuarvexSources.files)) {
    if (/\.lng$/i.test(name) && name.slice(0, -4).toUpperCase() === language) return name;
  }
  return '';
};

// The element that shows a component's caption: its .caption child, else itself.
function CaptionElement(element) {
  return element.querySelector('.caption') || element;
}

function TranslateComboBox(read, name, element) {
  if (element.tagName === 'SELECT') {
    for (let i = 0; i < element.options.length; ++i) {
      element.options[i].text = read(name + i, element.options[i].text);
    }
  } else {
    const list = element.list;
    const entries = list ? Array.from(list.options) : [];
    entries.forEach((option, i) => {
      option.value = read(name + i, option.value);
    });
  }
  element.title = read(name + '_hint', element.title);
  const text = read(name, '');
  if (element.tagName === 'SELECT') {
    element.selectedIndex = text === '' ? -1 : Array.from(element.options).findIndex(
        (option) => option.text === text);
  } else {
    element.value = text;
  }
}

// Applies the language file of `language` to the window whose section is `section`,
// drawn by `root` (the page for Form1, a dialog for Form2). `core` reads the file.
// `caption` gets and sets the window's caption. Does nothing when `language` is empty.
Quarvex.TranslateForm = function (core, language, section, root, caption) {
  if (!language) return;
  const file = Quarvex.LanguageFileName(language);
  const read = (key, defaultValue) =>
      file ? core.ReadIni(file, section, key, defaultValue) : defaultValue;
  caption.set(read(section, caption.get()));
  for (const element of root.querySelectorAll('[data-kind]')) {
    const name = element.dataset.name || element.id;
    const kind = element.dataset.kind;
    if (kind === 'combobox') {
      TranslateComboBox(read, name, element);
    } else if (kind === 'menuitem') {
      const shown = CaptionElement(element);
      shown.textContent = read(name, shown.textContent);
    } else {
      const shown = CaptionElement(element);
      shown.textContent = read(name, shown.textContent);
      element.title = read(name + '_hint', element.title);
    }
  }
};
