// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/code_page.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <optional>
#include <string>

#include "platform/utf8.h"

namespace quarvex {
namespace {

// Checks the conversion between UTF-8 and windows-1251 in both directions, first on sample text
// and on all byte values, then against the system's iconv as an independent reference. What cannot
// be converted becomes '?' on the way to bytes and U+FFFD on the way back. Later tests cover the
// 255-unit cut of ToShortString, the UTF-16 length it is measured in, and CountCodePage, which
// builds its own byte table when windows-1251 cannot hold the given texts.
TEST(CodePageTest, RussianAndEnglishRoundTrip) {
  const std::string text = "Привет, world! Ёжик №5";
  const std::string bytes = ToCodePage(text);
  EXPECT_EQ(bytes,
            "\xCF\xF0\xE8\xE2\xE5\xF2, world! \xA8\xE6\xE8\xEA \xB9"
            "5");
  EXPECT_EQ(FromCodePage(bytes), text);
}

TEST(CodePageTest, EveryDefinedByteSurvivesTheRoundTrip) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string single(1, static_cast<char>(byte));
    const std::string utf8 = FromCodePage(single);
    if (byte == 0x98) {
      EXPECT_EQ(utf8, "\xEF\xBF\xBD") << "0x98 is undefined in windows-1251";
      EXPECT_EQ(ToCodePage(utf8), "?");
    } else {
      EXPECT_EQ(ToCodePage(utf8), single) << "byte " << byte << " read as " << utf8;
    }
  }
}

// One conversion by iconv of `in`; empty when iconv refuses it.
std::string Iconv(iconv_t converter, std::string in) {
  // Eight bytes are enough because callers pass one character at a time: a Basic Multilingual
  // Plane character takes at most three bytes in UTF-8.
  char out[8] = {};
  char* in_ptr = in.data();
  char* out_ptr = out;
  std::size_t in_left = in.size();
  std::size_t out_left = sizeof out;
  // The call with null buffers puts the converter back in its initial state, so a refused
  // character cannot affect the next conversion on the same handle.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
      in_left != 0) {
    return "";
  }
  return std::string(out, sizeof out - out_left);
}

// The compiled-in table against the system's converter, both ways: every byte read, and
// every character of the Basic Multilingual Plane written.
TEST(CodePageTest, TableAgreesWithIconv) {
  const iconv_t to_utf8 = iconv_open("UTF-8", "CP1251");
  const iconv_t from_utf8 = iconv_open("CP1251", "UTF-8");
  const iconv_t refused = reinterpret_cast<iconv_t>(-1);
  if (to_utf8 == refused || from_utf8 == refused) {
    // GTEST_SKIP returns from the test, so whichever converter did open has to be closed before
    // it.
    if (to_utf8 != refused) iconv_close(to_utf8);
    if (from_utf8 != refused) iconv_close(from_utf8);
    GTEST_SKIP() << "this system's iconv has no windows-1251 (CP1251) converter";
  }
  for (int byte = 0; byte < 256; ++byte) {
    const std::string single(1, static_cast<char>(byte));
    const std::string expected = Iconv(to_utf8, single);
    // An empty result can only mean refusal: byte 0 converts to a string of length one, not to an
    // empty one.
    EXPECT_EQ(FromCodePage(single), expected.empty() ? "\xEF\xBF\xBD" : expected)
        << "byte " << byte;
  }
  // U+0000 is left out here; byte 0 goes both ways in the round-trip test above.
  for (char32_t code = 1; code < 0x10000; ++code) {
    if (code >= 0xD800 && code <= 0xDFFF) continue;  // surrogates are no characters
    std::string utf8;
    AppendUtf8(code, utf8);
    const std::string expected = Iconv(from_utf8, utf8);
    EXPECT_EQ(ToCodePage(utf8), expected.empty() ? "?" : expected)
        << "U+" << std::hex << static_cast<std::uint32_t>(code);
  }
  // The loops use EXPECT, which does not return on failure, so both converters are closed even
  // after mismatches.
  iconv_close(to_utf8);
  iconv_close(from_utf8);
}

TEST(CodePageTest, UnmappableAndInvalidInputBecomesQuestionMarks) {
  struct Case {
    const char* label;
    std::string utf8;
    std::string expected;
  };
  // A valid character without a byte costs one '?', while a malformed sequence costs one per byte:
  // the surrogate ED A0 80 gives three. Literals such as "a\x80" "b" are split because a hex
  // escape would otherwise swallow the following b.
  const Case cases[] = {
      {"chinese", "a中b", "a?b"},
      {"emoji beyond the BMP is one character",
       "a\xF0\x9F\x98\x80"
       "b",
       "a?b"},
      {"greek", "αβ", "??"},
      {"euro sign is in the code page", "€", "\x88"},
      {"stray continuation byte",
       "a\x80"
       "b",
       "a?b"},
      {"sequence cut short at the end", "ab\xD0", "ab?"},
      {"sequence cut short before ASCII",
       "\xE2\x82"
       "x",
       "??x"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"encoded surrogate", "\xED\xA0\x80", "???"},
      {"beyond U+10FFFF", "\xF4\x90\x80\x80", "????"},
      {"windows-1251 bytes passed as UTF-8", "\xCF\xF0\xE8", "???"},
  };
  for (const Case& c : cases) EXPECT_EQ(ToCodePage(c.utf8), c.expected) << c.label;
}

TEST(CodePageTest, ShortStringIsCutAt255) {
  // 300 letters are 600 bytes of UTF-8, so the result shows that the cut counts characters of the
  // text and not its source bytes.
  std::string russian;
  for (int i = 0; i < 300; ++i) russian += "ж";
  EXPECT_EQ(ToShortString(russian), std::string(255, '\xE6'));

  EXPECT_EQ(ToShortString("короткий"), ToCodePage("короткий"));
  EXPECT_EQ(ToShortString(std::string(255, 'a')), std::string(255, 'a'));
}

TEST(CodePageTest, ShortStringCountsCharactersBeyondTheBmpAsTwo) {
  const std::string emoji = "\xF0\x9F\x98\x80";
  // 253 + 2 units fill the 255: the letters after the emoji do not fit.
  EXPECT_EQ(ToShortString(std::string(253, 'a') + emoji + "bc"), std::string(253, 'a') + "?");
  // A character starting at unit 255 straddles the limit; its first half is kept, as '?'.
  EXPECT_EQ(ToShortString(std::string(254, 'a') + emoji + "b"), std::string(254, 'a') + "?");
}

TEST(CodePageTest, Utf16Length) {
  struct Case {
    const char* label;
    std::string utf8;
    std::size_t expected;
  };
  const Case cases[] = {
      {"empty", "", 0},
      {"ascii", "abc", 3},
      {"cyrillic", "Привет", 6},
      {"beyond the BMP", "a\xF0\x9F\x98\x80", 3},
      {"invalid bytes count one each",
       "\xFF\xFE"
       "a",
       3},
      {"cut-short sequence counts per byte", "\xE2\x82", 2},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf16Length(c.utf8), c.expected) << c.label;
}

TEST(CodePageTest, OwnBytesGoInOrderOfFirstAppearanceTheAlphabetsFirst) {
  // The first text takes 0x80 and 0x81, the second 0x82 and 0x83. In the third only γ and the
  // emoji are new and take 0x84 and 0x85; ASCII x keeps its own byte.
  const std::optional<CountCodePage> table = CountCodePage::For({"ΒΑ", "βα", "xγα😀Β"});
  ASSERT_TRUE(table && table->own());
  EXPECT_EQ(table->Encode("ΒΑβαγ😀x"), "\x80\x81\x82\x83\x84\x85x");
  EXPECT_EQ(table->Encode("δ"), "?") << "a character the texts do not hold";
  EXPECT_EQ(table->Decode("\x85\x86"), "😀\xEF\xBF\xBD") << "a byte beyond the table";
  const std::optional<CountCodePage> cyrillic = CountCodePage::For({"АБ", "аб", "Слово №1"});
  ASSERT_TRUE(cyrillic);
  EXPECT_FALSE(cyrillic->own());
  EXPECT_EQ(cyrillic->Encode("Слово №1"), ToCodePage("Слово №1"));
  // Letters windows-1251 holds take their own bytes too once one letter needs the table.
  const std::optional<CountCodePage> mixed = CountCodePage::For({"АБ", "аб", "Ωб"});
  ASSERT_TRUE(mixed && mixed->own());
  // А, Б, а, б and Ω get 0x80 to 0x84 in that order, so б is 0x83 here and not its windows-1251
  // byte.
  EXPECT_EQ(mixed->Encode("АбΩ"), "\x80\x83\x84");
  // A byte that is not UTF-8 takes an own table, in which it has no byte.
  const std::optional<CountCodePage> stray = CountCodePage::For({"AB", "ab", "a\xFF"});
  ASSERT_TRUE(stray && stray->own());
  EXPECT_EQ(stray->Encode("a\xFF"), "a?");
}

}  // namespace
}  // namespace quarvex
