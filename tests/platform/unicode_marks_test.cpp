// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unicode_marks.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex {
namespace {

// The one upper-case rule, for names, keys and list words alike: Unicode's simple
// mapping in every script, one character for one.
TEST(UnicodeUpperTest, EveryScriptOneCharacterForOne) {
  struct Case {
    const char* label;
    std::string text;
    std::string expected;
  };
  const Case cases[] = {
      {"english", "Hello, world 42", "HELLO, WORLD 42"},
      {"whole latin alphabet", "abcdefghijklmnopqrstuvwxyz", "ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
      {"language file name", "english.lng", "ENGLISH.LNG"},
      {"russian", "привет, Ёжик ёлка", "ПРИВЕТ, ЁЖИК ЁЛКА"},
      {"whole alphabet", "абвгдежзийклмнопрстуфхцчшщъыьэюя", "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"},
      {"other windows-1251 letters", "ђѓєѕіїјљњћќўџґ", "ЂЃЄЅІЇЈЉЊЋЌЎЏҐ"},
      {"capitals stay", "ABC АБВ ЁЂҐ", "ABC АБВ ЁЂҐ"},
      // Beyond windows-1251, where a rule for its letters alone kept them small.
      {"cyrillic beyond windows-1251", "ѝ ѣ ӏ", "Ѝ Ѣ Ӏ"},
      {"greek with both sigmas", "λόγος σοφός", "ΛΌΓΟΣ ΣΟΦΌΣ"},
      {"latin with marks", "über ąę ñ", "ÜBER ĄĘ Ñ"},
      {"no one-character capital", "straße ﬀ", "STRAßE ﬀ"},
      {"letters that turn to ASCII", "ı ſ", "I S"},
      {"micro sign to greek", "\u00B5", "\u039C"},
      {"titlecase digraph", "ǆ ǅ", "Ǆ Ǆ"},
      {"scripts without case stay", "שלום سلام 中", "שלום سلام 中"},
      {"beyond the BMP", "\U00010428", "\U00010400"},
      {"invalid bytes stay",
       "a\xFF"
       "b",
       "A\xFF"
       "B"},
      {"cut-short sequence stays", "a\xE2\x82", "A\xE2\x82"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnicodeUpper(c.text), c.expected) << c.label;
}

}  // namespace
}  // namespace quarvex
