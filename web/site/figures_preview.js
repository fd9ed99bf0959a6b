// SPDX-License-Identifier: GPL-3.0-or-later
// The figures as the user types: the worker counts the phrase without a page and works
// out its figures, which replace those shown; each keystroke drops the figures still
// being worked out, so only the newest phrase's are ever shown. body[data-preview] says
// "running" (counting), "figures" (counted, figures being worked out), "shown", or the
// stage of a count that gives none ("refused", "no_alphabet", "counted" when stopped).
import {readReport, refusalFigures} from './replies.js';
import {markState, testRequestFields} from './test_seam.js';

// The figures as the user types wait this long after the last key.
const kPreviewDelayMs = 200;

export class FiguresPreview {
  // `core`: the CoreClient; `board`: the FiguresBoard; `counts`: the CountPage, whose
  // count goes first; `request()` resolves to the count's request as the start button
  // would send it.
  constructor(core, board, counts, request) {
    this.core_ = core;
    this.board_ = board;
    this.counts_ = counts;
    this.request_ = request;
    // The preview waiting for the keys to rest, and the one whose figures are awaited (0:
    // none).
    this.timer_ = 0;
    this.awaited_ = 0;
    // Keys came while a count ran: their phrase is counted once it is done.
    this.afterCount_ = false;
  }

  // Whether a preview waits for the keys to rest.
  get waiting() {
    return this.timer_ !== 0;
  }

  // A key changed the phrase (or a pick the alphabet or depth): the figures being worked
  // out for the former boxes are dropped at once, and the new ones are counted once the
  // keys rest.
  keyed() {
    this.drop();
    clearTimeout(this.timer_);
    this.timer_ = setTimeout(() => {
      this.timer_ = 0;
      this.start_();
    }, kPreviewDelayMs);
  }

  // Drops the figures being worked out (the interface language changed).
  drop() {
    if (this.awaited_) this.core_.stop(this.awaited_);
    this.awaited_ = 0;
  }

  // A count of the start button drops a preview still at work or waiting for the keys to
  // rest: the count works out the figures of the same boxes after it.
  countStarts() {
    clearTimeout(this.timer_);
    this.timer_ = 0;
    this.afterCount_ = false;
    this.awaited_ = 0;
  }

  // Keys typed while the count ran: their phrase is counted now.
  countFinished() {
    if (!this.afterCount_) return;
    this.afterCount_ = false;
    this.start_();
  }

  // Counts the phrase without a page; a count started with the start button goes first.
  async start_() {
    if (this.counts_.counting) {
      this.afterCount_ = true;
      return;
    }
    const id = this.board_.nextId();
    // Whatever the worker still does for an earlier count stops now.
    this.core_.stop(id - 1);
    this.awaited_ = id;
    // Owed from here, so the page is not settled while the request is being settled.
    this.board_.owe(id);
    markState('preview', 'running');
    const request = Object.assign(await this.request_(), testRequestFields(), {preview: true});
    if (id !== this.awaited_) {
      // A key or the start button came meanwhile: this preview is not counted at all.
      this.board_.forgive(id);
      return;
    }
    request.id = id;
    this.core_.count(request);
  }

  // The worker's 'done' and 'skeptic' messages of a preview.
  onMessage(message) {
    if (message.type === 'done') this.onDone_(message.id, message.request, readReport(message.report));
    if (message.type === 'skeptic') this.onFigures_(message.id, message.request, message.figures);
  }

  onDone_(id, request, report) {
    if (report.figuresFollow) {
      if (id === this.awaited_) markState('preview', 'figures');
      return;
    }
    // Refused, stopped or without an alphabet: no figures come, and none stand for it. A
    // refused phrase shows, in the verdict's place, what the start button's box would say.
    this.board_.forgive(id);
    if (id !== this.awaited_ || !this.board_.current(request)) return;
    this.awaited_ = 0;
    const refusal = refusalFigures(report);
    this.board_.show(refusal, 0, refusal && {id, preview: true, request});
    markState('preview', report.stage);
  }

  onFigures_(id, request, figures) {
    // A later key has dropped them unless they are the ones awaited.
    if (!this.board_.received(id, request, figures, this.awaited_, true)) return;
    this.awaited_ = 0;
    markState('preview', 'shown');
  }
}
