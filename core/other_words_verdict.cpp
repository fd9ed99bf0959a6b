// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/other_words_verdict.h"

#include "language/message_format.h"

namespace quarvex {

// Builds its sentence from the inside out: the digits are grouped first, then the wording for an
// estimate goes around them, then the verdict's sentence around both.
std::string VerdictWithOtherWords(const MessageTable& messages, const std::string& verdict,
                                  const OtherWords& other) {
  if (other.left_out != WordsLeftOut::kNone || other.variants.empty()) return verdict;
  // A negative `best` must not reach the subscript; the sentence then gives 0.
  const std::int64_t best =
      other.best < 0 ? 0 : other.variants[static_cast<std::size_t>(other.best)].count;
  std::string count = GroupDigits(best, messages.mDigitGroupSeparator);
  if (!other.exact) count = FillIn(messages.mOtherWordsAbout, {count});
  return verdict + " " + FillIn(messages.mVerdictOtherWords, {count});
}

}  // namespace quarvex
