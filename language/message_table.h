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
  std::string mVerdictCount = "666 comes out in %1 of %2 numberings";
  // %1 the percentile, %2 and %3 the sweep's first and last total.
  std::string mVerdictPercentile = "more often than %1% of the totals from %2 to %3";
  // %1 how many reached 666 at least as often, %2 how many were counted.
  std::string mVerdictRandom = "%1 of %2 random phrases";
  std::string mVerdictWords = "%1 of %2 phrases of real words";
  // Joins the two comparisons.
  std::string mVerdictAnd = "and";
  // The mark between the count and the comparisons; a space follows it. Greek writes its
  // own (the ano teleia), as its ";" is a question mark.
  std::string mVerdictClauseMark = ";";
  // %1 the comparisons.
  std::string mVerdictAsOften = "%1 of the same shape reach 666 as often";
  // The whole verdict on a phrase without a letter of its alphabet.
  std::string mVerdictNoLetters =
      "The phrase has no letter of its alphabet, so every numbering gives it 0: there is "
      "nothing to judge.";
  // Between groups of three digits in the verdict's numbers.
  std::string mDigitGroupSeparator = ",";
  // The phrases of real words: %1 how many reached 666 at least as often, %2 how many
  // were counted, %3 the list, %4 the drawn phrase with the most numberings, %5 those.
  std::string mWordsSentence =
      "%1 of %2 phrases of real words of the same shape (%3) reach 666 at least as often; for "
      "instance \"%4\" reaches it in %5 numberings.";
  // Why the phrases of real words are left out; %1 the list, %2 a number of letters.
  std::string mWordsNoList = "This alphabet names no word list, so real words are left out.";
  std::string mWordsUnreadable = "The word list %1 cannot be read, so real words are left out.";
  std::string mWordsNoLength =
      "The word list %1 has no word of %2 letters, so real words are left out.";

  // Box of a count whose alphabet and phrase need more characters beyond ASCII than one
  // count's table holds; %1 is how many they need.
  std::string mTooManyCharacters =
      "The alphabet and the phrase hold %1 different characters beyond ASCII, but one count "
      "can hold at most 128.";
  std::string mTooManyCharactersTitle = "Too many characters";
  // Box of a phrase with no letter of any alphabet file, or of the alphabet chosen.
  std::string mNoLetter =
      "The phrase has no letter of any alphabet file, so no numbering can count it.";
  std::string mNoLetterOfAlphabet =
      "The phrase has no letter of this alphabet, so no numbering can count it.";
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

}  // namespace quarvex
