// SPDX-License-Identifier: GPL-3.0-or-later
// The phrase under the classic ciphers of its script, shown as the user types: the core
// reads them (a cipher costs nothing), this module only lays out what it gives back. They
// are shown only while the phrase and alphabet they are of are those in the boxes.
import {kCipherInput, sameInput} from './replies.js';

// The sum of a cipher, read from the left as the breakdown writes it ("Λ 30 + Α 1 = 31"):
// each letter in a <bdi> of its own, so a right-to-left letter neither turns the sum round
// nor pulls its value to its other side.
function sumOf(cipher) {
  const sum = document.createElement('bdi');
  sum.className = 'classic-sum';
  sum.dir = 'ltr';
  if (cipher.letters.length === 0) {
    sum.textContent = '0';
    return sum;
  }
  cipher.letters.forEach(({letter, value}, index) => {
    const shown = document.createElement('bdi');
    shown.textContent = letter;
    sum.append(index === 0 ? '' : ' + ', shown, ' ' + value);
  });
  sum.append(' = ' + cipher.value);
  return sum;
}

export class ClassicCiphers {
  // `core`: the CoreClient; `section`: the element the ciphers are shown in; `boxes()`
  // gives what the boxes hold now ({language, phrase, alphabetIndex, ...}).
  constructor(core, section, boxes) {
    this.core_ = core;
    this.section_ = section;
    this.boxes_ = boxes;
    // Each request's number; only the newest one's reply is shown.
    this.asked_ = 0;
    // The reply shown (see QuarvexClassic), or null, and what it was asked for.
    this.shown_ = null;
    this.request_ = null;
  }

  // The reply shown, for the page's tests.
  get shown() {
    return this.shown_;
  }

  // Shows `phrase` under the ciphers of alphabet entry `alphabetIndex`, in `language`.
  async show(phrase, alphabetIndex, language) {
    const asked = ++this.asked_;
    const request = {language, phrase, alphabetIndex};
    const reply = phrase.trim() === '' || alphabetIndex < 0 ? null :
      await this.core_.classic(language, phrase, alphabetIndex);
    if (asked !== this.asked_) return;
    this.shown_ = reply && sameInput(request, this.boxes_(), kCipherInput) ? reply : null;
    this.request_ = request;
    this.render_(this.shown_);
  }

  // The boxes changed: ciphers of another phrase or alphabet are taken away.
  dropStale() {
    if (!this.shown_ || sameInput(this.request_, this.boxes_(), kCipherInput)) return;
    this.shown_ = null;
    this.render_(null);
  }

  render_(reply) {
    const section = this.section_;
    if (!reply || reply.classic.length === 0) {
      section.hidden = true;
      section.replaceChildren();
      return;
    }
    const heading = document.createElement('h2');
    heading.textContent = reply.heading;
    const list = document.createElement('dl');
    for (const cipher of reply.classic) {
      const title = document.createElement('dt');
      title.textContent = cipher.title;
      title.dataset.cipher = cipher.name;
      const line = document.createElement('dd');
      line.append(sumOf(cipher));
      if (cipher.is_666) {
        const mark = document.createElement('strong');
        mark.className = 'classic-666';
        mark.textContent = ' ' + reply.mark;
        line.append(mark);
      }
      for (const note of [cipher.zero_note, cipher.words]) {
        if (!note) continue;
        const text = document.createElement('div');
        text.className = 'classic-note';
        text.textContent = note;
        line.append(text);
      }
      list.append(title, line);
    }
    const parts = [heading, list];
    if (reply.left_out) {
      const leftOut = document.createElement('p');
      leftOut.className = 'classic-note';
      leftOut.textContent = reply.left_out;
      parts.push(leftOut);
    }
    section.replaceChildren(...parts);
    section.hidden = false;
  }
}
