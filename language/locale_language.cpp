// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/locale_language.h"

namespace quarvex {
namespace {

constexpr LocaleLanguage kLocaleLanguages[] = {
    {"de", "GERMAN"}, {"el", "GREEK"},  {"en", "ENGLISH"}, {"es", "SPANISH"},
    {"fr", "FRENCH"}, {"pl", "POLISH"}, {"ru", "RUSSIAN"}, {"uk", "UKRAINIAN"},
};

}  // namespace

std::span<const LocaleLanguage> LocaleLanguages() { return kLocaleLanguages; }

// Cuts the locale at its first '_', '.' or '@' and compares the rest exactly, letter case
// included: "de_AT.UTF-8" gives "de" and so GERMAN, while "C" matches no entry.
std::string LanguageOfLocale(std::string_view locale) {
  // language[_territory][.codeset][@modifier]
  const std::string_view code = locale.substr(0, locale.find_first_of("_.@"));
  for (const LocaleLanguage& entry : kLocaleLanguages) {
    if (entry.code == code) return std::string(entry.language);
  }
  return {};
}

std::string_view MessagesLocale(const char* lc_all, const char* lc_messages, const char* lang) {
  for (const char* value : {lc_all, lc_messages, lang}) {
    // An empty variable counts as unset, so the next one decides. The result views the caller's
    // string and lasts no longer than it.
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace quarvex
