// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "core/other_words.h"
#include "language/message_table.h"

namespace quarvex {

// `verdict` (MakeVerdict's text) followed by how many other words or phrases of the
// phrase's shape its best counting variant gives 666 too ("about" before an estimate), in
// the language of `messages`. `verdict` alone when the other words were left out or no
// counting variant gives the phrase 666.
std::string VerdictWithOtherWords(const MessageTable& messages, const std::string& verdict,
                                  const OtherWords& other);

}  // namespace quarvex
