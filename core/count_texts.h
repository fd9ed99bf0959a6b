// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "language/message_table.h"
#include "platform/code_page.h"
#include "platform/message_icon.h"

namespace quarvex {

// The program's name, the caption of its own boxes.
inline constexpr const char* kProgramTitle = "Quarvex";

// Caption of the box that reports an alphabet file without letters; no language changes it.
inline constexpr const char* kAlphabetErrorCaption = "Error";

// The phrase checks made before a count.
// kNoLetter: the phrase holds no letter of any alphabet file (the count was to choose
// one); kNoLetterOfAlphabet: no letter of the alphabet the user chose.
enum class PhraseCheck {
  kOk,
  kTooLong,
  kEmpty,
  kTooShort,
  kInvalidText,
  kTooManyCharacters,
  kNoLetter,
  kNoLetterOfAlphabet
};

// Checks the typed `text`: bytes that are not UTF-8 are refused; 256 or more UTF-16 code
// units is too long; otherwise the text is converted to the 8-bit phrase (stored in
// *phrase), which must hold at least two characters.
PhraseCheck CheckPhrase(std::string_view text, ShortString* phrase);

// A message box: its text, caption and icon.
struct MessageBoxText {
  std::string text;
  std::string caption;
  MessageIcon icon = MessageIcon::kNone;
};

// The box of a refused phrase (too long, empty, too short), from the table's current texts.
// `needed` is how many characters a count refused kTooManyCharacters needed.
MessageBoxText PhraseCheckBox(const MessageTable& messages, PhraseCheck check,
                              std::size_t needed = 0);

// The box of an alphabet file that gave no letters.
MessageBoxText AlphabetErrorBox(const MessageTable& messages);

// The three outcomes of a count.
enum class CountOutcome { kFound, kStopped, kNotFound };

// The outcome box: after a find, "Found 3 correspondence(-s):;  Time spent: 1250 ms" (the
// language's clause mark in place of the ";", which is a question mark in Greek) over
// the text naming the page's full path in double quotes, which says that the page was
// written there (or with `downloaded` that it was downloaded under that name), or with
// `page_written` false that it could not be; after a stop or without a find, the warning
// boxes.
MessageBoxText OutcomeBox(const MessageTable& messages, CountOutcome outcome,
                          std::int64_t match_count, std::int64_t milliseconds,
                          const std::string& page_path, bool page_written = true,
                          bool downloaded = false);

// The box that says the page written to `page_path` could not be opened.
MessageBoxText PageNotOpenedBox(const MessageTable& messages, const std::string& page_path);

// A found page above this many bytes is not opened at once, since a browser may take
// minutes to show it: the window asks first (BigPageQuestion), the web page offers to
// open or save it. Smaller pages open as soon as they are written.
inline constexpr std::int64_t kBigPageBytes = 10 * 1024 * 1024;

// The question asked before a page of `bytes` bytes is opened: mBigPage with its size in MB,
// to one decimal.
MessageBoxText BigPageQuestion(const MessageTable& messages, std::int64_t bytes);

}  // namespace quarvex
