// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the worker's counts: which count runs, which are stopped, and what the
// count does at each progress step where it suspends. worker.js holds the one instance
// and does the talking; this only decides, so it runs in Node's tests as well.
//
// A count goes: begin() -> suspended() at each step, resumed by resume() ->
// replyWentOut() -> suspended() at the figures' steps -> ended().
export class WorkerCountState {
  constructor() {
    // Every count up to this id is stopped, its figures too. A stop names its count, so
    // one that arrives before that count has begun still holds once it begins.
    this.stoppedThrough_ = 0;
    // The request of the count whose search or figures run now; null before the first.
    this.current_ = null;
    // Whether the count's reply went out (what fails after it fails in the figures).
    this.replied_ = false;
    // The bars follow the count, not the figures worked out after it.
    this.showProgress_ = false;
    // The next step asks the page, whose answer follows whatever it sent before (the
    // first step of a count and of its figures, so a stop pressed right after start is
    // heard there).
    this.askPage_ = false;
    // A test holds the figures at their first step until the page's next message (a stop,
    // a new count), which is then sure to come while they are worked out.
    this.holdFigures_ = false;
    this.held_ = false;
    // Resumes the count suspended at a step; null while none is.
    this.resume_ = null;
  }

  // The request of the count that runs now (or ran last).
  get current() {
    return this.current_;
  }

  get showProgress() {
    return this.showProgress_;
  }

  // Whether the running count's reply went out.
  get replied() {
    return this.replied_;
  }

  // Count `request` ({id, preview, holdFigures, ...}) begins.
  begin(request) {
    this.current_ = request;
    this.replied_ = false;
    this.askPage_ = true;
    this.showProgress_ = !request.preview;
    this.holdFigures_ = false;
  }

  // The other words of the figures of count `countId` begin: they step as a preview does,
  // moving no bar, and that count's stop, or a newer count, ends them.
  beginOtherWords(countId) {
    this.begin({id: countId, preview: true});
  }

  // The count's reply went out; its figures are worked out next.
  replyWentOut() {
    this.showProgress_ = false;
    this.replied_ = true;
    this.askPage_ = true;
    this.holdFigures_ = Boolean(this.current_.holdFigures);
  }

  // The count and its figures are over (done, stopped or failed).
  ended() {
    this.showProgress_ = false;
  }

  // The count suspended at a step; `resume(stopped)` goes on. Returns what happens next:
  // 'hold' (resumed at the page's next message), 'ask' (resumed by the page's answer) or
  // 'continue' (resumed from a fresh task, after the messages queued before it).
  suspended(resume) {
    this.resume_ = resume;
    if (this.holdFigures_) {
      this.holdFigures_ = false;
      this.askPage_ = false;
      this.held_ = true;
      return 'hold';
    }
    if (this.askPage_) {
      this.askPage_ = false;
      return 'ask';
    }
    return 'continue';
  }

  // Resumes the suspended count, telling it whether it is stopped by now.
  resume() {
    const resume = this.resume_;
    this.resume_ = null;
    if (resume) resume(this.current_.id <= this.stoppedThrough_);
  }

  // The page's stop button for count `id`: it ends that count and every earlier one, or
  // their figures.
  stop(id) {
    this.stoppedThrough_ = Math.max(this.stoppedThrough_, id);
  }

  // A new count `id` ends the figures of the counts before it, if still being worked out.
  newCount(id) {
    this.stop(id - 1);
  }

  // The page sent a message that is no answer: held figures go on now.
  heard() {
    if (!this.held_) return;
    this.held_ = false;
    this.resume();
  }
}
