// SPDX-License-Identifier: GPL-3.0-or-later
// The other words of a phrase under its own counting variants. The checkbox "Other words
// on the page" (kept between visits, like the depth) gives each section of the result page
// their line. Under the figures, once they are shown, the worker works out
// the other words in a step of their own: a note says so meanwhile, then the sentence and
// the best counting variant's examples take its place and the verdict names them. They go
// with the figures they follow: taken away with them, and never shown for figures gone.
// body[data-other-words] says "running", "shown" or "none".
import {markState} from './test_seam.js';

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
  // checkbox.
  constructor(core, storage, section, item) {
    this.core_ = core;
    this.storage_ = storage;
    this.item_ = item;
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

  // The figures were shown (null: taken away) of count `whose` ({id, request}): their
  // other words follow them.
  async follow(figures, whose) {
    const step = ++this.step_;
    this.reply_ = null;
    const verdict = figures && figures.verdict ? figures.verdict.text : '';
    const judged = verdict && !['no_letters', 'refused'].includes(figures.verdict.judgement);
    if (!judged) {
      this.show_('', 'none');
      return;
    }
    this.show_(document.getElementById('OtherWordsWorking').textContent, 'running');
    const {request} = whose;
    const reply = await this.core_.otherWords(request.language, request.phrase, request.alphabetIndex,
                                              request.depth, verdict, whose.id);
    // Figures taken away or replaced meanwhile bring their own step.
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
    markState('otherWords', state);
  }
}
