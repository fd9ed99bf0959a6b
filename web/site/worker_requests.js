// SPDX-License-Identifier: GPL-3.0-or-later
// The worker's two views of a page's count request: what the core is asked (QuarvexCount) and
// what the replies say they answer.

// What a count's replies say of the request they answer: what it counted, and how.
export function answered(request) {
  return {language: request.language, phrase: request.phrase, alphabetIndex: request.alphabetIndex,
          depth: request.depth};
}

// What QuarvexCount reads of the page's request: a preview writes no page.
export function coreRequest(request) {
  return {
    language: request.language, phrase: request.phrase, alphabetIndex: request.alphabetIndex,
    depth: request.depth, figures: true, page: !request.preview,
    otherWordsOnPage: Boolean(request.otherWordsOnPage),
    stopAtStep: request.stopAtStep || 0, figuresStopAtStep: request.skepticStopAtStep || 0,
  };
}
