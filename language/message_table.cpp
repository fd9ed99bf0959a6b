// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/message_table.h"

#include <filesystem>
#include <system_error>

#include "platform/code_page.h"
#include "platform/ini_file.h"

namespace quarvex {
namespace {

constexpr MessageEntry kEntries[] = {
    {"mTooLong", &MessageTable::mTooLong},
    {"mTooLongTitle", &MessageTable::mTooLongTitle},
    {"mNoWork", &MessageTable::mNoWork},
    {"mNoWorkTitle", &MessageTable::mNoWorkTitle},
    {"mTooShort", &MessageTable::mTooShort},
    {"mTooShortTitle", &MessageTable::mTooShortTitle},
    {"mUnableToCreateFile", &MessageTable::mUnableToCreateFile},
    {"mNumber666", &MessageTable::mNumber666},
    {"mCorrespondence", &MessageTable::mCorrespondence},
    {"mForString", &MessageTable::mForString},
    {"mFound", &MessageTable::mFound},
    {"mSearched", &MessageTable::mSearched},
    {"mcorrespondences", &MessageTable::mcorrespondences},
    {"mWarning", &MessageTable::mWarning},
    {"mRestOfCorespondences", &MessageTable::mRestOfCorespondences},
    {"mOtherCorespondences", &MessageTable::mOtherCorespondences},
    {"mFunnyCorespondences", &MessageTable::mFunnyCorespondences},
    {"mCountingVariant", &MessageTable::mCountingVariant},
    {"mNumericalCorrespondence", &MessageTable::mNumericalCorrespondence},
    {"mUnableToGetAlphabeticalInformation", &MessageTable::mUnableToGetAlphabeticalInformation},
    {"mFoundVariantsWerePlacedIntoFile", &MessageTable::mFoundVariantsWerePlacedIntoFile},
    {"mFoundVariantsWereNotWritten", &MessageTable::mFoundVariantsWereNotWritten},
    {"mFoundVariantsWereDownloaded", &MessageTable::mFoundVariantsWereDownloaded},
    {"mExecutionTerminatedByUser", &MessageTable::mExecutionTerminatedByUser},
    {"mSearchNotComplete", &MessageTable::mSearchNotComplete},
    {"mAreYouSure", &MessageTable::mAreYouSure},
    {"mCorrespondenceNotFound", &MessageTable::mCorrespondenceNotFound},
    {"mTimeSpent", &MessageTable::mTimeSpent},
    {"mBaselineSentence", &MessageTable::mBaselineSentence},
    {"mPageNotOpened", &MessageTable::mPageNotOpened},
    {"mTooManyCharacters", &MessageTable::mTooManyCharacters},
    {"mTooManyCharactersTitle", &MessageTable::mTooManyCharactersTitle},
    {"mNoLetter", &MessageTable::mNoLetter},
    {"mNoLetterOfAlphabet", &MessageTable::mNoLetterOfAlphabet},
    {"mNoLetterTitle", &MessageTable::mNoLetterTitle},
    {"mInvalidText", &MessageTable::mInvalidText},
    {"mInvalidTextTitle", &MessageTable::mInvalidTextTitle},
    {"mVerdictOrdinary", &MessageTable::mVerdictOrdinary},
    {"mVerdictUnusual", &MessageTable::mVerdictUnusual},
    {"mVerdictCount", &MessageTable::mVerdictCount},
    {"mVerdictPercentile", &MessageTable::mVerdictPercentile},
    {"mVerdictRandom", &MessageTable::mVerdictRandom},
    {"mVerdictWords", &MessageTable::mVerdictWords},
    {"mVerdictAnd", &MessageTable::mVerdictAnd},
    {"mVerdictClauseMark", &MessageTable::mVerdictClauseMark},
    {"mVerdictAsOften", &MessageTable::mVerdictAsOften},
    {"mVerdictOtherWords", &MessageTable::mVerdictOtherWords},
    {"mVerdictNoLetters", &MessageTable::mVerdictNoLetters},
    {"mDigitGroupSeparator", &MessageTable::mDigitGroupSeparator},
    {"mClassicHeading", &MessageTable::mClassicHeading},
    {"mClassicIs666", &MessageTable::mClassicIs666},
    {"mClassicWords", &MessageTable::mClassicWords},
    {"mClassicNoWord", &MessageTable::mClassicNoWord},
    {"mClassicNoList", &MessageTable::mClassicNoList},
    {"mClassicUnreadable", &MessageTable::mClassicUnreadable},
    {"mClassicZeroLetters", &MessageTable::mClassicZeroLetters},
    {"mCipherEnglishOrdinal", &MessageTable::mCipherEnglishOrdinal},
    {"mCipherReverseOrdinal", &MessageTable::mCipherReverseOrdinal},
    {"mCipherReduction", &MessageTable::mCipherReduction},
    {"mCipherSixfold", &MessageTable::mCipherSixfold},
    {"mCipherRoman", &MessageTable::mCipherRoman},
    {"mCipherIsopsephy", &MessageTable::mCipherIsopsephy},
    {"mCipherHebrewStandard", &MessageTable::mCipherHebrewStandard},
    {"mCipherHebrewFinals", &MessageTable::mCipherHebrewFinals},
    {"mCipherAbjad", &MessageTable::mCipherAbjad},
    {"mCipherChurchSlavonic", &MessageTable::mCipherChurchSlavonic},
    {"mCipherAlphabetOrdinal", &MessageTable::mCipherAlphabetOrdinal},
    {"mWordsSentence", &MessageTable::mWordsSentence},
    {"mWordsNoList", &MessageTable::mWordsNoList},
    {"mWordsUnreadable", &MessageTable::mWordsUnreadable},
    {"mWordsNoLength", &MessageTable::mWordsNoLength},
    {"mOtherWordsSentence", &MessageTable::mOtherWordsSentence},
    {"mOtherWordsPhrases", &MessageTable::mOtherWordsPhrases},
    {"mOtherWordsBest", &MessageTable::mOtherWordsBest},
    {"mOtherWordsBestNone", &MessageTable::mOtherWordsBestNone},
    {"mOtherWordsAbout", &MessageTable::mOtherWordsAbout},
    {"mOtherWordsEstimate", &MessageTable::mOtherWordsEstimate},
    {"mOtherWordsNoVariant", &MessageTable::mOtherWordsNoVariant},
    {"mOtherWordsLine", &MessageTable::mOtherWordsLine},
    {"mOtherWordsLineAll", &MessageTable::mOtherWordsLineAll},
    {"mOtherWordsLineNone", &MessageTable::mOtherWordsLineNone},
    {"mAlphabetChosen", &MessageTable::mAlphabetChosen},
    {"mCountedAs", &MessageTable::mCountedAs},
    {"mResultPage", &MessageTable::mResultPage},
    {"mPageWriteFailed", &MessageTable::mPageWriteFailed},
    {"mCountingProgress", &MessageTable::mCountingProgress},
    {"mSweepTotals", &MessageTable::mSweepTotals},
    {"mSweep666Count", &MessageTable::mSweep666Count},
    {"mSweep666Outside", &MessageTable::mSweep666Outside},
    {"mSweepMedian", &MessageTable::mSweepMedian},
    {"mSweepMostReached", &MessageTable::mSweepMostReached},
    {"mSweepRank", &MessageTable::mSweepRank},
    {"mSweepRankOf", &MessageTable::mSweepRankOf},
};

}  // namespace

std::span<const MessageEntry> MessageEntries() { return kEntries; }

std::string LanguageFilePath(const std::string& directory, const std::string& language) {
  // A language name must never lead the program outside its own directory.
  if (language.empty() || language == "." || language == ".." ||
      language.find_first_of("/\\") != std::string::npos) {
    return {};
  }
  const std::string wanted = language + ".lng";
  std::error_code error;
  if (std::filesystem::exists(directory + wanted, error)) return directory + wanted;
  // Language names match file names without regard to letter case: ENGLISH reads English.lng.
  const std::string folded = ToUpperText(wanted);
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (ToUpperText(name) == folded) return directory + name;
  }
  return directory + wanted;
}

void LoadMessages(MessageTable& table, const std::string& directory, const std::string& language) {
  const std::string path = LanguageFilePath(directory, language);
  if (path.empty()) return;
  const IniReader reader(path);
  for (const auto& [key, entry] : kEntries) {
    table.*entry = reader.Read(kMessagesSection, key, table.*entry);
  }
}

std::string LanguageOwnName(const std::string& directory, const std::string& language) {
  const std::string path = LanguageFilePath(directory, language);
  if (path.empty()) return language;
  const std::string name = IniReader(path).Read("Language", "name", "");
  return name.empty() ? language : name;
}

}  // namespace quarvex
