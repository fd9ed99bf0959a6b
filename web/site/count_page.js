// SPDX-License-Identifier: GPL-3.0-or-later
// Counting on the page: the start and stop buttons, the two progress bars, the outcome
// boxes and the result page, which arrives from the worker in chunks and is kept as
// one Blob made of them (no single copy of a big page is ever built).
import {showMessageBoxes} from './message_box.js';
import {readReport} from './replies.js';
import {markState, testRequestFields} from './test_seam.js';

// The start button's counts in the worker of `core` (a CoreClient), their figures shown
// on `board` (a FiguresBoard). After a count the worker works out the skeptic's figures;
// meanwhile the stop button stays up (it ends them, and nothing is shown) and a new count
// may start (their figures are then dropped).
export class CountPage {
  // `request()` resolves to the count's request when the start button is pressed;
  // `onChecked()` runs once the phrase passed its checks and the count begins (the
  // history grows then); `openPage(url)` opens a found page; `onStart()` and
  // `onFinish()` run as a count starts and once it is over. A found page above
  // `bigPageBytes` (the core's limit, which the window asks at too) is not opened at once:
  // the page shows its size and offers to open or save it.
  constructor(core, board, {request, onChecked, openPage, onStart, onFinish, bigPageBytes}) {
    this.core_ = core;
    this.board_ = board;
    this.request_ = request;
    this.onChecked_ = onChecked;
    this.openPage_ = openPage;
    this.onStart_ = onStart;
    this.onFinish_ = onFinish;
    this.chunks_ = [];
    this.pageUrl_ = '';
    this.counting_ = false;
    this.limitBytes_ = bigPageBytes;
    this.bigPageBytes_ = bigPageBytes;
    this.start_ = document.getElementById('SpeedButton1');
    this.stop_ = document.getElementById('SpeedButton2');
    this.bar1_ = document.getElementById('ProgressBar1');
    this.bar2_ = document.getElementById('ProgressBar2');
    this.link_ = document.getElementById('ResultLink');
    this.bigResult_ = document.getElementById('BigResult');
    this.start_.addEventListener('click', () => this.start());
    document.getElementById('OpenResult').addEventListener('click', () => this.openPage_(this.pageUrl_));
    document.getElementById('DownloadResult').addEventListener('click', () => this.link_.click());
    this.stop_.addEventListener('click', () => this.stop());
  }

  get counting() {
    return this.counting_;
  }

  async start() {
    if (this.counting_) return;
    this.counting_ = true;
    this.start_.disabled = true;
    this.bar1_.value = 0;
    this.chunks_ = [];
    this.board_.show(null, 0);
    this.stop_.hidden = true;
    this.bigResult_.hidden = true;
    this.onStart_();
    // The id is the count's from the click on: a stop pressed while the request is
    // being settled names this count. Whatever the worker still does for an earlier one
    // (a preview, the last count's figures) is stopped now, so the request's reads are
    // not kept waiting behind it.
    const id = this.board_.nextId();
    this.core_.stop(id - 1);
    const testRequest = testRequestFields();
    const request = Object.assign(await this.request_(), testRequest);
    this.bigPageBytes_ = request.bigPageBytes ?? this.limitBytes_;
    request.id = id;
    this.core_.count(request);
  }

  stop() {
    this.core_.stop(this.board_.lastId);
    if (!this.counting_ && this.board_.awaited) {
      this.board_.show(null, 0);
      this.stop_.hidden = true;
    }
  }

  // Drops the figures shown or being worked out (the interface language changed: their
  // texts are the old one's).
  clearFigures() {
    if (this.board_.awaited) this.stop();
    else this.board_.show(null, 0);
  }

  // The boxes changed: the figures of the last count, if still being worked out, are for
  // another phrase, alphabet or depth. The worker stops them, they are no longer awaited,
  // and the stop button goes.
  dropFigures() {
    if (!this.board_.awaited) return;
    this.core_.stop(this.board_.awaited);
    this.board_.show(null, 0);
    this.stop_.hidden = true;
  }

  // The worker's messages of the start button's counts.
  onMessage(message) {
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
        this.onDone_(message.id, message.request, readReport(message.report));
        break;
      case 'skeptic':
        if (this.board_.received(message.id, message.request, message.figures, this.board_.awaited, false) &&
            !this.counting_) {
          this.stop_.hidden = true;
        }
        break;
      case 'failed':
        this.finish_(readReport({stage: 'failed', boxes: [{caption: 'Quarvex', text: message.text, icon: 'error'}]}));
        break;
    }
  }

  // The count `id` of `request` is done. Its figures follow unless it was stopped or
  // refused; they are awaited only while the boxes still hold what it counted (a key
  // typed while it ran drops them, and the worker stops them).
  onDone_(id, request, report) {
    if (report.figuresFollow) {
      this.board_.owe(id);
      if (this.board_.current(request)) this.board_.show(null, id);
      else this.core_.stop(id);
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
    this.stop_.hidden = !this.board_.awaited;
    this.start_.hidden = false;
    markState('lastOutcome', report.outcome || report.stage);
    markState('lastMilliseconds', report.milliseconds ?? '');
    this.onFinish_();
  }
}
