// SPDX-License-Identifier: GPL-3.0-or-later
// Counting on the page: the start and stop buttons, the two progress bars, the outcome
// boxes and the result page, which arrives from the worker in chunks and is kept as
// one Blob made of them (no single copy of a big page is ever built).
import {showMessageBoxes} from './message_box.js';
import {completeFigures, readReport, refusalFigures} from './replies.js';
import {showSkeptic} from './sweep_chart.js';

// Runs the counts of the page in the worker of `core` (a CoreClient). `request()`
// resolves to the count's request when the start button is pressed; `onChecked()` runs once the
// phrase passed its checks and the count begins (the history grows then); `openPage(url)` opens a found
// page. After a count the worker works out the skeptic's figures; meanwhile the stop
// button stays up (it ends them, and nothing is shown) and a new count may start (their
// figures are then dropped). body[data-skeptic] says "running", "shown" or "none".
// As the user types (preview()), the worker counts the phrase without a page and works
// out its figures, which replace those shown; each keystroke drops the figures still
// being worked out, so only the newest phrase's are ever shown. body[data-preview] says
// "running" (counting), "figures" (counted, figures being worked out), "shown", or the
// stage of a count that gives none ("refused", "no_alphabet", "counted" when stopped).
// A result page above this size is not opened at once: the page shows its size and
// offers to open or save it.
const kBigPageBytes = 10 * 1024 * 1024;
// The figures as the user types wait this long after the last key.
const kPreviewDelayMs = 200;

export class CountPage {
  constructor(core, request, onChecked, openPage) {
    this.core_ = core;
    this.request_ = request;
    this.onChecked_ = onChecked;
    this.openPage_ = openPage;
    this.chunks_ = [];
    this.pageUrl_ = '';
    this.counting_ = false;
    this.start_ = document.getElementById('SpeedButton1');
    this.stop_ = document.getElementById('SpeedButton2');
    this.bar1_ = document.getElementById('ProgressBar1');
    this.bar2_ = document.getElementById('ProgressBar2');
    this.link_ = document.getElementById('ResultLink');
    this.skeptic_ = document.getElementById('Skeptic');
    this.bigResult_ = document.getElementById('BigResult');
    this.bigPageBytes_ = kBigPageBytes;
    this.previewAfterCount_ = false;
    // The count whose figures are awaited (0: none), and the figures shown.
    this.countId_ = 0;
    this.skepticId_ = 0;
    this.figures_ = null;
    // Every 'skeptic' message of the worker, dropped ones too: {id, figures}.
    this.replies_ = [];
    // The counts whose figures the worker still owes, dropped ones too.
    this.owed_ = new Set();
    // The preview waiting for the keys to rest, the one whose figures are awaited (0:
    // none), and every figures shown: [{id, phrase, preview}], oldest first.
    this.previewTimer_ = 0;
    this.previewId_ = 0;
    this.phrases_ = new Map();
    this.shown_ = [];
    // Fields laid over every count's request, for tests: stopAtStep and skepticStopAtStep
    // (the stop button is pressed at that progress step of the count or of its figures),
    // holdFigures (the figures wait for the page's next message to the worker),
    // bigPageBytes (a lower size above which the result is not opened at once).
    this.testRequest = {};
    // Runs whenever figures are shown (null: taken away), with the phrase they are of.
    this.onFiguresShown = () => {};
    this.start_.addEventListener('click', () => this.start());
    document.getElementById('OpenResult').addEventListener('click', () => this.openPage_(this.pageUrl_));
    document.getElementById('DownloadResult').addEventListener('click', () => this.link_.click());
    this.stop_.addEventListener('click', () => this.stop());
    core.onCountMessage = (message) => this.onMessage_(message);
  }

  get counting() {
    return this.counting_;
  }

  // The figures shown: {sweep, rank, baseline, sentence}, or null.
  get figures() {
    return this.figures_;
  }

  // The worker's figures so far, dropped ones too: [{id, figures}], oldest first.
  get replies() {
    return this.replies_;
  }

  // Every figures shown so far: [{id, phrase, preview}], oldest first.
  get shown() {
    return this.shown_;
  }

  // No count runs, no preview waits and the worker owes no figures: nothing more is to
  // come.
  get settled() {
    return !this.counting_ && !this.previewTimer_ && this.owed_.size === 0;
  }

  // A key changed the phrase: the figures being worked out for the former one are
  // dropped at once, and the new phrase is counted once the keys rest.
  preview() {
    if (this.previewId_) this.core_.stop(this.previewId_);
    this.previewId_ = 0;
    clearTimeout(this.previewTimer_);
    this.previewTimer_ = setTimeout(() => {
      this.previewTimer_ = 0;
      this.startPreview_();
    }, kPreviewDelayMs);
  }

  // Counts the phrase without a page; a count started with the start button goes first.
  async startPreview_() {
    if (this.counting_) {
      this.previewAfterCount_ = true;
      return;
    }
    // The figures of the last count, if still owed, are for an older phrase.
    if (this.skepticId_) {
      this.skepticId_ = 0;
      this.stop_.hidden = true;
    }
    const id = ++this.countId_;
    this.previewId_ = id;
    // Owed from here, so the page is not settled while the request is being settled.
    this.owed_.add(id);
    document.body.dataset.preview = 'running';
    const request = Object.assign(await this.request_(), this.testRequest, {preview: true});
    if (id !== this.previewId_) {
      // A key or the start button came meanwhile: this preview is not counted at all.
      this.owed_.delete(id);
      return;
    }
    request.id = id;
    this.phrases_.set(id, request.phrase);
    this.core_.count(request);
  }

  onPreviewDone_(id, report) {
    if (report.figuresFollow) {
      if (id === this.previewId_) document.body.dataset.preview = 'figures';
      return;
    }
    // Refused, stopped or without an alphabet: no figures come, and none stand for it. A
    // refused phrase shows, in the verdict's place, what the start button's box would say.
    this.owed_.delete(id);
    if (id !== this.previewId_) return;
    this.previewId_ = 0;
    this.showFigures_(refusalFigures(report), 0);
    document.body.dataset.preview = report.stage;
  }

  onPreviewFigures_(id, figures) {
    this.replies_.push({id, figures});
    this.owed_.delete(id);
    if (id !== this.previewId_) return;  // a later key has dropped them
    this.previewId_ = 0;
    this.showFigures_(completeFigures(figures), 0, {id, phrase: this.phrases_.get(id), preview: true});
    document.body.dataset.preview = 'shown';
  }

  async start() {
    if (this.counting_) return;
    this.counting_ = true;
    this.start_.disabled = true;
    this.bar1_.value = 0;
    this.chunks_ = [];
    this.showFigures_(null, 0);
    this.stop_.hidden = true;
    this.bigResult_.hidden = true;
    // The count drops a preview still at work; its own figures come after it.
    this.previewId_ = 0;
    // The id is the count's from the click on: a stop pressed while the request is
    // being settled names this count.
    const id = ++this.countId_;
    const testRequest = this.testRequest;
    const request = Object.assign(await this.request_(), testRequest);
    this.bigPageBytes_ = request.bigPageBytes ?? kBigPageBytes;
    request.id = id;
    this.phrases_.set(id, request.phrase);
    this.core_.count(request);
  }

  stop() {
    this.core_.stop(this.countId_);
    if (!this.counting_ && this.skepticId_) {
      this.showFigures_(null, 0);
      this.stop_.hidden = true;
    }
  }

  // Drops the figures shown or being worked out (the interface language changed: their
  // texts are the old one's).
  clearFigures() {
    if (this.previewId_) this.core_.stop(this.previewId_);
    this.previewId_ = 0;
    if (this.skepticId_) this.stop();
    else this.showFigures_(null, 0);
  }

  // Shows `figures` (null: none) and awaits those of count `awaited` (0: none); `whose`
  // ({id, phrase, preview}) names the figures shown.
  showFigures_(figures, awaited, whose) {
    this.figures_ = figures;
    this.skepticId_ = awaited;
    showSkeptic(this.skeptic_, figures, {
      title: document.getElementById('SweepTitle').textContent,
      rank: document.getElementById('SweepRank').textContent,
      axisCount: document.getElementById('SweepAxisCount').textContent,
      axisTotal: document.getElementById('SweepAxisTotal').textContent,
    });
    if (figures && whose) this.shown_.push(whose);
    this.onFiguresShown(figures, whose ? whose.phrase : null);
    document.body.dataset.skeptic = awaited ? 'running' : (figures ? 'shown' : 'none');
  }

  onSkeptic_(id, figures) {
    this.replies_.push({id, figures});
    this.owed_.delete(id);
    if (id !== this.skepticId_) return;  // a later count, a key or a stop has dropped them
    this.showFigures_(completeFigures(figures), 0, {id, phrase: this.phrases_.get(id), preview: false});
    if (!this.counting_) this.stop_.hidden = true;
  }

  onMessage_(message) {
    switch (message.type) {
      case 'begun':
        this.start_.hidden = true;
        this.stop_.hidden = false;
        this.onChecked_();
        break;
      case 'range':
        this.bar2_.max = Math.max(1, message.maximum);
        this.bar2_.value = 0;
        break;
      case 'progress':
        this.bar1_.value = message.progress1;
        this.bar2_.value = message.progress2;
        break;
      case 'pageOpened':
        this.chunks_ = [];
        break;
      case 'chunk':
        this.chunks_.push(message.bytes);
        break;
      case 'done':
        if (message.preview) this.onPreviewDone_(message.id, readReport(message.report));
        else this.onDone_(message.id, readReport(message.report));
        break;
      case 'skeptic':
        if (message.preview) this.onPreviewFigures_(message.id, message.figures);
        else this.onSkeptic_(message.id, message.figures);
        break;
      case 'ask':
        this.core_.answer();
        break;
      case 'failed':
        this.finish_(readReport({stage: 'failed', boxes: [{caption: 'Quarvex', text: message.text, icon: 'error'}]}));
        break;
    }
  }

  onDone_(id, report) {
    if (report.figuresFollow) {
      this.owed_.add(id);
      this.showFigures_(null, id);
    }
    this.finish_(report);
  }

  // A found page too big to open at once: its size in MB, with Open and Download.
  offerBigPage_(size) {
    const template = document.getElementById('BigResultSize').textContent;
    document.getElementById('BigResultText').textContent = template.replace('%1', (size / 1048576).toFixed(1));
    this.bigResult_.hidden = false;
  }

  // `report` as readReport() gives it.
  async finish_(report) {
    let url = '';
    let size = 0;
    if (report.pageWritten) {
      if (this.pageUrl_) URL.revokeObjectURL(this.pageUrl_);
      const blob = new Blob(this.chunks_, {type: 'text/html'});
      size = blob.size;
      url = URL.createObjectURL(blob);
      this.pageUrl_ = url;
      this.link_.href = url;
      this.link_.hidden = false;
    }
    this.chunks_ = [];
    await showMessageBoxes(report.boxes);
    if (report.found && url) {
      if (size > this.bigPageBytes_) this.offerBigPage_(size);
      else this.openPage_(url);
    }
    this.counting_ = false;
    this.start_.disabled = false;
    this.bar1_.value = 0;
    this.bar2_.value = 0;
    this.stop_.hidden = !this.skepticId_;
    this.start_.hidden = false;
    document.body.dataset.lastOutcome = report.outcome || report.stage;
    document.body.dataset.lastMilliseconds = report.milliseconds ?? '';
    // Keys typed while the count ran: their phrase is counted now.
    if (this.previewAfterCount_) {
      this.previewAfterCount_ = false;
      this.startPreview_();
    }
  }
}
