// Counting on the page: the start and stop buttons, the two progress bars, the outcome
// boxes and the result page, which arrives from the worker in chunks and is kept as
// one Blob made of them (no single copy of a big page is ever built).
import {showMessageBoxes} from './message_box.js';
import {completeFigures, readReport} from './replies.js';
import {showSkeptic} from './sweep_chart.js';

// Runs the counts of the page in the worker of `core` (a CoreClient). `request()`
// resolves to the count's request when the start button is pressed; `onChecked()` runs once the
// phrase passed its checks and the count begins (the history grows then); `openPage(url)` opens a found
// page. After a count the worker works out the skeptic's figures; meanwhile the stop
// button stays up (it ends them, and nothing is shown) and a new count may start (their
// figures are then dropped). body[data-skeptic] says "running", "shown" or "none".
// A result page above this size is not opened at once: the page shows its size and
// offers to open or save it.
const kBigPageBytes = 10 * 1024 * 1024;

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
    // The count whose figures are awaited (0: none), and the figures shown.
    this.countId_ = 0;
    this.skepticId_ = 0;
    this.figures_ = null;
    // Every 'skeptic' message of the worker, dropped ones too: {id, figures}.
    this.replies_ = [];
    // The counts whose figures the worker still owes, dropped ones too.
    this.owed_ = new Set();
    // Fields laid over every count's request, for tests: stopAtStep and skepticStopAtStep
    // (the stop button is pressed at that progress step of the count or of its figures),
    // holdFigures (the figures wait for the page's next message to the worker),
    // bigPageBytes (a lower size above which the result is not opened at once).
    this.testRequest = {};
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

  // No count runs and the worker owes no figures: nothing more is to come.
  get settled() {
    return !this.counting_ && this.owed_.size === 0;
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
    // The id is the count's from the click on: a stop pressed while the request is
    // being settled names this count.
    const id = ++this.countId_;
    const testRequest = this.testRequest;
    const request = Object.assign(await this.request_(), testRequest);
    this.bigPageBytes_ = request.bigPageBytes ?? kBigPageBytes;
    request.id = id;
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
    if (this.skepticId_) this.stop();
    else this.showFigures_(null, 0);
  }

  // Shows `figures` (null: none) and awaits those of count `awaited` (0: none).
  showFigures_(figures, awaited) {
    this.figures_ = figures;
    this.skepticId_ = awaited;
    showSkeptic(this.skeptic_, figures, {
      title: document.getElementById('SweepTitle').textContent,
      rank: document.getElementById('SweepRank').textContent,
    });
    document.body.dataset.skeptic = awaited ? 'running' : (figures ? 'shown' : 'none');
  }

  onSkeptic_(id, figures) {
    this.replies_.push({id, figures});
    this.owed_.delete(id);
    if (id !== this.skepticId_) return;  // a later count or a stop has dropped them
    this.showFigures_(completeFigures(figures), 0);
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
        this.onDone_(message.id, readReport(message.report));
        break;
      case 'skeptic':
        this.onSkeptic_(message.id, message.figures);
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
  }
}
