// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/locale_language.h"

namespace quarvex {
namespace {

// ISO 639-1 codes of the languages an interface may be written in, and the English
// names their language files carry.
struct LocaleName {
  std::string_view code;
  const char* language;
};
constexpr LocaleName kLocaleNames[] = {
    {"de", "GERMAN"}, {"el", "GREEK"},  {"en", "ENGLISH"}, {"es", "SPANISH"},
    {"fr", "FRENCH"}, {"pl", "POLISH"}, {"ru", "RUSSIAN"}, {"uk", "UKRAINIAN"},
};

}  // namespace

std::string LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const LocaleName& entry : kLocaleNames) {
    if (entry.code == code) return entry.language;
  }
  return {};
}

std::string_view MessagesLocale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* value : {lc_all, lc_messages, lang}) {
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace quarvex
