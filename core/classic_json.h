// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

#include "core/classic_figures.h"
#include "language/message_table.h"

namespace quarvex {

// The JSON of the classic ciphers, each key spelt here alone. Each cipher is an object
// {name, value, letters [{letter, value}], words_with_value (null when the list was left
// out), examples}.

// `object` (one JSON object, as CountJson gives it) with key "classic" added: the array
// of the ciphers of `figures`. Keys stay in alphabetical order; `object` comes back as it
// was when it is no JSON object.
std::string WithClassicJson(std::string_view object, const ClassicFigures& figures);

// The web page's reply with a phrase's classic ciphers: {heading, left_out (the text,
// empty when the words were not left out), mark (of a cipher giving 666), classic: [the cipher
// objects above, each with title, breakdown, is_666, words and zero_note, ClassicTexts in
// `messages` with right-to-left parts isolated]}.
std::string ClassicWorkerJson(const ClassicFigures& figures, const MessageTable& messages);

}  // namespace quarvex
