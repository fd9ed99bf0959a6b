// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/locale_language.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/shipped_data.h"

namespace quarvex {
namespace {

// Checks how a locale string leads to an interface language. LanguageOfLocale is tried on locale
// strings of many shapes, the table behind it is held against the language files that ship, and
// MessagesLocale is asked which of three settings supplies the string. An empty result means that
// no language, or no locale, was found.
TEST(LocaleLanguageTest, LocaleNamesItsLanguageByTheCodeAlone) {
  struct Case {
    const char* label;
    const char* locale;
    const char* language;
  };
  // The code ends at whichever separator comes first: `_` in el_GR.UTF-8, `.` in uk.UTF-8, `@` in
  // de@euro. It must then equal a listed code exactly, so neither "e" nor "RU" finds a language.
  const Case cases[] = {
      {"code alone", "ru", "RUSSIAN"},
      {"territory and codeset", "el_GR.UTF-8", "GREEK"},
      {"codeset alone", "uk.UTF-8", "UKRAINIAN"},
      {"modifier", "de_DE@euro", "GERMAN"},
      {"modifier without a territory", "de@euro", "GERMAN"},
      {"codeset and modifier", "fr.ISO-8859-15@euro", "FRENCH"},
      {"another territory", "en_AU", "ENGLISH"},
      {"C locale", "C", ""},
      {"POSIX locale", "POSIX", ""},
      {"C with a codeset", "C.UTF-8", ""},
      {"no locale", "", ""},
      {"language without a file", "pt_BR.UTF-8", ""},
      {"code only a prefix of one", "e", ""},
      {"upper-case code", "RU_ru", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(LanguageOfLocale(c.locale), c.language) << c.label;
}

// The table is what the web page receives: each ISO 639-1 code of a shipped language
// leads to its file, every shipped language can be reached, and each code is listed once.
TEST(LocaleLanguageTest, TableAndShippedLanguagesMatch) {
  const std::map<std::string, std::string> iso_639_1 = {
      {"de", "GERMAN"}, {"el", "GREEK"},  {"en", "ENGLISH"}, {"es", "SPANISH"},
      {"fr", "FRENCH"}, {"pl", "POLISH"}, {"ru", "RUSSIAN"}, {"uk", "UKRAINIAN"},
  };
  std::map<std::string, std::string> listed;
  std::set<std::string> reached;
  for (const LocaleLanguage& entry : LocaleLanguages()) {
    // A map keeps the first entry of a repeated key, so a duplicate code could pass the comparison
    // below; the false from emplace is what reveals it.
    EXPECT_TRUE(listed.emplace(entry.code, entry.language).second) << entry.code << " twice";
    reached.emplace(entry.language);
  }
  EXPECT_EQ(listed, iso_639_1);
  for (const auto& [code, language] : iso_639_1) {
    EXPECT_EQ(LanguageOfLocale(code), language) << code;
    EXPECT_EQ(LanguageOfLocale(code + "_XX.UTF-8"), language) << code;
  }
  const std::vector<std::string> shipped = testing::ShippedLanguages();
  // Compared as sets, so order and repeats do not matter, while a shipped file without a code
  // fails just as a code without a file does.
  EXPECT_EQ(reached, std::set<std::string>(shipped.begin(), shipped.end()));
}

TEST(LocaleLanguageTest, FirstSetVariableDecides) {
  // Earlier arguments win, and a null pointer counts as unset just as an empty string does.
  EXPECT_EQ(MessagesLocale("fr_FR", "de_DE", "ru_RU"), "fr_FR");
  EXPECT_EQ(MessagesLocale("", "de_DE", "ru_RU"), "de_DE");
  EXPECT_EQ(MessagesLocale(nullptr, nullptr, "ru_RU"), "ru_RU");
  EXPECT_EQ(MessagesLocale(nullptr, "", nullptr), "");
}

}  // namespace
}  // namespace quarvex
