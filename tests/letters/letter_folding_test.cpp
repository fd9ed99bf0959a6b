// SPDX-License-Identifier: GPL-3.0-or-later
#include "letters/letter_folding.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "platform/utf8.h"

namespace quarvex {
namespace {

// Checks how a phrase is folded to the letters that an alphabet lists. The alphabets here hold
// UTF-8 capitals, small letters and counts-as pairs, and they differ in what they list, so one
// typed letter can stay under one alphabet and change under another. FoldPhrase gives the form
// that is counted and ShownFold the form that is displayed. The last two tests cover what both
// kinds of folding are configured by: the letters ListsLetter finds in an alphabet and the pairs
// ParseCountsAs accepts.
const AlphabetText kLatin{"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz", {}};
const AlphabetText kGerman{"ABCDEFGHIJKLMNOPQRSTUVWXYZÄÖÜ", "abcdefghijklmnopqrstuvwxyzäöüß", {}};
const AlphabetText kGreek{"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", "αβγδεζηθικλμνξοπρστυφχψω", {}};
// Lists ς as a letter of its own, so it stays; under kGreek, which lacks it, ς is counted as σ.
const AlphabetText kGreekWithFinal{"ΑΒΓΔΕΖΗΘΙΚΛΜΝΞΟΠΡΣΤΥΦΧΨΩ", "αβγδεζηθικλμνξοπρσςτυφχψω", {}};
const AlphabetText kHebrew{"", "אבגדהוזחטיכלמנסעפצקרשת", {}};
const AlphabetText kHebrewFinals{"", "אבגדהוזחטיכלמנסעפצקרשתךםןףץ", {}};
// Neither ة nor ى is among the listed letters, but their targets ه and ي are, so both pairs take
// effect.
const AlphabetText kArabic{"", "ابجدهوزحطيكلمنسعفصقرشتثخذضظغ", ParseCountsAs("ة=ه ى=ي")};
// The target z is not in "abc", so x has nothing listed to turn into.
const AlphabetText kPairToUnlisted{"", "abc", ParseCountsAs("x=z")};
const AlphabetText kMarkListed{"", "abe\u0301", {}};  // the acute accent is a letter here

TEST(LetterFoldingTest, PhraseAsCounted) {
  struct Case {
    const char* label;
    const char* typed;
    const char* counted;
    const AlphabetText* alphabet;
  };
  const Case cases[] = {
      {"precomposed accents", "Café crème", "Cafe creme", &kLatin},
      {"case is kept", "ÉLAN", "ELAN", &kLatin},
      {"combining accent after its letter", "cafe\u0301", "cafe", &kLatin},
      {"a listed accented letter stays", "Grüße", "Grüße", &kGerman},
      {"an unlisted letter without a base stays", "Straße", "Straße", &kLatin},
      {"Greek accents and breathings, ς as σ", "λατεῖνος ἀά", "λατεινοσ αα", &kGreek},
      {"two steps: ᾷ is ᾶ with iota, ᾶ is α with perispomeni", "ᾷ", "α", &kGreek},
      {"capital with tonos", "Ἀθῆναι", "Αθηναι", &kGreek},
      {"a listed final form stays", "λόγος", "λογος", &kGreekWithFinal},
      {"Hebrew points and finals", "שָׁלוֹם נֵרוֹן", "שלומ נרונ", &kHebrew},
      {"every Hebrew final form", "ך ם ן ף ץ", "כ מ נ פ צ", &kHebrew},
      {"one-character decompositions: oxia, Ohm sign", "\u1F71\u2126", "αΩ", &kGreek},
      {"one-character decomposition: Angstrom sign", "\u212B", "A", &kLatin},
      {"Hebrew with its finals listed", "נרון קסר", "נרון קסר", &kHebrewFinals},
      {"Hebrew precomposed point form", "\uFB2A\uFB31", "שב", &kHebrew},
      {"Arabic hamza and madda forms", "أإآ", "ااا", &kArabic},
      {"the file's own pairs", "مدرسة على", "مدرسه علي", &kArabic},
      {"a pair whose target is not listed does nothing", "xa", "xa", &kPairToUnlisted},
      {"marks with no base are dropped", "\u0301\u0308a\u05B8", "a", &kLatin},
      {"a listed mark stays", "e\u0301b", "e\u0301b", &kMarkListed},
      {"non-letters stay as typed", "中文 😀 1-2", "中文 😀 1-2", &kLatin},
      {"a Greek letter under a Latin alphabet stays", "ά", "ά", &kLatin},
  };
  for (const Case& c : cases) EXPECT_EQ(FoldPhrase(c.typed, *c.alphabet), c.counted) << c.label;
}

// The counted phrase as it is shown: folded as counted, but final forms are spelling and
// stay, so a phrase that only had final forms shows as typed.
TEST(LetterFoldingTest, PhraseAsShownKeepsFinalForms) {
  struct Case {
    const char* label;
    const char* typed;
    const char* shown;
    const AlphabetText* alphabet;
  };
  // The typed words partly repeat those of the counted test, to set the two results side by side:
  // "λατεῖνος" is counted as "λατεινοσ" but shown as "λατεινος", losing its accent and keeping its
  // final sigma.
  const Case cases[] = {
      {"final sigma stays, accents go", "λατεῖνος", "λατεινος", &kGreek},
      {"final sigma alone: as typed", "Ιησους", "Ιησους", &kGreek},
      {"Hebrew finals stay, points go", "שָׁלוֹם נֵרוֹן", "שלום נרון", &kHebrew},
      {"Hebrew finals alone: as typed", "נרון קסר", "נרון קסר", &kHebrew},
      {"final kaf with dagesh, precomposed: the final form is kept", "ךּ", "ך", &kHebrew},
      {"Latin accents go as when counted", "Café crème", "Cafe creme", &kLatin},
      {"the file's own pairs are folding", "مدرسة", "مدرسه", &kArabic},
      {"a listed final form stays", "λόγος", "λογος", &kGreekWithFinal},
  };
  for (const Case& c : cases) EXPECT_EQ(ShownFold(c.typed, *c.alphabet), c.shown) << c.label;
}

// An alphabet lists exactly the characters a reading of its text finds: bytes that are not
// UTF-8 list nothing, not even as part of a character around them.
TEST(LetterFoldingTest, ListedLettersAreTheCharactersOfTheText) {
  const AlphabetText alphabets[] = {
      kLatin,
      kGreek,
      {"ÄÖ😀", "\xE2é\xFF\x80z", {}},                     // stray bytes around letters
      {"\xED\xA0\x80", "\xF4\x90\x80\x80\xC0\xAF", {}},  // a surrogate, beyond U+10FFFF, overlong
      {"", "", {}},
  };
  // The probes mix letters that some of the alphabets list with values that none may list: a
  // surrogate, the first value past U+10FFFF, the decoder's own marker for bad bytes, and zero.
  const char32_t probes[] = {U'A', U'z', U'é',   U'Ö',     U'😀',         U'Σ',
                             U'ς', U'/', 0xD800, 0x110000, kInvalidUtf8, 0};
  for (const AlphabetText& alphabet : alphabets) {
    std::set<char32_t> read;
    for (const std::string* text : {&alphabet.upper, &alphabet.lower}) {
      // NextCodePoint moves `pos` on itself, which is why the loop has no step of its own.
      for (std::size_t pos = 0; pos < text->size();) read.insert(NextCodePoint(*text, pos));
    }
    // The marker stands for unreadable bytes, not for a letter. Left in the set, it would make the
    // kInvalidUtf8 probe expect a listed letter wherever the text holds stray bytes.
    read.erase(kInvalidUtf8);
    for (const char32_t code : probes) {
      EXPECT_EQ(ListsLetter(alphabet, code), read.contains(code))
          << alphabet.upper << "|" << alphabet.lower << " U+" << std::hex
          << static_cast<std::uint32_t>(code);
    }
    // The probes are few, so each character that was read is also asked for directly; the probes
    // in turn catch letters reported without being in the text.
    for (const char32_t code : read)
      EXPECT_TRUE(ListsLetter(alphabet, code)) << std::hex << static_cast<std::uint32_t>(code);
  }
}

TEST(LetterFoldingTest, CountsAsPairsAreSingleCharactersEachSide) {
  // Three of the eight items survive, in their written order. The others fail for two characters
  // on the left, an empty right side, an empty left side, a byte that is not UTF-8, and a second
  // equals sign.
  const std::vector<CountsAsPair> pairs = ParseCountsAs("  ة=ه ab=c x= =y ى=ي \xFF=a q=r=s k=l");
  // Asserted rather than expected, because the lines below index up to pairs[2].
  ASSERT_EQ(pairs.size(), 3u);
  EXPECT_EQ(pairs[0].from, U'ة');
  EXPECT_EQ(pairs[0].to, U'ه');
  EXPECT_EQ(pairs[1].from, U'ى');
  EXPECT_EQ(pairs[2].from, U'k');
  EXPECT_EQ(pairs[2].to, U'l');
}

}  // namespace
}  // namespace quarvex
