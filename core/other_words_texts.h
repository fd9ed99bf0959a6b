// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/other_words.h"
#include "language/message_table.h"

namespace quarvex {

// What the other words came to, as the command line and the window show it, in the language
// of `messages`: why they were left out; or the sentence on how many words (or phrases) of
// the shape the phrase's counting variants give 666 too, then the variant that gives it to
// the most with its examples. `phrase` is the phrase as typed (UTF-8).
std::vector<std::string> OtherWordsLines(const MessageTable& messages, const OtherWords& other,
                                         std::string_view phrase);

// The page's line after the letter table of match `index` (0-based): its examples and how
// many more reach 666 under it. Markup-ready UTF-8: the examples and the list's name are
// escaped. Empty when `index` lies beyond the variants counted.
std::string OtherWordsPageLine(const MessageTable& messages, const OtherWords& other,
                               std::size_t index);

// The lines of every match of the page, in its order (OtherWordsPageLine).
std::vector<std::string> OtherWordsPageLines(const MessageTable& messages, const OtherWords& other);

}  // namespace quarvex
