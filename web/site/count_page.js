// Counting on the page: the start and stop buttons, the two progress bars, the outcome
// boxes and the result page, which arrives from the worker in chunks and is kept as
// one Blob made of them (no single copy of a big page is ever built).
'use strict';
var Quarvex = Quarvex || {};

Quarvex.kIconText = {warning: '⚠', information: 'ℹ', error: '⛔', none: ''};

// Shows one message box modally; resolves when it is closed.
Quarvex.ShowMessageBox = function (box) {
  const dialog = document.getElementById('MessageBox');
  document.getElementById('MessageCaption').textContent = box.caption;
  document.getElementById('MessageText').textContent = box.text;
  const icon = document.getElementById('MessageIcon');
  icon.textContent = Quarvex.kIconText[box.icon] || '';
  dialog.dataset.icon = box.icon;
  return new Promise((resolve) => {
    dialog.addEventListener('close', () => resolve(), {once: true});
    dialog.showModal();
  });
};

Quarvex.ShowMessageBoxes = async function (boxes) {
  for (const box of boxes) await Quarvex.ShowMessageBox(box);
};

// Runs the counts of the page in `worker`. `request()` gives the count's request when
// the start button is pressed; `onChecked()` runs once the phrase passed its
// checks and the count begins (the history grows then); `openPage(url)` opens a found
// page.
Quarvex.CountPage = class {
  constructor(worker, request, onChecked, openPage) {
    this.worker_ = worker;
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
    this.start_.addEventListener('click', () => this.Start());
    this.stop_.addEventListener('click', () => this.worker_.postMessage({type: 'stop'}));
    this.worker_.onmessage = (event) => this.OnMessage(event.data);
  }

  get counting() {
    return this.counting_;
  }

  Start() {
    if (this.counting_) return;
    this.counting_ = true;
    this.start_.disabled = true;
    this.bar1_.value = 0;
    this.chunks_ = [];
    this.worker_.postMessage({type: 'count', request: this.request_()});
  }

  OnMessage(message) {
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
        this.Finish(message.report);
        break;
      case 'failed':
        this.Finish({stage: 'failed', boxes: [{caption: 'Quarvex', text: message.text, icon: 'error'}]});
        break;
    }
  }

  async Finish(report) {
    let url = '';
    if (report.stage === 'counted' && report.pageWritten) {
      if (this.pageUrl_) URL.revokeObjectURL(this.pageUrl_);
      url = URL.createObjectURL(new Blob(this.chunks_, {type: 'text/html'}));
      this.pageUrl_ = url;
      this.link_.href = url;
      this.link_.hidden = false;
    }
    this.chunks_ = [];
    await Quarvex.ShowMessageBoxes(report.boxes || []);
    if (report.outcome === 'found' && url) this.openPage_(url);
    this.counting_ = false;
    this.start_.disabled = false;
    this.bar1_.value = 0;
    this.bar2_.value = 0;
    this.stop_.hidden = true;
    this.start_.hidden = false;
    document.body.dataset.lastOutcome = report.outcome || report.stage;
    document.body.dataset.lastMilliseconds = report.milliseconds ?? '';
  }
};
