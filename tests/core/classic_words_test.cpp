// SPDX-License-Identifier: GPL-3.0-or-later
// The words of a list with a phrase's value under a classic cipher.

#include "core/classic_words.h"

#include <gtest/gtest.h>

#include "core/alphabet_files.h"

namespace quarvex {
namespace {

const std::string kData = std::string(QUARVEX_SOURCE_DATA_DIR) + "/";

class ClassicWordsTest : public ::testing::Test {
 protected:
  // The words of `list` with `phrase`'s value under cipher `index` of alphabet `file`.
  WordsWithValue Find(int file, std::size_t index, const std::string& list,
                      const std::string& phrase) {
    alphabet_ = LoadAlphabetText(kData, file - 1);
    const CipherTable cipher = CiphersForAlphabet(kData, alphabet_).at(index);
    words_ = ParseCipherWordList(list, alphabet_);
    const std::int64_t value = ReadWithCipher(phrase, cipher, alphabet_).value;
    const WordsWithValue found = FindWordsWithValue(words_, WordValues(words_, cipher, alphabet_),
                                                    value, WordKey(phrase, alphabet_));
    // One by one: every kept word that is not the phrase, read alone.
    std::int64_t count = 0;
    for (const std::string& word : words_.words) {
      count += ReadWithCipher(word, cipher, alphabet_).value == value &&
               WordKey(word, alphabet_) != WordKey(phrase, alphabet_);
    }
    EXPECT_EQ(found.count, count) << phrase;
    return found;
  }

  AlphabetText alphabet_;
  CipherWordList words_;
};

TEST_F(ClassicWordsTest, CountsTheListAndChoosesExamplesReadersKnow) {
  // English ordinal, "dog" = 26: names and abbreviations after small-letter words, short
  // before long, then the list's order; lines with other characters and repeats left out.
  const WordsWithValue found =
      Find(1, 0, "\xEF\xBB\xBFGod\r\nzebra\r\nAY\r\ndog\r\ngod\r\nx-ray\r\nfable\r\nya\r\nxb\r\n",
           "DOG");
  EXPECT_EQ(found.count, 5);  // God, AY, fable, ya, xb: not dog itself
  EXPECT_EQ(found.examples, (std::vector<std::string>{"ya", "xb", "fable", "AY", "God"}));
  EXPECT_EQ(words_.words,
            (std::vector<std::string>{"God", "zebra", "AY", "dog", "fable", "ya", "xb"}));
}

TEST_F(ClassicWordsTest, ExamplesStopAtFiveAndAccentedWordsCount) {
  // Greek isopsephy: an accented word with its final sigma reads as the count reads it.
  const WordsWithValue found =
      Find(3, 0, "λόγος\nσογολ\nγολος\nολογσ\nλογσο\nγλοσο\nοσλογ\nαβγ\n", "ΛΟΓΟΣ");
  EXPECT_EQ(found.count, 6);
  EXPECT_EQ(found.examples.size(), 5u);
  EXPECT_EQ(found.examples.front(), "σογολ");
}

}  // namespace
}  // namespace quarvex
