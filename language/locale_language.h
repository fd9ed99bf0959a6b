// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quarvex {

// The name of the language file (without .lng) that the POSIX locale `locale` stands
// for, such as RUSSIAN for "ru_RU.UTF-8" or "ru": language files are named after their
// language in English. Empty for "C", "POSIX", an empty text and languages not listed.
std::string LanguageOfLocale(std::string_view locale);

// The locale that decides the language of messages, from the values of LC_ALL,
// LC_MESSAGES and LANG (each may be null): the first of them that is set and not empty.
std::string_view MessagesLocale(const char* lc_all, const char* lc_messages, const char* lang);

}  // namespace quarvex
