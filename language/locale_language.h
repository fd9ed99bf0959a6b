// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace quarvex {

// A language an interface may be written in: the ISO 639-1 code a POSIX locale or a
// browser names it by, and the English name its language file carries (without .lng).
struct LocaleLanguage {
  std::string_view code;
  std::string_view language;
};

// Every language a locale can choose, ordered by code: the one list, for the command
// line and for the web page, which asks the core for it.
std::span<const LocaleLanguage> LocaleLanguages();

// The name of the language file (without .lng) that the POSIX locale `locale` stands
// for, such as RUSSIAN for "ru_RU.UTF-8" or "ru": language files are named after their
// language in English. Empty for "C", "POSIX", an empty text and languages not listed.
std::string LanguageOfLocale(std::string_view locale);

// The locale that decides the language of messages, from the values of LC_ALL,
// LC_MESSAGES and LANG (each may be null): the first of them that is set and not empty.
std::string_view MessagesLocale(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace quarvex
