// SPDX-License-Identifier: GPL-3.0-or-later
// The alphabet list (ComboBox1): the shipped alphabet files 1, 2, ... named in the
// interface language, and the user's own files, which the worker is handed under numbers
// from 100 down so they never join the run of shipped files the list is read from.
// Until the user picks an entry himself, the list follows the phrase: the core chooses
// by the phrase's letters, as the command line's `--alphabet auto` does.
const kMaxAlphabetFileBytes = 32 * 1024 * 1024;
const kFirstOwnNumber = 100;

export class AlphabetBox {
  // `core` (a CoreClient) reads the files; `select` is the list's element.
  constructor(core, select) {
    this.core_ = core;
    this.select_ = select;
    // The list's entries: {name, number}, number being the alphabet file's.
    this.entries_ = [];
    // The user's own alphabet files: {name, number}.
    this.own_ = [];
    // Whether the user chose the entry (then the list no longer follows the phrase).
    this.picked_ = false;
    // The last choice asked of the core: settles once its answer is shown.
    this.following_ = Promise.resolve();
    this.lastFollow_ = 0;
    // The language the list is shown in: its preselected alphabet wins a tie of letters.
    this.language_ = '';
    select.addEventListener('change', () => (this.picked_ = true));
  }

  // Whether the user chose the entry himself (a pick, a shared link, his own file).
  get picked() {
    return this.picked_;
  }

  // The list chooses its entry by `phrase`'s letters, unless the user has picked one; a
  // phrase that no alphabet's letters hold keeps the entry. Resolves once it is shown.
  follow(phrase) {
    if (this.picked_) return this.following_;
    const ask = ++this.lastFollow_;
    this.following_ = this.core_.chooseAlphabet(phrase, this.language_).then((number) => {
      // A later phrase or a pick overrides this answer.
      if (ask === this.lastFollow_ && !this.picked_ && number > 0) this.selectFile(number);
    });
    return this.following_;
  }

  // Resolves once the list shows its answer to the last phrase it followed.
  settled() {
    return this.following_;
  }

  // The chosen entry's file number; 0 when none is chosen.
  get selectedFile() {
    const entry = this.entries_[this.select_.selectedIndex];
    return entry ? entry.number : 0;
  }

  // Chooses the entry of file `number`; returns whether the list has it. `byUser`: it is
  // the user's choice (a shared link, his own file), which the list then keeps.
  selectFile(number, byUser = false) {
    const index = this.entries_.findIndex((entry) => entry.number === number);
    if (index >= 0) this.select_.selectedIndex = index;
    if (index >= 0 && byUser) this.picked_ = true;
    return index >= 0;
  }

  // Whether file `number` is one the page ships (a shared link may name it).
  isShipped(number) {
    return !this.own_.some((own) => own.number === number);
  }

  // Reads the list's names in `language`; resolves to the function that shows them, the
  // preselected one chosen.
  async prepare(language) {
    const own = this.own_.slice();
    const [list, ownNames] = await Promise.all([
      this.core_.alphabetList(language),
      Promise.all(own.map((entry) => this.core_.readIni(entry.number + '.abc', language, 'language', ''))),
    ]);
    const entries = list.names.map((name, i) => ({name, number: i + 1}));
    own.forEach((entry, i) => entries.push({name: ownNames[i] || entry.name, number: entry.number}));
    return () => {
      this.entries_ = entries;
      this.language_ = language;
      this.select_.replaceChildren(...entries.map((entry) => new Option(entry.name)));
      this.select_.selectedIndex = list.preselected;
    };
  }

  // Fills the list with its names in `language`, the preselected one chosen.
  async fill(language) {
    (await this.prepare(language))();
  }

  // Adds the user's alphabet `file` (a File) and chooses it; does nothing when no number
  // is left for it.
  async addOwnFile(file, language) {
    const number = kFirstOwnNumber - this.own_.length;
    if (number <= this.entries_.length - this.own_.length) return;
    // A file too big to be an alphabet reads as an unreadable one: no letters.
    const bytes = file.size > kMaxAlphabetFileBytes ? new Uint8Array(0)
                                                     : new Uint8Array(await file.arrayBuffer());
    this.core_.writeFiles({[number + '.abc']: bytes});
    this.own_.push({name: file.name.replace(/\.abc$/i, ''), number});
    await this.fill(language);
    this.selectFile(number, true);
  }
}
