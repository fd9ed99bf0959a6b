// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the JavaScript side of the page (web/core_imports.js) gives the compiled core.
extern "C" {

// The phrase passed its checks and the count begins: the page shows its stop button and
// records the phrase in its history.
void QuarvexCountBegins();

// The count is done: `reply` (UTF-8 JSON, WorkerCountJson) is its outcome and boxes,
// which the page shows while the figures are worked out. Valid during the call only.
void QuarvexCountDone(const char* reply);

// The second progress bar restarts at 0 with this maximum.
void QuarvexProgressRange(int maximum);

// One progress step reaches the page: the bars move to these positions, the worker takes
// its pending messages, and 1 comes back when the stop button was pressed meanwhile.
// The count is suspended (Asyncify) while the worker's event loop runs.
int QuarvexYield(int progress1, int progress2);

// A new result page starts; the chunks of an earlier one are dropped.
void QuarvexPageOpened();

// The next `size` bytes of the result page; the page keeps a copy, the memory is reused.
void QuarvexPageChunk(const char* bytes, int size);
}
