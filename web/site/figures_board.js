// SPDX-License-Identifier: GPL-3.0-or-later
// The skeptic's figures on the page, whoever asked for them (the start button or the
// phrase as it is typed): the ids of the counts, the figures shown and those the worker
// still owes. Figures are shown only while the phrase, alphabet and depth they were worked
// out for are those in the boxes. body[data-skeptic] says "running" (awaited), "shown" or
// "none".
import {completeFigures, sameInput} from './replies.js';
import {SkepticView} from './sweep_chart.js';
import {markState} from './test_seam.js';

export class FiguresBoard {
  // `section`: the figures' element; `boxes()` gives what the boxes hold now ({language,
  // phrase, alphabetIndex, depth}).
  constructor(section, boxes) {
    this.view_ = new SkepticView(section);
    this.boxes_ = boxes;
    // The last count's id: counts and previews share one run of ids, since a stop names
    // every count up to its own.
    this.lastId_ = 0;
    // The count whose figures are awaited (0: none), and the figures shown with the
    // request they answer.
    this.awaited_ = 0;
    this.figures_ = null;
    this.request_ = null;
    // Every 'skeptic' message of the worker, dropped ones too: {id, figures}.
    this.replies_ = [];
    // The counts whose figures the worker still owes, dropped ones too.
    this.owed_ = new Set();
    // Every figures shown: [{id, phrase, preview}].
    this.shown_ = [];
    // Told whenever figures are shown (null: taken away), with whose they are.
    this.listeners_ = [];
  }

  // `listener(figures, whose)` runs whenever figures are shown or taken away; `whose`
  // ({id, request}) names the count they are of, null with no figures.
  listen(listener) {
    this.listeners_.push(listener);
  }

  // A new count's id.
  nextId() {
    return ++this.lastId_;
  }

  get lastId() {
    return this.lastId_;
  }

  // The count whose figures are awaited; 0 when none are.
  get awaited() {
    return this.awaited_;
  }

  get shownFigures() {
    return this.figures_;
  }

  // The request the figures shown answer ({language, phrase, alphabetIndex, depth}), or
  // null.
  get shownRequest() {
    return this.request_;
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

  // The worker owes the figures of count `id`, or no longer does.
  owe(id) {
    this.owed_.add(id);
  }

  forgive(id) {
    this.owed_.delete(id);
  }

  // Shows `figures` (null: none) and awaits those of count `awaited` (0: none); `whose`
  // ({id, preview, request}) names the figures shown.
  show(figures, awaited, whose) {
    this.figures_ = figures;
    this.request_ = figures && whose ? whose.request : null;
    this.awaited_ = awaited;
    this.view_.show(figures, {
      title: document.getElementById('SweepTitle').textContent,
      rank: document.getElementById('SweepRank').textContent,
      axisCount: document.getElementById('SweepAxisCount').textContent,
      axisTotal: document.getElementById('SweepAxisTotal').textContent,
    });
    if (figures && whose) this.shown_.push({id: whose.id, phrase: whose.request.phrase, preview: whose.preview});
    const shown = this.request_ ? {id: whose.id, request: this.request_} : null;
    for (const listener of this.listeners_) listener(figures, shown);
    markState('skeptic', awaited ? 'running' : (figures ? 'shown' : 'none'));
  }

  // Whether `request` asked for what the boxes hold now.
  current(request) {
    return sameInput(request, this.boxes_());
  }

  // The boxes changed: figures of another phrase, alphabet or depth are taken away (those
  // awaited are the awaiting side's to drop).
  dropStale() {
    if (this.figures_ && !this.current(this.request_)) this.show(null, this.awaited_);
  }

  // The worker's figures of count `id`, worked out for `request`, came; returns whether
  // they are the ones awaited by `awaited` and still those of the boxes (then they are
  // shown), not dropped by a later count, key, pick or stop.
  received(id, request, figures, awaited, preview) {
    this.replies_.push({id, figures});
    this.owed_.delete(id);
    if (id !== awaited || !this.current(request)) return false;
    this.show(completeFigures(figures), 0, {id, preview, request});
    return true;
  }
}
