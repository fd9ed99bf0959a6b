// SPDX-License-Identifier: GPL-3.0-or-later
// The one place where the page's tests reach into it: window.quarvexPage, the fields they
// lay over every count's request, and the states they wait on (markState). Nothing else of
// the page is written for them.

// Fields laid over every count's request: stopAtStep and skepticStopAtStep (the stop
// button is pressed at that progress step of the count or of its figures), holdFigures
// (the figures wait for the page's next message to the worker), bigPageBytes (a lower
// size above which the result is not opened at once).
let testRequest = {};

// The fields the tests lay over the next count's request.
export function testRequestFields() {
  return testRequest;
}

// Marks where the page's work stands (`name`: ready, preview, skeptic, otherWords,
// lastOutcome, lastMilliseconds) in the body's data attributes, which the tests wait on.
export function markState(name, value) {
  document.body.dataset[name] = value;
}

// Opens the seam once the page runs. `counts` (CountPage), `preview` (FiguresPreview),
// `figures` (FiguresBoard), `alphabets` (AlphabetBox), `classic` (ClassicCiphers) and
// `otherWords` (OtherWords) are read through it, never written.
export function openTestSeam({counts, preview, figures, alphabets, classic, otherWords}) {
  window.quarvexPage = {
    setTestRequest(fields) {
      testRequest = {...fields};
    },
    // No count runs, no preview waits and the worker owes no figures: nothing more is to
    // come.
    get settled() {
      return !counts.counting && !preview.waiting && figures.owedNone;
    },
    get counting() {
      return counts.counting;
    },
    // The figures shown: {sweep, rank, baseline, sentence}, or null.
    get figures() {
      return figures.shownFigures;
    },
    // What the figures shown were worked out for: {language, phrase, alphabetIndex,
    // depth}, or null.
    get figuresRequest() {
      return figures.shownRequest;
    },
    // The worker's figures so far, dropped ones too: [{id, figures}], oldest first.
    get replies() {
      return figures.replies;
    },
    // Every figures shown so far: [{id, phrase, preview}], oldest first.
    get shown() {
      return figures.shownHistory;
    },
    // Resolves once the alphabet list has followed the phrase.
    alphabetsSettled() {
      return alphabets.settled();
    },
    get alphabetPicked() {
      return alphabets.picked;
    },
    // The classic ciphers' reply shown.
    get classicShown() {
      return classic.shown;
    },
    // The other words' reply shown, or null.
    get otherWordsShown() {
      return otherWords.reply;
    },
  };
}
