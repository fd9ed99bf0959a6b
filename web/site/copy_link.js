// SPDX-License-Identifier: GPL-3.0-or-later
// The Copy link command: the phrase, alphabet and depth in the address's fragment, put on
// the clipboard, with a confirmation that stays a few seconds.
import {formatFragment} from './page_state.js';

// How long Copy link's confirmation stays.
const kCopiedShownMs = 4000;

export class LinkCopier {
  constructor() {
    // Clears the confirmation shown.
    this.clearTimer_ = 0;
  }

  // Copies the link to `phrase` in alphabet file `number` (`shipped`: one the page ships,
  // which a link can name) at `depth`, whose name is among `depthNames`.
  async copy(phrase, number, shipped, depth, depthNames) {
    const fragment = formatFragment(phrase, shipped ? number : 0, depth, depthNames);
    window.history.replaceState(null, '', fragment);
    const field = document.getElementById('SharedLink');
    field.value = location.href;
    try {
      await navigator.clipboard.writeText(location.href);
    } catch {
      field.select();
      document.execCommand('copy');
    }
    // A user's own file stays in this browser: say that the link cannot carry it.
    const status = document.getElementById('CopyLinkStatus');
    const texts = [document.getElementById('LinkCopied').textContent];
    if (number > 0 && !shipped) texts.push(document.getElementById('LinkWithoutFile').textContent);
    status.textContent = texts.join(' ');
    clearTimeout(this.clearTimer_);
    this.clearTimer_ = setTimeout(() => (status.textContent = ''), kCopiedShownMs);
  }
}
