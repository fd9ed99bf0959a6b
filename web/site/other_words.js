// SPDX-License-Identifier: GPL-3.0-or-later
// The other words of a phrase under its own counting variants. The checkbox "Other words
// on the page" (kept between visits, like the depth) gives each section of the result page
// their line. Under the figures, once they are shown, the worker works out
// the other words in a step of their own: a note says so meanwhile, then the sentence and
// the best counting variant's examples take its place and the verdict names them.
// body[data-other-words] says "running", "shown" or "none".
const kOnPageKey = 'quarvex.otherWordsOnPage';

// Whether the stored choice puts the other words on the page; off when missing.
export function loadOtherWordsOnPage(storage) {
  return storage.getItem(kOnPageKey) === '1';
}

export function storeOtherWordsOnPage(storage, on) {
  try {
    storage.setItem(kOnPageKey, on ? '1' : '0');
  } catch {
    // The choice still holds for this visit.
  }
}

export class OtherWords {
  // `core` (a CoreClient) works them out; `section` is the figures' section; `item` the
  // checkbox; `request()` resolves to the count's request as the start
  // button would send it.
  constructor(core, storage, section, item, request) {
    this.core_ = core;
    this.storage_ = storage;
    this.item_ = item;
    this.request_ = request;
    this.sentence_ = section.querySelector('.other-words-sentence');
    this.verdict_ = section.querySelector('.verdict-sentence');
    // The step being worked out or shown; a later one drops an earlier's reply.
    this.step_ = 0;
    this.reply_ = null;
    this.item_.checked = loadOtherWordsOnPage(storage);
    item.addEventListener('change', () => storeOtherWordsOnPage(this.storage_, this.onPage));
  }

  // Whether counts put the other words on their pages.
  get onPage() {
    return this.item_.checked;
  }

  // The reply last shown ({stage, other_words, lines, verdict}), or null.
  get reply() {
    return this.reply_;
  }

  // The figures were shown (null: taken away) for `phrase`: their other words follow them.
  async follow(figures, phrase) {
    const step = ++this.step_;
    this.reply_ = null;
    const verdict = figures && figures.verdict ? figures.verdict.text : '';
    const judged = verdict && !['no_letters', 'refused'].includes(figures.verdict.judgement);
    if (!judged) {
      this.show_('', 'none');
      return;
    }
    this.show_(document.getElementById('OtherWordsWorking').textContent, 'running');
    const request = await this.request_();
    if (step !== this.step_) return;
    if (request.phrase !== phrase) {
      // Typed on meanwhile: the figures of the new phrase bring its step.
      this.show_('', 'none');
      return;
    }
    const reply = await this.core_.otherWords(request.language, phrase, request.alphabetIndex,
                                              request.depth, verdict);
    if (step !== this.step_) return;
    if (!reply || !reply.lines) {
      this.show_('', 'none');
      return;
    }
    this.reply_ = reply;
    if (reply.verdict) this.verdict_.textContent = reply.verdict;
    this.show_(reply.lines.join('\n'), 'shown');
  }

  show_(text, state) {
    this.sentence_.textContent = text;
    this.sentence_.hidden = text === '';
    document.body.dataset.otherWords = state;
  }
}
