// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/count_texts.h"

#include "platform/utf8.h"

namespace quarvex {

// Leaves *phrase as it was for text that is invalid or too long; after kEmpty and kTooShort it
// already holds the converted text.
PhraseCheck CheckPhrase(std::string_view text, ShortString* phrase) {
  if (!IsValidUtf8(text)) return PhraseCheck::kInvalidText;
  // Counts UTF-16 units, not bytes: 255 Cyrillic letters pass although they take 510 bytes, while
  // a character beyond U+FFFF counts as two.
  if (Utf16Length(text) >= 256) return PhraseCheck::kTooLong;
  *phrase = ToShortString(text);
  // The length is judged on the converted 8-bit phrase, so `phrase` must point to a string even if
  // the caller wants only the verdict.
  if (phrase->empty()) return PhraseCheck::kEmpty;
  if (phrase->size() == 1) return PhraseCheck::kTooShort;
  return PhraseCheck::kOk;
}

MessageBoxText PhraseCheckBox(const MessageTable& messages, PhraseCheck check, std::size_t needed) {
  switch (check) {
    case PhraseCheck::kInvalidText:
      return {messages.mInvalidText, messages.mInvalidTextTitle, MessageIcon::kWarning};
    case PhraseCheck::kTooManyCharacters: {
      std::string text = messages.mTooManyCharacters;
      // Puts the number in place of the first "%1". A text without the placeholder is shown
      // unchanged; the test is needed because replace() throws when given npos.
      if (const std::size_t at = text.find("%1"); at != std::string::npos) {
        text.replace(at, 2, std::to_string(needed));
      }
      return {text, messages.mTooManyCharactersTitle, MessageIcon::kWarning};
    }
    case PhraseCheck::kNoLetter:
      return {messages.mNoLetter, messages.mNoLetterTitle, MessageIcon::kWarning};
    case PhraseCheck::kNoLetterOfAlphabet:
      return {messages.mNoLetterOfAlphabet, messages.mNoLetterTitle, MessageIcon::kWarning};
    case PhraseCheck::kTooLong:
      return {messages.mTooLong, messages.mTooLongTitle, MessageIcon::kNone};
    case PhraseCheck::kEmpty:
      return {messages.mNoWork, messages.mNoWorkTitle, MessageIcon::kNone};
    case PhraseCheck::kTooShort:
      return {messages.mTooShort, messages.mTooShortTitle, MessageIcon::kNone};
    // An accepted phrase has no box: the caller gets empty texts and no icon.
    case PhraseCheck::kOk:
      break;
  }
  return {};
}

MessageBoxText AlphabetErrorBox(const MessageTable& messages) {
  return {messages.mUnableToGetAlphabeticalInformation, kAlphabetErrorCaption,
          MessageIcon::kWarning};
}

MessageBoxText OutcomeBox(const MessageTable& messages, CountOutcome outcome,
                          std::int64_t match_count, std::int64_t milliseconds,
                          const std::string& page_path, bool page_written, bool downloaded) {
  switch (outcome) {
    case CountOutcome::kFound:
      // A page that was not written takes precedence over `downloaded`. The path follows in quotes
      // in all three cases, so each message must read well with a file name at its end.
      return {(!page_written ? messages.mFoundVariantsWereNotWritten
               : downloaded  ? messages.mFoundVariantsWereDownloaded
                             : messages.mFoundVariantsWerePlacedIntoFile) +
                  " \"" + page_path + "\"",
              messages.mFound + " " + std::to_string(match_count) + " " +
                  messages.mcorrespondences + messages.mVerdictClauseMark + "  " +
                  messages.mTimeSpent + ": " + std::to_string(milliseconds) + " ms",
              MessageIcon::kInformation};
    case CountOutcome::kStopped:
      return {messages.mExecutionTerminatedByUser, messages.mSearchNotComplete,
              MessageIcon::kWarning};
    // Shares the return after the switch, so nothing but a find or a stop gives another box.
    case CountOutcome::kNotFound:
      break;
  }
  return {messages.mAreYouSure, messages.mCorrespondenceNotFound, MessageIcon::kWarning};
}

MessageBoxText BigPageQuestion(const MessageTable& messages, std::int64_t bytes) {
  // Tenths of a MB, rounded half up, written without the locale's separator.
  const std::int64_t tenths = (bytes * 10 + 1024 * 1024 / 2) / (1024 * 1024);
  // For example, 12345678 bytes give 118 tenths and so "11.8"; one byte over kBigPageBytes gives
  // 100 tenths and "10.0".
  const std::string size = std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
  std::string text = messages.mBigPage;
  if (const std::size_t at = text.find("%1"); at != std::string::npos) text.replace(at, 2, size);
  return {text, kProgramTitle, MessageIcon::kWarning};
}

MessageBoxText PageNotOpenedBox(const MessageTable& messages, const std::string& page_path) {
  std::string text = messages.mPageNotOpened;
  // The path goes in once, as it stands: a "%1" inside it is not a placeholder.
  if (const std::size_t at = text.find("%1"); at != std::string::npos) {
    text.replace(at, 2, page_path);
  }
  return {text, kProgramTitle, MessageIcon::kWarning};
}

}  // namespace quarvex
