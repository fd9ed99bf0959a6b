// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps between visits (phrase history and depth, in local storage) and
// the shared link: the phrase, the alphabet and the depth in the address's fragment,
// which the browser never sends to any server. A depth is its number 1, 2, ... in the
// core's list of depth names (`depthNames`, shallowest first), which a link spells out.
const kHistoryKey = 'quarvex.history';
const kDepthKey = 'quarvex.depth';
// The depth of a first visit: normal, as in the window.
const kFirstDepth = 2;

// The stored phrase history, oldest first; [] when missing or unreadable.
export function loadHistory(storage) {
  try {
    const history = JSON.parse(storage.getItem(kHistoryKey) || '[]');
    return Array.isArray(history) ? history.filter((entry) => typeof entry === 'string') : [];
  } catch {
    return [];
  }
}

// Appends `phrase` to the history unless an equal entry (exact comparison) is there.
export function addToHistory(storage, history, phrase) {
  if (history.includes(phrase)) return history;
  const updated = history.concat([phrase]);
  try {
    storage.setItem(kHistoryKey, JSON.stringify(updated));
  } catch {
    // A full storage loses the history of later visits, not this one.
  }
  return updated;
}

// The stored depth, one of `depthNames`; 2 (normal) when missing or not one of them.
export function loadDepth(storage, depthNames) {
  const depth = Number(storage.getItem(kDepthKey));
  return Number.isInteger(depth) && depth >= 1 && depth <= depthNames.length ? depth : kFirstDepth;
}

export function storeDepth(storage, depth) {
  try {
    storage.setItem(kDepthKey, String(depth));
  } catch {
    // The depth still holds for this visit.
  }
}

// The fragment of a shared link: #phrase=...&alphabet=N&depth=name (N = alphabet file).
export function formatFragment(phrase, alphabetFile, depth, depthNames) {
  const params = new URLSearchParams();
  params.set('phrase', phrase);
  if (alphabetFile > 0) params.set('alphabet', String(alphabetFile));
  params.set('depth', depthNames[depth - 1]);
  return '#' + params.toString();
}

// What a fragment holds: {phrase, alphabetFile, depth}, each null when missing or not
// valid; null for a fragment that is no shared link.
export function parseFragment(hash, depthNames) {
  if (!hash || hash.length < 2) return null;
  let params;
  try {
    params = new URLSearchParams(hash.slice(1));
  } catch {
    return null;
  }
  if (!params.has('phrase') && !params.has('alphabet') && !params.has('depth')) return null;
  const alphabet = Number(params.get('alphabet'));
  const depth = depthNames.indexOf(params.get('depth'));
  return {
    phrase: params.has('phrase') ? params.get('phrase') : null,
    alphabetFile: Number.isInteger(alphabet) && alphabet >= 1 ? alphabet : null,
    depth: depth >= 0 ? depth + 1 : null,
  };
}
