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

// Letters by Unicode's categories (UnicodeData.txt, field 3): the characters a count
// names when its alphabet leaves them out.
TEST(IsLetterTest, LetterCategoriesInEveryScriptAndNothingElse) {
  struct Case {
    const char* label;
    char32_t code;
    bool letter;
  };
  const Case cases[] = {
      {"A (Lu)", U'A', true},
      {"z (Ll)", U'z', true},
      {"@ before A", U'@', false},
      {"[ after Z", U'[', false},
      {"digit", U'7', false},
      {"space", U' ', false},
      {"hyphen", U'-', false},
      {"no-break space", 0x00A0, false},
      {"feminine ordinal (Lo)", 0x00AA, true},
      {"multiplication sign amid letters", 0x00D7, false},
      {"Greek final sigma", U'ς', true},
      {"Greek question mark", 0x037E, false},
      {"Cyrillic fita", U'Ѳ', true},
      {"combining acute (Mn)", 0x0301, false},
      {"Hebrew alef (Lo)", U'א', true},
      {"Hebrew point (Mn)", 0x05B8, false},
      {"Arabic comma", 0x060C, false},
      {"titlecase dz (Lt)", 0x01C5, true},
      {"modifier letter (Lm)", 0x02B0, true},
      // Blocks UnicodeData gives by their first and last lines only.
      {"first CJK ideograph", 0x4E00, true},
      {"a CJK ideograph inside its block", 0x6C34, true},
      {"a Hangul syllable inside its block", 0xD4DB, true},
      {"a surrogate", 0xD800, false},
      {"beyond the BMP (Deseret)", 0x10428, true},
      {"beyond Unicode", 0x110000, false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsLetter(c.code), c.letter) << c.label;
}

// The small letter of a capital, by the Unicode Character Database's simple lowercase
// mapping (UnicodeData.txt field 13, looked up by hand for each row).
TEST(SimpleLowerTest, CapitalsOfEveryScript) {
  struct Case {
    const char* label;
    char32_t capital;
    char32_t small;
  };
  const Case cases[] = {
      {"ASCII", U'Q', U'q'},
      {"ASCII small stays", U'q', U'q'},
      {"Latin with acute (00C9)", U'\u00C9', U'\u00E9'},
      {"Greek alpha with tonos (0386)", U'\u0386', U'\u03AC'},
      {"Greek sigma (03A3)", U'\u03A3', U'\u03C3'},
      {"Cyrillic Io (0401)", U'\u0401', U'\u0451'},
      {"Ukrainian Ghe with upturn (0490)", U'\u0490', U'\u0491'},
      {"Polish L with stroke (0141)", U'\u0141', U'\u0142'},
      {"capital sharp s (1E9E)", U'\u1E9E', U'\u00DF'},
      {"Hebrew has no case", U'\u05D0', U'\u05D0'},
      {"a digit stays", U'7', U'7'},
  };
  for (const Case& c : cases) EXPECT_EQ(SimpleLower(c.capital), c.small) << c.label;
}

}  // namespace
}  // namespace quarvex
