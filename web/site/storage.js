// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's local storage, or a stand-in for this visit when storage is switched off.

// The storage to keep the page's choices in.
export function openStorage() {
  try {
    return window.localStorage;
  } catch {
    // Storage switched off: the page works, it just keeps nothing between visits.
    const values = new Map();
    return {getItem: (key) => values.get(key) ?? null, setItem: (key, value) => values.set(key, value)};
  }
}
