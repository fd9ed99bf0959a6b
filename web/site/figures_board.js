// SPDX-License-Identifier: GPL-3.0-or-later
// The skeptic's figures on the page, whoever asked for them (the start button or the
// phrase as it is typed): the ids of the counts, the figures shown and those the worker
// still owes. body[data-skeptic] says "running" (awaited), "shown" or "none".
import {completeFigures} from './replies.js';
import {SkepticView} from './sweep_chart.js';

export class FiguresBoard {
  constructor(section) {
    this.view_ = new SkepticView(section);
    // The last count's id: counts and previews share one run of ids, since a stop names
    // every count up to its own.
    this.lastId_ = 0;
    // The count whose figures are awaited (0: none), and the figures shown.
    this.awaited_ = 0;
    this.figures_ = null;
    // Every 'skeptic' message of the worker, dropped ones too: {id, figures}.
    this.replies_ = [];
    // The counts whose figures the worker still owes, dropped ones too.
    this.owed_ = new Set();
    // Count id -> its phrase, and every figures shown: [{id, phrase, preview}].
    this.phrases_ = new Map();
    this.shown_ = [];
    // Told whenever figures are shown (null: taken away), with the phrase they are of.
    this.listeners_ = [];
  }

  // `listener(figures, phrase)` runs whenever figures are shown or taken away.
  listen(listener) {
    this.listeners_.push(listener);
  }

  // A new count's id, whose `phrase` is counted.
  nextId() {
    return ++this.lastId_;
  }

  get lastId() {
    return this.lastId_;
  }

  nameCount(id, phrase) {
    this.phrases_.set(id, phrase);
  }

  // The count whose figures are awaited; 0 when none are.
  get awaited() {
    return this.awaited_;
  }

  get shownFigures() {
    return this.figures_;
  }

  get replies() {
    return this.replies_;
  }

  get shownHistory() {
    return this.shown_;
  }

  // Whether the worker owes no figures (dropped ones count too).
  get owedNone() {
    return this.owed_.size === 0;
  }

  // The figures awaited are no longer: those of an older phrase. What is shown stays.
  forget() {
    this.awaited_ = 0;
  }

  // The worker owes the figures of count `id`, or no longer does.
  owe(id) {
    this.owed_.add(id);
  }

  forgive(id) {
    this.owed_.delete(id);
  }

  // Shows `figures` (null: none) and awaits those of count `awaited` (0: none); `whose`
  // ({id, preview}) names the figures shown.
  show(figures, awaited, whose) {
    this.figures_ = figures;
    this.awaited_ = awaited;
    this.view_.show(figures, {
      title: document.getElementById('SweepTitle').textContent,
      rank: document.getElementById('SweepRank').textContent,
      axisCount: document.getElementById('SweepAxisCount').textContent,
      axisTotal: document.getElementById('SweepAxisTotal').textContent,
    });
    const phrase = whose ? this.phrases_.get(whose.id) : null;
    if (figures && whose) this.shown_.push({id: whose.id, phrase, preview: whose.preview});
    for (const listener of this.listeners_) listener(figures, phrase);
    document.body.dataset.skeptic = awaited ? 'running' : (figures ? 'shown' : 'none');
  }

  // The worker's figures of count `id` came; returns whether they are the ones awaited
  // by `awaited` (then they are shown), not dropped by a later count, key or stop.
  received(id, figures, awaited, preview) {
    this.replies_.push({id, figures});
    this.owed_.delete(id);
    if (id !== awaited) return false;
    this.show(completeFigures(figures), 0, {id, preview});
    return true;
  }
}
