// SPDX-License-Identifier: GPL-3.0-or-later
// What the page keeps between visits (phrase history and depth, in local storage) and
// the shared link: the phrase, the alphabet and the depth in the address's fragment,
// which the browser never sends to any server.
const kHistoryKey = 'quarvex.history';
const kDepthKey = 'quarvex.depth';
const kDepthNames = ['quick', 'normal', 'hard', 'paranoic'];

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

// The stored depth 1..4; 2 (normal) when missing or not one of them.
export function loadDepth(storage) {
  const depth = Number(storage.getItem(kDepthKey));
  return [1, 2, 3, 4].includes(depth) ? depth : 2;
}

export function storeDepth(storage, depth) {
  try {
    storage.setItem(kDepthKey, String(depth));
  } catch {
    // The depth still holds for this visit.
  }
}

// The fragment of a shared link: #phrase=...&alphabet=N&depth=name (N = alphabet file).
export function formatFragment(phrase, alphabetFile, depth) {
  const params = new URLSearchParams();
  params.set('phrase', phrase);
  if (alphabetFile > 0) params.set('alphabet', String(alphabetFile));
  params.set('depth', kDepthNames[depth - 1]);
  return '#' + params.toString();
}

// What a fragment holds: {phrase, alphabetFile, depth}, each null when missing or not
// valid; null for a fragment that is no shared link.
export function parseFragment(hash) {
  if (!hash || hash.length < 2) return null;
  let params;
  try {
    params = new URLSearchParams(hash.slice(1));
  } catch {
    return null;
  }
  if (!params.has('phrase') && !params.has('alphabet') && !params.has('depth')) return null;
  const alphabet = Number(params.get('alphabet'));
  const depth = kDepthNames.indexOf(params.get('depth'));
  return {
    phrase: params.has('phrase') ? params.get('phrase') : null,
    alphabetFile: Number.isInteger(alphabet) && alphabet >= 1 ? alphabet : null,
    depth: depth >= 0 ? depth + 1 : null,
  };
}
