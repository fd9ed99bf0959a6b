// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "web/web_count.h"

namespace quarvex {

// The other words of `request`'s phrase under its own counting variants, the step the page
// shows after the figures as the user types: counts the phrase again without a page or
// figures, with the worker's word lists, and returns WorkerOtherWordsJson with `verdict`
// (the figures' verdict text; may be empty). Only directory, language, phrase,
// alphabet_index and depth of `request` count. The work yields to the page at its steps
// (YieldingHost), moving no bar: a stop the page sends meanwhile ends it, and the reply
// then holds no other words.
std::string RunWebOtherWords(const WebCountRequest& request, const std::string& verdict);

}  // namespace quarvex
