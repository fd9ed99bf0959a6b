// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <span>
#include <string>

namespace quarvex {

// Every user-visible message and result-page text, as UTF-8. Each entry starts with its
// built-in default and is overwritten by LoadMessages; readers take an entry at the
// moment they show it and never cache it.
struct MessageTable {
  std::string mTooLong = "Укажите слово или словосочетание длиной менее 256 символов";
  std::string mTooLongTitle = "Слишком длинная фраза";
  std::string mNoWork = "Укажите слово или словосочетание которое вы хотите проверить";
  std::string mNoWorkTitle = "Нечего проверять";
  std::string mTooShort = "Укажите слово или словосочетание длиной более 1-го символа";
  std::string mTooShortTitle = "Слишком короткая фраза";
  std::string mUnableToCreateFile = "Unable to create file";
  std::string mNumber666 = "Number 666";
  std::string mCorrespondence = "Correspondence";
  std::string mForString = "for string";
  std::string mFound = "Found";
  std::string mSearched = "Searched";
  std::string mcorrespondences = "correspondence(-s):";
  std::string mWarning =
      "<b>Warning:</b> Counting was pefrormend to show how easy to do this for any word or "
      "phrace. Do not be serious about this.";
  std::string mRestOfCorespondences = "Rest of corespondences";
  std::string mOtherCorespondences = "Other corespondences";
  std::string mFunnyCorespondences = "Funny corespondences";
  std::string mCountingVariant = "Counting variant #";
  std::string mNumericalCorrespondence = "Numerical correspondence";
  std::string mUnableToGetAlphabeticalInformation =
      "Unable to get alphabetical information from file";
  std::string mFoundVariantsWerePlacedIntoFile = "Found coding variants were placed into file";
  // Text of the result box when the page could not be written; the page's path follows.
  std::string mFoundVariantsWereNotWritten = "Found coding variants could NOT be placed into file";
  // Text of the result box when the page went to the browser as a download (the web
  // page); the page's name follows.
  std::string mFoundVariantsWereDownloaded =
      "Found coding variants were placed into the downloaded page";
  std::string mExecutionTerminatedByUser = "Execution was terminated by user";
  std::string mSearchNotComplete = "Search was not complete";
  std::string mAreYouSure = "Are you sure you use correct character encoding in the string?";
  std::string mCorrespondenceNotFound = "Correspondence was NOT found";
  std::string mTimeSpent = "Time spent";
  // Text of the box when the written page could not be opened; %1 is the page's path.
  std::string mPageNotOpened = "The result page is at %1, but it could not be opened.";
  // %1 is how many random phrases reached 666 at least as often as the phrase, %2 how
  // many were drawn.
  std::string mBaselineSentence =
      "%1 of %2 random phrases of the same shape and the same repeated letters reach 666 at "
      "least as often.";
  // The verdict after a count's figures: the judgement, a colon, then the parts below.
  std::string mVerdictOrdinary = "Nothing special";
  std::string mVerdictUnusual = "Unusual";
  // %1 the matches, %2 the variants.
  std::string mVerdictCount = "666 comes out in %1 of %2 counting variants";
  // %1 the percentile, %2 and %3 the sweep's first and last total.
  std::string mVerdictPercentile = "more often than %1% of the totals from %2 to %3";
  // %1 how many reached 666 at least as often, %2 how many were counted.
  std::string mVerdictRandom = "%1 of %2 random phrases";
  std::string mVerdictWords = "%1 of %2 phrases of real words";
  // Joins the two comparisons.
  std::string mVerdictAnd = "and";
  // The mark between two clauses of one line: the verdict's count and comparisons, and
  // the found box's count and time. Greek writes its own (the ano teleia), as its ";" is
  // a question mark.
  std::string mVerdictClauseMark = ";";
  // %1 the comparisons.
  std::string mVerdictAsOften = "%1 of the same shape reach 666 at least as often";
  // After the verdict, when the other words were worked out: %1 how many other words or
  // phrases of the shape the best counting variant gives 666 too.
  std::string mVerdictOtherWords =
      "Under its best counting variant, %1 other words or phrases of its shape reach 666 too.";
  // The whole verdict on a phrase without a letter of its alphabet.
  std::string mVerdictNoLetters =
      "The phrase has no letter of its alphabet, so every counting variant gives it 0: there is "
      "nothing to judge.";
  // Between groups of three digits in the verdict's numbers.
  std::string mDigitGroupSeparator = ",";
  // The classic ciphers, outside the family of counting variants: the heading, the mark of
  // a cipher that gives 666, the words with the same value (%1 how many, %2 the list, %3
  // the value, %4 examples), why they are left out (%1 the list), and the note on letters
  // that a cipher gives no value.
  std::string mClassicHeading = "Classic ciphers (outside the family of counting variants):";
  std::string mClassicIs666 = "\u2713 666";
  std::string mClassicWords = "%1 words of %2 give %3 under this cipher, for instance: %4.";
  std::string mClassicNoWord = "No word of %1 gives %2 under this cipher.";
  std::string mClassicNoList =
      "This alphabet names no word list, so the words with the same value are left out.";
  std::string mClassicUnreadable =
      "The word list %1 cannot be read, so the words with the same value are left out.";
  std::string mClassicZeroLetters = "Letters without a value in this cipher count 0.";
  // The ciphers' names, keyed by the table files under ciphers/.
  std::string mCipherEnglishOrdinal = "English ordinal";
  std::string mCipherReverseOrdinal = "Reverse ordinal";
  std::string mCipherReduction = "Reduction (1\u20139)";
  std::string mCipherSixfold = "English ordinal \u00d76";
  std::string mCipherRoman = "Roman numerals";
  std::string mCipherIsopsephy = "Isopsephy";
  std::string mCipherHebrewStandard = "Gematria (standard)";
  std::string mCipherHebrewFinals = "Gematria with final values 500\u2013900";
  std::string mCipherAbjad = "Abjad (eastern order)";
  std::string mCipherChurchSlavonic = "Church Slavonic numerals";
  std::string mCipherAlphabetOrdinal = "Ordinal in this alphabet";
  // The phrases of real words: %1 how many reached 666 at least as often, %2 how many
  // were counted, %3 the list, %4 the drawn phrase with the most numberings, %5 those.
  std::string mWordsSentence =
      "%1 of %2 phrases of real words of the same shape (%3) reach 666 at least as often; for "
      "instance \"%4\" reaches it in %5 counting variants.";
  // Why the phrases of real words are left out; %1 the list, %2 a number of letters.
  std::string mWordsNoList = "This alphabet names no word list, so real words are left out.";
  std::string mWordsUnreadable = "The word list %1 cannot be read, so real words are left out.";
  std::string mWordsNoLength =
      "The word list %1 has no word of %2 letters, so real words are left out.";
  // The other words under the phrase's own counting variants: %1 how many variants, %2 the
  // phrase; for one word %3 how many words reach 666 too, %4 how many there are, %5 the list; for
  // longer phrases %3 the list, %4 how many phrases, %5 the most under one variant. The best
  // variant (%1 its number on the page, %2 its count, %3 examples); "about" before an estimate and
  // the size of its sample; no variant (%1 the phrase).
  std::string mOtherWordsSentence =
      "The %1 counting variants that give %2 666 give it to %3 of the %4 words of its length in %5 "
      "as well.";
  std::string mOtherWordsPhrases =
      "The %1 counting variants that give %2 666 give it to phrases of its shape in %3 as well: of "
      "the %4 such phrases, up to %5 under one of them.";
  std::string mOtherWordsBest = "Counting variant #%1 gives it to the most: %2, for instance %3.";
  std::string mOtherWordsBestNone = "None of them gives it to another word or phrase of its shape.";
  std::string mOtherWordsAbout = "about %1";
  std::string mOtherWordsEstimate = "(estimated from %1 drawn phrases)";
  std::string mOtherWordsNoVariant =
      "No counting variant gives %1 666, so no other words are counted.";
  // The page's line after each section's letter table: %1 examples, %2 how many more, %3 the
  // list; with no more, %2 the list; with none, %1 the list.
  std::string mOtherWordsLine = "Also 666 under this counting variant: %1 and %2 more of %3";
  std::string mOtherWordsLineAll = "Also 666 under this counting variant: %1 (%2)";
  std::string mOtherWordsLineNone = "No other word of %1 gives 666 under this counting variant";

  // The command line's lines around the outcome box. %1 the alphabet's display name.
  std::string mAlphabetChosen = "Alphabet: %1, chosen for the phrase's letters";
  // %1 the phrase as counted, where folding changed it; also under the page's heading.
  std::string mCountedAs = "Counted as: %1";
  // %1 the page's path.
  std::string mResultPage = "Result page: %1";
  // Box of a page that broke while being written: %1 its path, %2 the system's reason.
  std::string mPageWriteFailed = "Unable to write the result page \"%1\": %2";
  // %1 how far the count has got, in percent.
  std::string mCountingProgress = "Counting... %1%";
  // The command line's sweep table: its title (%1 and %2 the first and last total), the
  // row labels, and the rows' values (%1 a count; %1 a rank, %2 the number of totals).
  std::string mSweepTotals = "Totals %1..%2";
  std::string mSweep666Count = "%1 counting variants";
  std::string mSweep666Outside = "not in the range";
  std::string mSweepMedian = "median count";
  std::string mSweepMostReached = "most reached";
  std::string mSweepRank = "rank of 666";
  std::string mSweepRankOf = "%1 of %2";

  // Box of a count whose alphabet and phrase need more characters beyond ASCII than one
  // count's table holds; %1 is how many they need.
  std::string mTooManyCharacters =
      "The alphabet and the phrase hold %1 different characters beyond ASCII, but one count "
      "can hold at most 128.";
  std::string mTooManyCharactersTitle = "Too many characters";
  // Box of a phrase with no letter of any alphabet file, or of the alphabet chosen.
  std::string mNoLetter =
      "The phrase has no letter of any alphabet file, so no counting variant can count it.";
  std::string mNoLetterOfAlphabet =
      "The phrase has no letter of this alphabet, so no counting variant can count it.";
  std::string mNoLetterTitle = "No letters";
  // Box of a phrase whose bytes are not UTF-8 text.
  std::string mInvalidText = "The phrase is not valid UTF-8 text.";
  std::string mInvalidTextTitle = "Unreadable phrase";

  bool operator==(const MessageTable&) const = default;
};

// One loadable text: its key in a language file and its entry in the table.
struct MessageEntry {
  const char* key;
  std::string MessageTable::*text;
};

// Every loadable text, in table order: the one list of the keys, for loading, for the
// shipped files' checks and for the fuzzers.
std::span<const MessageEntry> MessageEntries();

// Section of a language file that holds the message texts.
inline constexpr const char* kMessagesSection = "Messages";

// The path of the language file of `language` in `directory`, its name matched without
// regard to letter case (ENGLISH finds English.lng); the empty text when
// the name cannot name a file there (empty, ".", "..", or holding a path separator).
std::string LanguageFilePath(const std::string& directory, const std::string& language);

// Overwrites every entry of `table` whose key the [Messages] section of the language
// file of `language` (in `directory`) holds; keys match without regard to case.
// Entries without a key keep their current text, so loading is cumulative. Does nothing
// when `language` is empty or names no file.
void LoadMessages(MessageTable& table, const std::string& directory, const std::string& language);

// The name the language file of `language` (in `directory`) gives its language in that
// language, such as "Ελληνικά" for GREEK: key "name" of its section "Language". `language`
// itself when the file gives none or does not exist.
std::string LanguageOwnName(const std::string& directory, const std::string& language);

}  // namespace quarvex
