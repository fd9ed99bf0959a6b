// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

namespace quarvex {

// Every user-visible message and result-page text, as UTF-8. Each entry starts with its
// built-in default and is overwritten by LoadMessages; readers take an entry at the
// moment they show it and never cache it. The entries and their defaults are listed in
// message_keys.def.
struct MessageTable {
#define QUARVEX_MESSAGE(key, text) std::string key = text;
#include "language/message_keys.def"
#undef QUARVEX_MESSAGE

  bool operator==(const MessageTable&) const = default;
};

// One loadable text: its key in a language file and its entry in the table.
struct MessageEntry {
  const char* key;
  std::string MessageTable::*text;
};

// Every loadable text, in table order: the one list of the keys, for loading, for the
// shipped files' checks and for the fuzzers.
std::span<const MessageEntry> MessageEntries();

// Section of a language file that holds the message texts.
inline constexpr const char* kMessagesSection = "Messages";

// The path of the language file of `language` in `directory`, its name matched without
// regard to letter case (ENGLISH finds English.lng); the empty text when
// the name cannot name a file there (empty, ".", "..", or holding a path separator).
std::string LanguageFilePath(const std::string& directory, const std::string& language);

// The help page of `language` in `directory`: its language file's path with ".htm" in place
// of ".lng" (RUSSIAN.htm beside RUSSIAN.lng) when that file is there, else `directory` +
// `fallback`, the help page that serves every language.
std::string HelpPagePath(const std::string& directory, const std::string& language,
                         const std::string& fallback);

// Overwrites every entry of `table` whose key the [Messages] section of the language
// file of `language` (in `directory`) holds; keys match without regard to case.
// Entries without a key keep their current text, so loading is cumulative. Does nothing
// when `language` is empty or names no file.
void LoadMessages(MessageTable& table, const std::string& directory, const std::string& language);

// The name the language file of `language` (in `directory`) gives its language in that
// language, such as "Ελληνικά" for GREEK: key "name" of its section "Language". `language`
// itself when the file gives none or does not exist.
std::string LanguageOwnName(const std::string& directory, const std::string& language);

}  // namespace quarvex
