// The page's start: the language, the translation, the alphabet list, the depth marks,
// the phrase history, the shared link and the commands of the menu.
'use strict';

(async function Main() {
  const kMaxAlphabetFileBytes = 32 * 1024 * 1024;
  const storage = (() => {
    try {
      return window.localStorage;
    } catch (error) {
      // Storage switched off: the page works, it just keeps nothing between visits.
      const values = new Map();
      return {getItem: (key) => values.get(key) ?? null, setItem: (key, value) => values.set(key, value)};
    }
  })();
  const edit = document.getElementById('Edit1');
  const historyList = document.getElementById('Edit1List');
  const alphabetBox = document.getElementById('ComboBox1');
  const depthItems = Array.from(document.querySelectorAll('[data-depth]'));
  const form1 = document.getElementById('Form1');
  const form2 = document.getElementById('Form2');

  const [core, worker] = await Promise.all([Quarvex.LoadCore(), Quarvex.StartWorker()]);
  let language = '';
  let history = Quarvex.LoadHistory(storage);
  let depth = Quarvex.LoadDepth(storage);
  // The list's entries: display name and alphabet file number.
  let alphabets = [];
  // The user's own alphabet files: {name, number}, numbered down from 100 so they never
  // join the run of shipped files 1, 2, ... that the list is read from.
  const ownAlphabets = [];

  function ShowHistory() {
    historyList.replaceChildren(...history.map((phrase) => new Option(phrase, phrase)));
  }

  function MarkDepth(value) {
    depth = value;
    for (const item of depthItems) {
      item.setAttribute('aria-checked', String(Number(item.dataset.depth) === value));
    }
  }

  function SelectedAlphabetFile() {
    const entry = alphabets[alphabetBox.selectedIndex];
    return entry ? entry.number : 0;
  }

  function SelectAlphabetFile(number) {
    alphabetBox.selectedIndex = alphabets.findIndex((entry) => entry.number === number);
  }

  function FillAlphabetList() {
    const list = core.AlphabetList(language);
    alphabets = list.names.map((name, i) => ({name, number: i + 1}));
    for (const own of ownAlphabets) {
      const name = core.ReadIni(own.number + '.abc', language, 'language', '') || own.name;
      alphabets.push({name, number: own.number});
    }
    alphabetBox.replaceChildren(...alphabets.map((entry) => new Option(entry.name)));
    alphabetBox.selectedIndex = list.preselected;
  }

  function RefreshLanguage() {
    document.documentElement.lang = language === 'RUSSIAN' ? 'ru' : 'en';
    Quarvex.TranslateForm(core, language, 'Form1', form1, {
      get: () => document.title,
      set: (text) => (document.title = text),
    });
    FillAlphabetList();
  }

  function ApplyFragment() {
    const shared = Quarvex.ParseFragment(location.hash);
    if (!shared) return;
    if (shared.phrase !== null) edit.value = shared.phrase;
    const index = alphabets.findIndex((entry) => entry.number === shared.alphabetFile);
    if (index >= 0) alphabetBox.selectedIndex = index;
    if (shared.depth !== null) MarkDepth(shared.depth);
  }

  async function CopyLink() {
    const number = SelectedAlphabetFile();
    const shipped = !ownAlphabets.some((own) => own.number === number);
    const fragment = Quarvex.FormatFragment(edit.value, shipped ? number : 0, depth);
    window.history.replaceState(null, '', fragment);
    const field = document.getElementById('SharedLink');
    field.value = location.href;
    try {
      await navigator.clipboard.writeText(location.href);
    } catch (error) {
      field.select();
      document.execCommand('copy');
    }
  }

  async function OpenAlphabetFile(file) {
    const number = 100 - ownAlphabets.length;
    if (number <= alphabets.length - ownAlphabets.length) return;
    // A file too big to be an alphabet reads as an unreadable one: no letters.
    const bytes = file.size > kMaxAlphabetFileBytes ? new Uint8Array(0)
                                                     : new Uint8Array(await file.arrayBuffer());
    const name = number + '.abc';
    core.WriteFile(name, bytes);
    worker.postMessage({type: 'files', files: {[name]: bytes}});
    ownAlphabets.push({name: file.name.replace(/\.abc$/i, ''), number});
    FillAlphabetList();
    SelectAlphabetFile(number);
  }

  function OpenHelp() {
    const url = URL.createObjectURL(new Blob([Quarvex.ShippedBytes('Quarvex.htm')], {type: 'text/html'}));
    window.open(url, '_blank', 'noopener');
  }

  function ShowAbout() {
    const caption = form2.querySelector('.caption');
    Quarvex.TranslateForm(core, language, 'Form2', form2, {
      get: () => form2.dataset.caption || 'About the program..',
      set: (text) => (form2.dataset.caption = text),
    });
    form2.setAttribute('aria-label', form2.dataset.caption);
    caption.hidden = caption.textContent === '';
    form2.showModal();
  }

  async function ChangeLanguage() {
    const chosen = await Quarvex.AskLanguage(Quarvex.ListLanguages(), true);
    if (chosen === null) return;
    language = chosen;
    storage.setItem(Quarvex.kLanguageKey, language);
    RefreshLanguage();
    counts.ClearFigures();
  }

  language = await Quarvex.SettleLanguage(storage, navigator.languages || [navigator.language]);
  MarkDepth(depth);
  ShowHistory();
  RefreshLanguage();
  ApplyFragment();
  window.addEventListener('hashchange', ApplyFragment);

  const counts = new Quarvex.CountPage(
      worker,
      () => ({language, phrase: edit.value, alphabetIndex: SelectedAlphabetFile() - 1, depth}),
      () => {
        history = Quarvex.AddToHistory(storage, history, edit.value);
        ShowHistory();
      },
      (url) => window.open(url, '_blank'));

  for (const item of depthItems) {
    item.addEventListener('click', () => {
      MarkDepth(Number(item.dataset.depth));
      Quarvex.StoreDepth(storage, depth);
    });
  }
  document.getElementById('Help2').disabled = !('Quarvex.htm' in QuarvexSources.files);
  document.getElementById('Help2').addEventListener('click', OpenHelp);
  document.getElementById('About1').addEventListener('click', ShowAbout);
  document.getElementById('Doyouspeak1').addEventListener('click', ChangeLanguage);
  document.getElementById('CopyLink').addEventListener('click', CopyLink);
  const fileInput = document.getElementById('AlphabetFile');
  document.getElementById('OpenAlphabet').addEventListener('click', () => fileInput.click());
  fileInput.addEventListener('change', async () => {
    if (fileInput.files.length > 0) await OpenAlphabetFile(fileInput.files[0]);
    fileInput.value = '';
  });
  form2.querySelector('[data-name="Label4"]').addEventListener('click', (event) => {
    const address = event.target.textContent.trim();
    if (/^https?:\/\//i.test(address)) window.open(address, '_blank', 'noopener');
  });
  document.addEventListener('keydown', (event) => {
    if (event.key === 'F1' && !document.getElementById('Help2').disabled) {
      event.preventDefault();
      OpenHelp();
    }
  });
  document.body.dataset.ready = 'true';
  Quarvex.page = {counts, core};
})().catch((error) => {
  document.body.dataset.ready = 'failed';
  document.body.insertAdjacentText('afterbegin', 'Quarvex could not start: ' + error);
});
