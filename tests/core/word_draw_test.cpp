// SPDX-License-Identifier: GPL-3.0-or-later
// Word lists and the phrases of real words drawn from them.
#include "core/word_draw.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <numeric>
#include <optional>
#include <set>

#include "core/program_folder.h"
#include "core/silent_host.h"
#include "platform/code_page.h"
#include "support/search_comparison.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

using testing::EnglishTables;
using testing::RussianTables;

TEST(WordListTest, KeepsTheWordsTheAlphabetSpellsInSmallLettersOnce) {
  // The byte order mark and the carriage returns are no part of a word. A line with any character
  // outside the alphabet is dropped whole, so don't, café, ab1, ice cream and the line with a
  // broken byte all go. Dog is kept as dog, and CAT merges into cat.
  const WordList list = ParseWordList(
      "\xEF\xBB\xBF"
      "cat\r\nDog\ndon't\ncaf\xC3\xA9\nCAT\n\nab1\nox\n\xFFzz\nice cream\n",
      EnglishTables());
  EXPECT_EQ(list.OfLength(3), (std::vector<ShortString>{"cat", "dog"}));
  EXPECT_EQ(list.OfLength(2), (std::vector<ShortString>{"ox"}));
  // Examples prefer words the list writes in small letters: "cat" is one though also written
  // CAT, "dog" is written only with a capital; each stands on the line it first stands on.
  EXPECT_EQ(list.named[3], (std::vector<unsigned char>{0, 1}));
  EXPECT_EQ(list.line[3], (std::vector<std::uint32_t>{0, 1}));
  // A length without words must give an empty list, also when it lies far beyond the longest word.
  // Lengths 4, 5 and 9 would hold café, don't and ice cream if such lines were let in.
  for (const std::size_t length : {0u, 1u, 4u, 5u, 9u, 300u}) {
    EXPECT_TRUE(list.OfLength(length).empty()) << length;
  }
  // Cyrillic words in the count's code page; an alphabet of capitals alone takes the
  // words in capitals.
  EXPECT_EQ(ParseWordList("Лист\nлес\n", RussianTables()).OfLength(4),
            std::vector<ShortString>{ToCodePage("лист")});
  // With no small letters the words are stored in capitals, and they come back sorted.
  EXPECT_EQ(ParseWordList("abc\nCab\n", testing::AlphabetTables("ABC", "")).OfLength(3),
            (std::vector<ShortString>{"ABC", "CAB"}));
}

TEST(WordListTest, ChecksAListOfTheUsersOwn) {
  struct Case {
    const char* label;
    std::string bytes;
    WordListFault fault;
    std::size_t line;
  };
  const Case cases[] = {
      {"words", "cat\ndog\n", WordListFault::kNone, 0},
      {"bad UTF-8 after an empty line", "cat\n\n\xFF\xFE\n", WordListFault::kNotUtf8, 3},
      {"windows-1251", "\xEB\xE8\xF1\xF2", WordListFault::kNotUtf8, 1},
      {"empty", "", WordListFault::kNoWords, 0},
      {"blank lines only", "\n \r\n\t\n", WordListFault::kNoWords, 0},
  };
  for (const Case& c : cases) {
    const WordListCheck check = CheckWordList(c.bytes);
    EXPECT_EQ(check.fault, c.fault) << c.label;
    EXPECT_EQ(check.line, c.line) << c.label;
  }
}

// Each drawn phrase keeps the phrase's shape: the characters between words, each word's
// length and its capitals, and each word is one of the list's.
TEST(WordDrawTest, KeepsTheShapeRepeatably) {
  struct Case {
    const char* label;
    LetterTables alphabets;
    std::string list;
    ShortString phrase;
  };
  // A word is a run of alphabet letters, so the apostrophe, the hyphen and the digit all end one.
  // The English phrase needs words of 3, 4, 1, 4 and 2 letters, the Russian one of 3, 4 and 1, and
  // each list must have every length its phrase needs or nothing is drawn.
  const Case cases[] = {
      {"English", EnglishTables(), "cat\ndog\nbird\nfish\nwolf\na\ni\nox\n",
       "Fig wOLF, O'Neil-9 ox"},
      {"Russian", RussianTables(), "кот\nпёс\nдом\nсад\nлиса\nволк\nёжик\nя\nи\n",
       ToCodePage("Кот ЛИСА — я!")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const WordList list = ParseWordList(c.list, c.alphabets);
    std::size_t missing = 0;
    const auto phrases = DrawWordPhrases(c.alphabets, list, c.phrase, 50, 9, &missing);
    ASSERT_EQ(phrases.size(), 50u);
    // The arguments after the phrase are the number of phrases and the seed. The same seed must
    // repeat the draw exactly, while seed 10 must give another one.
    EXPECT_EQ(phrases, DrawWordPhrases(c.alphabets, list, c.phrase, 50, 9, &missing));
    EXPECT_NE(phrases, DrawWordPhrases(c.alphabets, list, c.phrase, 50, 10, &missing));
    // The lists allow 2*3*2*3*1 = 36 different English phrases and 4*3*2 = 24 Russian ones, so 50
    // draws must repeat some but should still show more than 10.
    EXPECT_GT(std::set<ShortString>(phrases.begin(), phrases.end()).size(), 10u);
    const ShortString& upper = c.alphabets.UpperAlphabet;
    const ShortString& lower = c.alphabets.LowerAlphabet;
    const auto is_letter = [&](char ch) {
      return upper.find(ch) != ShortString::npos || lower.find(ch) != ShortString::npos;
    };
    for (const ShortString& drawn : phrases) {
      ASSERT_EQ(drawn.size(), c.phrase.size()) << drawn;
      std::string word;
      // The index runs one past the end so that a word closing the phrase, such as the final ox,
      // is checked too. Each access to the drawn text is therefore guarded by its size.
      for (std::size_t i = 0; i <= drawn.size(); ++i) {
        // The original phrase decides where letters belong, so a letter drawn in place of a comma
        // fails the comparison below instead of passing as part of a word.
        if (i < drawn.size() && is_letter(c.phrase[i])) {
          const bool capital = upper.find(c.phrase[i]) != ShortString::npos;
          const ShortString& own = capital ? upper : lower;
          // The drawn letter must come from the alphabet half that the phrase uses at this place.
          // The same index in the small letters then gives its small form, which relies on both
          // halves listing their letters in the same order: fISH drawn for wOLF is looked up as
          // fish.
          const std::size_t at = own.find(drawn[i]);
          ASSERT_NE(at, ShortString::npos) << "case kept at " << i << " in " << drawn;
          word += lower[at];
          continue;
        }
        if (i < drawn.size()) {
          EXPECT_EQ(drawn[i], c.phrase[i]) << "kept at " << i << " in " << drawn;
        }
        // Two separators in a row, such as the comma and space, leave no word to look up.
        if (word.empty()) continue;
        const auto& words = list.OfLength(word.size());
        // The binary search holds only because OfLength returns its words in sorted order.
        EXPECT_TRUE(std::binary_search(words.begin(), words.end(), word))
            << word << " in " << drawn;
        word.clear();
      }
    }
  }
}

TEST(WordDrawTest, NoWordOfALengthTheFraseNeeds) {
  const WordList list = ParseWordList("cat\ndog\n", EnglishTables());
  std::size_t missing = 0;
  EXPECT_TRUE(DrawWordPhrases(EnglishTables(), list, "Big elephant", 5, 1, &missing).empty());
  // Big could be filled by cat or dog, but elephant has 8 letters and the list has no such word.
  // The whole draw then comes back empty, and the length that failed is reported.
  EXPECT_EQ(missing, 8u);
  SilentHost host(SearchDepth::kQuick);
  const WordsFigures figures =
      RunWords(EnglishTables(), list, "pets", "Big elephant", 10, 5, 1, host, CountCodePage());
  // RunWords passes the same failure on in its figures: the reason, the length and a phrase count
  // of 0, so a caller can tell it from a comparison in which no phrase reached the count.
  EXPECT_EQ(figures.left_out, WordsLeftOut::kNoWordLength);
  EXPECT_EQ(figures.missing_length, 8u);
  EXPECT_EQ(figures.phrases, 0);
}

TEST(WordDrawTest, AtLeastAndTopAgreeWithCountingTheDrawnPhrasesOneByOne) {
  const LetterTables alphabets = testing::AlphabetTables("ABCDEFGHIJ", "abcdefghij");
  const WordList list = ParseWordList("bad\nbag\ncab\nfig\njig\ndig\nhi\nif\nbe\n", alphabets);
  const ShortString phrase = "Bad hi";
  std::size_t missing = 0;
  const auto phrases = DrawWordPhrases(alphabets, list, phrase, 12, 5, &missing);
  ASSERT_EQ(phrases.size(), 12u);
  testing::TempDir dir;
  // The expected figures come from counting each drawn phrase by itself. RunWords must draw the
  // same twelve phrases from the same seed, 5, for the comparison to mean anything.
  const std::vector<std::int64_t> one_by_one = testing::NormalMatchesOneByOne(
      alphabets.UpperAlphabet, alphabets.LowerAlphabet, phrases, dir.path() + "result.html");
  std::vector<std::int64_t> sorted = one_by_one;
  std::sort(sorted.begin(), sorted.end());
  // Taking the seventh smallest count as the phrase's own puts at least sorted[6] to sorted[11] at
  // or above it, so at_least is 6 or more. It stays below 12 only if some count is smaller, which
  // the checks further down make sure of.
  const std::int64_t phrase_matches = sorted[6];
  SilentHost host(SearchDepth::kNormal, {}, 2);
  const WordsFigures figures =
      RunWords(alphabets, list, "tiny", phrase, phrase_matches, 12, 5, host, CountCodePage());
  EXPECT_EQ(figures.list, "tiny");
  EXPECT_EQ(figures.phrases, 12);
  EXPECT_EQ(figures.seed, 5u);
  // With an even number of phrases the median is the lower of the two middle counts, here the
  // sixth of twelve.
  EXPECT_EQ(figures.median, sorted[5]);
  const auto at_least = std::count_if(one_by_one.begin(), one_by_one.end(),
                                      [&](std::int64_t m) { return m >= phrase_matches; });
  EXPECT_EQ(figures.at_least, at_least);
  EXPECT_GT(at_least, 0);
  EXPECT_LT(at_least, 12);
  ASSERT_EQ(figures.top.size(), 3u);
  for (const auto& [drawn, matches] : figures.top) {
    // The same phrase may be drawn twice. Finding the first copy is enough, since equal phrases
    // have equal counts.
    const auto at = std::find(phrases.begin(), phrases.end(), drawn) - phrases.begin();
    ASSERT_LT(at, 12) << drawn;
    EXPECT_EQ(matches, one_by_one[static_cast<std::size_t>(at)]) << drawn;
  }
  // The top phrases are ordered from the highest count down.
  EXPECT_EQ(figures.top[0].second, sorted[11]);
  EXPECT_EQ(figures.top[1].second, sorted[10]);
  EXPECT_EQ(figures.top[2].second, sorted[9]);
  EXPECT_FALSE(figures.stopped);
}

// Drawing on counts only the new phrases: the figures, the top three among them, are
// those of one draw of that many.
TEST(WordDrawTest, DrawingOnGivesTheFiguresOfOneDrawOfThatMany) {
  const LetterTables alphabets = testing::AlphabetTables("ABCDEFGHIJ", "abcdefghij");
  const WordList list = ParseWordList("bad\nbag\ncab\nfig\njig\ndig\nhi\nif\nbe\n", alphabets);
  std::vector<std::size_t> counted;
  // Step 1 comes once for each phrase counted, so recording only that step lists the phrases in
  // the order they were counted, and one counted twice would appear twice.
  const PhraseStepHook record = [&](std::size_t drawn, int step) {
    if (step == 1) counted.push_back(drawn);
  };
  // On one thread the host hears the steps of each phrase.
  SilentHost host(SearchDepth::kQuick, {}, 1, [&](int drawn, int step) {
    // A negative index stands for no drawn phrase and must not reach the cast, which would turn it
    // into a huge unsigned number.
    if (drawn >= 0) record(static_cast<std::size_t>(drawn), step);
  });
  // Five phrases are drawn with seed 2 and then extended to 14. ExtendWords is given no seed, so
  // it has to go on from what the figures hold.
  WordsFigures figures =
      RunWords(alphabets, list, "tiny", "Bad hi", 40, 5, 2, host, CountCodePage(), record);
  ExtendWords(figures, alphabets, list, "Bad hi", 40, 14, host, CountCodePage(), record);
  SilentHost plain(SearchDepth::kQuick);
  const WordsFigures once =
      RunWords(alphabets, list, "tiny", "Bad hi", 40, 14, 2, plain, CountCodePage());
  // The median and the top three cannot be found from the new phrases alone, so equality here also
  // shows that the counts of the first five still take part.
  EXPECT_EQ(std::tie(figures.phrases, figures.median, figures.at_least, figures.top),
            std::tie(once.phrases, once.median, once.at_least, once.top));
  // The record must read 0 to 13 exactly. Counting the first five again on extension would put 0
  // to 4 in twice. The order is fixed because the host runs one thread.
  std::vector<std::size_t> each_once(14);
  std::iota(each_once.begin(), each_once.end(), 0);
  EXPECT_EQ(counted, each_once);
}

// A stop at a chosen step of the third phrase leaves the rest uncounted: the figures say
// so and name no phrase, whose counts would no longer line up.
TEST(WordDrawTest, StopLeavesTheFiguresCutShort) {
  const WordList list = ParseWordList("cat\ndog\nowl\n", EnglishTables());
  // The stop is set from both the host's step callback and the hook, so it takes effect whether
  // the steps are reported through one or the other. It is atomic because with two threads one may
  // set it while another reads it.
  for (const unsigned threads : {1u, 2u}) {
    std::atomic<bool> stop{false};
    SilentHost host(
        SearchDepth::kQuick, [&stop] { return stop.load(); }, threads,
        [&stop](int phrase, int step) {
          if (phrase == 2 && step == 1) stop = true;
        });
    const WordsFigures figures = RunWords(EnglishTables(), list, "pets", "Cat", 0, 10, 1, host,
                                          CountCodePage(), [&stop](std::size_t phrase, int step) {
                                            if (phrase == 2 && step == 1) stop = true;
                                          });
    EXPECT_TRUE(figures.stopped) << threads;
    // With two threads it is not fixed how many phrases are finished when the stop is seen, so
    // only fewer than ten can be required.
    EXPECT_LT(figures.phrases, 10) << threads;
    EXPECT_TRUE(figures.top.empty()) << threads;
  }
}

// A shipped list holds words as they are written; each counts as the alphabet counts a
// typed phrase, so accents, final forms, marks and the file's own pairs keep the word in.
TEST(WordListsTest, FoldsAShippedListsWordsAsTheAlphabetFoldsAPhrase) {
  struct Case {
    const char* label;
    std::string upper, lower, extra, list;
    std::vector<std::string> expected;  // the words of 5 letters, UTF-8, sorted as bytes
  };
  // Both Greek spellings fold to one word and must appear once. The Hebrew final mem counts as the
  // plain mem only while the alphabet lacks it; in the next case it is a letter of its own and
  // stays. In the Arabic case the vowel marks fall away, the hamza seat becomes a plain alef, and
  // the counts_as line turns the last letter of the first word into the one the alphabet has.
  const Case cases[] = {
      {"Greek accents and final sigma", "ΑΓΛΟΣ", "αγλοσ", "", "Λόγος\nλόγοσ\n", {"λογοσ"}},
      {"Hebrew final forms as their letters", "אבמ", "", "", "אבאבם\n", {"אבאבמ"}},
      {"Hebrew final forms as letters of their own", "אבמם", "", "", "אבאבם\n", {"אבאבם"}},
      {"Arabic marks, hamza seat and the file's pairs",
       "اكتبه",
       "",
       "counts_as=ة=ه\n",
       "كَاتِبَة\nأكتبه\n",
       {"اكتبه", "كاتبه"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() + kWordListFolder);
    dir.Write("1.abc", "[General]\nbig_abc=" + c.upper + "\nsmall_abc=" + c.lower + "\n" + c.extra +
                           "words=list.txt\n");
    dir.Write(std::string(kWordListFolder) + "list.txt", c.list);
    // The code page is chosen from the alphabet's own letters. Both the tables and the list must
    // use this one, or the bytes of the words would not match the alphabet's.
    const std::optional<CountCodePage> code = CountCodePage::For({c.upper, c.lower});
    ASSERT_TRUE(code.has_value());
    const LetterTables alphabet =
        testing::AlphabetTables(code->Encode(c.upper), code->Encode(c.lower));
    ProgramFolder folder(dir.path());
    // Index 0 is the file 1.abc, whose words line names the list in the word list folder.
    const WordLists::Found found = folder.Words().For(0, alphabet, *code);
    ASSERT_NE(found.list, nullptr);
    std::vector<std::string> words;
    for (const ShortString& word : found.list->OfLength(5)) words.push_back(code->Decode(word));
    // The list is sorted by code page bytes, and that order need not hold after decoding to UTF-8.
    std::sort(words.begin(), words.end());
    EXPECT_EQ(words, c.expected);
  }
}

// An example shows each word as the list writes it (accents, final forms, points, the
// file's pairs undone), each letter in the case of the phrase it stands in; a word the
// list writes in the alphabet's letters is shown as counted. Expectations typed by hand.
TEST(WordListsTest, ExamplesShowTheWordsAsTheListWritesThem) {
  struct Case {
    const char* label;
    std::string upper, lower, extra, list;
    std::string phrase;              // in the alphabet's letters
    std::vector<std::string> words;  // the list's word (as counted) put in each word's place
    std::string shown;
  };
  // Most phrases have the listed word's letters in another order, so the shown text can only come
  // from the word put in. Σαγλο with λογοσ becomes Λόγος: the accent and final sigma come from the
  // list, the capital from the phrase.
  const Case cases[] = {
      {"Greek accent and final sigma, small",
       "ΑΓΛΟΣ",
       "αγλοσ",
       "",
       "Λόγος\n",
       "σαγλο",
       {"λογοσ"},
       "λόγος"},
      {"Greek in capitals", "ΑΓΛΟΣ", "αγλοσ", "", "Λόγος\n", "ΣΑΓΛΟ", {"λογοσ"}, "ΛΌΓΟΣ"},
      {"a capital where the phrase has one",
       "ΑΓΛΟΣ",
       "αγλοσ",
       "",
       "λόγος\n",
       "Σαγλο",
       {"λογοσ"},
       "Λόγος"},
      {"Hebrew final form", "אבמ", "", "", "אבאבם\n", "מבאבא", {"אבאבמ"}, "אבאבם"},
      {"Hebrew points stay with their letters", "שלומ", "", "", "שָׁלוֹם\n", "מולש", {"שלומ"}, "שָׁלוֹם"},
      {"Arabic marks and the file's pair",
       "اكتبه",
       "",
       "counts_as=ة=ه\n",
       "كَاتِبَة\n",
       "هبتكا",
       {"كاتبه"},
       "كَاتِبَة"},
      {"a word in the letters is shown as counted, between the others",
       "ΑΓΛΟΣ",
       "αγλοσ",
       "",
       "Λόγος\nαγλοσ\n",
       "Σαγλο, αγλοσ!",
       {"λογοσ", "αγλοσ"},
       "Λόγος, αγλοσ!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    testing::TempDir dir;
    std::filesystem::create_directories(dir.path() + kWordListFolder);
    dir.Write("1.abc", "[General]\nbig_abc=" + c.upper + "\nsmall_abc=" + c.lower + "\n" + c.extra +
                           "words=list.txt\n");
    dir.Write(std::string(kWordListFolder) + "list.txt", c.list);
    const std::optional<CountCodePage> code = CountCodePage::For({c.upper, c.lower, c.phrase});
    ASSERT_TRUE(code.has_value());
    const LetterTables alphabet =
        testing::AlphabetTables(code->Encode(c.upper), code->Encode(c.lower));
    ProgramFolder folder(dir.path());
    const WordLists::Found found = folder.Words().For(0, alphabet, *code);
    ASSERT_NE(found.list, nullptr);
    const ShortString phrase = code->Encode(c.phrase);
    const WordShaper shaper(alphabet, phrase);
    ASSERT_EQ(shaper.words().size(), c.words.size());
    ShortString text = phrase;
    // Folding loses how a word was written, so Shown also needs each word's position among the
    // words of its length. The positions must follow the order of the phrase's words and come from
    // the same list.
    std::vector<std::uint32_t> chosen;
    for (std::size_t w = 0; w < c.words.size(); ++w) {
      const std::vector<ShortString>& words = found.list->OfLength(shaper.words()[w].length);
      const auto at = std::find(words.begin(), words.end(), code->Encode(c.words[w]));
      ASSERT_NE(at, words.end()) << c.words[w];
      chosen.push_back(static_cast<std::uint32_t>(at - words.begin()));
      // Put changes only the place of word w, so the loop builds up the full phrase while the text
      // between the words, such as the comma and the exclamation mark, stays.
      shaper.Put(text, w, *at);
    }
    EXPECT_EQ(shaper.Shown(text, *found.list, chosen, *code), c.shown);
  }
}

// The lists the alphabet files name, each read once for the whole run.
TEST(WordListsTest, FindsTheListEachAlphabetNames) {
  testing::TempDir dir;
  std::filesystem::create_directories(dir.path() + kWordListFolder);
  const std::string general = "[General]\nbig_abc=ABC\nsmall_abc=abc\n";
  dir.Write("1.abc", general + "words=abc.txt\n");
  dir.Write("2.abc", general);
  dir.Write("3.abc", general + "words=missing.txt\n");
  // The file secret.txt is written to the temporary folder itself, outside the word list folder. A
  // name that leads out of that folder is expected to count as unreadable, just like a missing
  // file.
  dir.Write("4.abc", general + "words=../secret.txt\n");
  dir.Write("secret.txt", "cab\n");
  dir.Write(std::string(kWordListFolder) + "abc.txt", "cab\nab\n");
  const LetterTables alphabet = testing::AlphabetTables("ABC", "abc");

  ProgramFolder folder(dir.path());
  WordLists& lists = folder.Words();
  const WordLists::Found first = lists.For(0, alphabet);
  ASSERT_NE(first.list, nullptr);
  EXPECT_EQ(first.name, "abc.txt");
  EXPECT_EQ(first.list->OfLength(3), std::vector<ShortString>{"cab"});
  // With the file gone, a second request can succeed only from memory, and the equal pointer shows
  // that it is the same list and not a copy.
  std::filesystem::remove(dir.path() + kWordListFolder + "abc.txt");
  EXPECT_EQ(lists.For(0, alphabet).list, first.list) << "read once, then shared";

  struct Case {
    int index;
    WordsLeftOut left_out;
  };
  // The second file has no words line, which gives kNoList. The third and fourth name a list that
  // cannot be had, which gives kUnreadable.
  for (const Case c : {Case{1, WordsLeftOut::kNoList}, Case{2, WordsLeftOut::kUnreadable},
                       Case{3, WordsLeftOut::kUnreadable}}) {
    const WordLists::Found found = lists.For(c.index, alphabet);
    EXPECT_EQ(found.list, nullptr) << c.index + 1 << ".abc";
    EXPECT_EQ(found.left_out, c.left_out) << c.index + 1 << ".abc";
  }

  // A WordLists built from a name and the bytes of a list does not look at alphabet files. Index 1
  // found no list above but gets this one, with its words folded to small letters as usual.
  WordLists own("my.txt", "Cab\nBa\n");
  const WordLists::Found found = own.For(1, alphabet);
  ASSERT_NE(found.list, nullptr) << "the user's list serves every alphabet";
  EXPECT_EQ(found.name, "my.txt");
  EXPECT_EQ(found.list->OfLength(2), std::vector<ShortString>{"ba"});
}

}  // namespace
}  // namespace quarvex
