// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the compiled core calls on its JavaScript side (see page_imports.h).
// Whoever creates the module hands in onCountBegins, onCountDone, onProgressRange, onYield,
// onPageOpened and onPageChunk.
mergeInto(LibraryManager.library, {
  QuarvexCountBegins: function () {
    Module['onCountBegins']();
  },
  QuarvexCountDone: function (reply) {
    Module['onCountDone'](UTF8ToString(reply));
  },
  QuarvexProgressRange: function (maximum) {
    Module['onProgressRange'](maximum);
  },
  QuarvexYield__deps: ['$Asyncify'],
  QuarvexYield: function (progress1, progress2) {
    return Asyncify.handleSleep(function (wakeUp) {
      Module['onYield'](progress1, progress2, function (stop) {
        wakeUp(stop ? 1 : 0);
      });
    });
  },
  QuarvexPageOpened: function () {
    Module['onPageOpened']();
  },
  QuarvexPageChunk: function (bytes, size) {
    Module['onPageChunk'](HEAPU8.subarray(bytes, bytes + size));
  },
});
