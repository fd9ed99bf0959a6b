// What the page keeps between visits (phrase history and depth, in local storage) and
// the shared link: the phrase, the alphabet and the depth in the address's fragment,
// which the browser never sends to any server.
'use strict';
var Quarvex = Quarvex || {};

Quarvex.kHistoryKey = 'quarvex.history';
Quarvex.kDepthKey = 'quarvex.depth';
Quarvex.kDepthNames = ['quick', 'normal', 'hard', 'paranoic'];

// The stored phrase history, oldest first; [] when missing or unreadable.
Quarvex.LoadHistory = function (storage) {
  try {
    const history = JSON.parse(storage.getItem(Quarvex.kHistoryKey) || '[]');
    return Array.isArray(history) ? history.filter((entry) => typeof entry === 'string') : [];
  } catch (error) {
    return [];
  }
};

// Appends `phrase` to the history unless an equal entry (exact comparison) is there.
Quarvex.AddToHistory = function (storage, history, phrase) {
  if (history.includes(phrase)) return history;
  const updated = history.concat([phrase]);
  try {
    storage.setItem(Quarvex.kHistoryKey, JSON.stringify(updated));
  } catch (error) {
    // A full storage loses the history of later visits, not this one.
  }
  return updated;
};

// The stored depth 1..4; 2 (normal) when missing or not one of them.
Quarvex.LoadDepth = function (storage) {
  const depth = Number(storage.getItem(Quarvex.kDepthKey));
  return [1, 2, 3, 4].includes(depth) ? depth : 2;
};

Quarvex.StoreDepth = function (storage, depth) {
  try {
    storage.setItem(Quarvex.kDepthKey, String(depth));
  } catch (error) {
    // The depth still holds for this visit.
  }
};

// The fragment of a shared link: #phrase=...&alphabet=N&depth=name (N = alphabet file).
Quarvex.FormatFragment = function (phrase, alphabetFile, depth) {
  const params = new URLSearchParams();
  params.set('phrase', phrase);
  if (alphabetFile > 0) params.set('alphabet', String(alphabetFile));
  params.set('depth', Quarvex.kDepthNames[depth - 1]);
  return '#' + params.toString();
};

// What a fragment holds: {phrase, alphabetFile, depth}, each null when missing or not
// valid; null for a fragment that is no shared link.
Quarvex.ParseFragment = function (hash) {
  if (!hash || hash.length < 2) return null;
  let params;
  try {
    params = new URLSearchParams(hash.slice(1));
  } catch (error) {
    return null;
  }
  if (!params.has('phrase') && !params.has('alphabet') && !params.has('depth')) return null;
  const alphabet = Number(params.get('alphabet'));
  const depth = Quarvex.kDepthNames.indexOf(params.get('depth'));
  return {
    phrase: params.has('phrase') ? params.get('phrase') : null,
    alphabetFile: Number.isInteger(alphabet) && alphabet >= 1 ? alphabet : null,
    depth: depth >= 0 ? depth + 1 : null,
  };
};
