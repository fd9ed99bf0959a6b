// SPDX-License-Identifier: GPL-3.0-or-later
// The one owner of the compiled core in the worker: every call into it is a job of this
// queue, and jobs run one after another. A job that suspends (a count at its progress
// steps, a word list awaited from the page) holds the core until it has ended, so no call
// ever starts while another is suspended: the core's bookkeeping of asynchronous calls
// knows one at a time, and a call made meanwhile would get a promise in place of its
// value. A job still waiting for its turn may be dropped instead of run when a newer one
// makes it pointless. This decides only; worker.js makes the calls.
export class CoreQueue {
  // `onError(error)` hears what a job throws; the queue goes on with the next.
  constructor(onError = () => {}) {
    this.onError_ = onError;
    // Jobs waiting for their turn, oldest first.
    this.waiting_ = [];
    // The job that holds the core; null while none does.
    this.running_ = null;
  }

  // Whether a job holds the core now.
  get busy() {
    return this.running_ !== null;
  }

  // The kinds of the jobs waiting, oldest first (for tests).
  get waitingKinds() {
    return this.waiting_.map((job) => job.kind);
  }

  // Adds `job`: {kind, run: async () => ..., drop: () => ..., replaces: bool, tag}. run()
  // gets the core once every job added before it has ended (or was dropped). A job with
  // `replaces` drops the jobs of its kind still waiting: only the newest of them is worth
  // its time. drop() answers for a job that never runs.
  add(job) {
    if (job.replaces) this.dropWhere((waiting) => waiting.kind === job.kind);
    this.waiting_.push(job);
    this.next_();
  }

  // Drops the waiting jobs `test(job)` picks, calling their drop() in place of run().
  dropWhere(test) {
    const dropped = this.waiting_.filter(test);
    if (dropped.length === 0) return;
    this.waiting_ = this.waiting_.filter((job) => !dropped.includes(job));
    for (const job of dropped) this.call_(() => job.drop && job.drop());
  }

  call_(body) {
    try {
      body();
    } catch (error) {
      this.onError_(error);
    }
  }

  async next_() {
    if (this.running_ || this.waiting_.length === 0) return;
    const job = this.waiting_.shift();
    this.running_ = job;
    try {
      await job.run();
    } catch (error) {
      this.onError_(error);
    } finally {
      this.running_ = null;
      this.next_();
    }
  }
}
