// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/other_words_texts.h"

#include <algorithm>
#include <cstdint>

#include "language/message_format.h"

namespace quarvex {
namespace {

// Text that stands in the page's markup as it reads.
std::string Escaped(std::string_view text) {
  std::string escaped;
  // One pass over the input, so the ampersand that starts each entity is never escaped a second
  // time. Bytes of multi-byte UTF-8 characters match none of the cases and are copied unchanged.
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// `count` grouped as the language groups digits, with "about" before an estimate.
std::string CountText(const MessageTable& messages, const OtherWords& other, std::int64_t count) {
  const std::string number = GroupDigits(count, messages.mDigitGroupSeparator);
  return other.exact ? number : FillIn(messages.mOtherWordsAbout, {number});
}

// Clamping comes before the cast because a larger value would turn negative as a signed number:
// UINT64_MAX is shown as 9223372036854775807.
std::string CandidatesText(const MessageTable& messages, std::uint64_t candidates) {
  // Beyond what a signed count holds the number is only "more than" it.
  const auto shown = static_cast<std::int64_t>(std::min<std::uint64_t>(candidates, INT64_MAX));
  return GroupDigits(shown, messages.mDigitGroupSeparator);
}

}  // namespace

// Builds the summary as plain text: unlike in OtherWordsPageLine, the list name, phrase and
// examples go in unescaped. A reason for not counting, or the lack of a best variant, gives a
// single line; otherwise there are two, plus a third for an estimate.
std::vector<std::string> OtherWordsLines(const MessageTable& messages, const OtherWords& other,
                                         std::string_view phrase) {
  const auto number = [&](std::int64_t n) { return GroupDigits(n, messages.mDigitGroupSeparator); };
  // Checked before any figure is read, since the counts mean nothing when the words were left out.
  // Only kNone goes on past the switch.
  switch (other.left_out) {
    case WordsLeftOut::kNoList:
      return {messages.mWordsNoList};
    case WordsLeftOut::kUnreadable:
      return {FillIn(messages.mWordsUnreadable, {other.list})};
    case WordsLeftOut::kNoWordLength:
      return {FillIn(messages.mWordsNoLength,
                     {other.list, number(static_cast<std::int64_t>(other.missing_length))})};
    case WordsLeftOut::kNone:
      break;
  }
  if (other.variants.empty() || other.best < 0) {
    return {FillIn(messages.mOtherWordsNoVariant, {std::string(phrase)})};
  }
  // The test above must come first: a `best` of -1 cast to size_t would become a huge index.
  const OtherWordsOfVariant& best = other.variants[static_cast<std::size_t>(other.best)];
  const std::string variants = number(static_cast<std::int64_t>(other.variants.size()));
  std::vector<std::string> lines;
  // `reaching` holds a count only for a one-word phrase and is -1 otherwise, so it is read in this
  // branch alone.
  if (other.shape.size() == 1) {
    lines.push_back(FillIn(messages.mOtherWordsSentence,
                           {variants, std::string(phrase), number(other.reaching),
                            CandidatesText(messages, other.candidates), other.list}));
  } else {
    lines.push_back(FillIn(messages.mOtherWordsPhrases, {variants, std::string(phrase), other.list,
                                                         CandidatesText(messages, other.candidates),
                                                         CountText(messages, other, best.count)}));
  }
  if (best.count == 0) {
    lines.push_back(messages.mOtherWordsBestNone);
  } else {
    // `best` counts from 0 and the page from 1, so entry 0 is shown as match 1. An estimated count
    // can be above zero with no example kept; an ellipsis then fills the place.
    lines.push_back(FillIn(messages.mOtherWordsBest,
                           {number(other.best + 1), CountText(messages, other, best.count),
                            best.examples.empty() ? "\u2026" : JoinedList(best.examples)}));
  }
  if (!other.exact) lines.push_back(FillIn(messages.mOtherWordsEstimate, {number(other.sample)}));
  return lines;
}

std::string OtherWordsPageLine(const MessageTable& messages, const OtherWords& other,
                               std::size_t index) {
  // An index past the end gives an empty string, which also covers a result with no variants.
  if (index >= other.variants.size()) return {};
  const OtherWordsOfVariant& variant = other.variants[index];
  const std::string list = Escaped(other.list);
  if (variant.count == 0) return FillIn(messages.mOtherWordsLineNone, {list});
  const std::string examples = Escaped(JoinedList(variant.examples));
  // The examples are part of the count, so only the rest is announced: a count of 12 with 5
  // examples leaves 7, and 5 with 5 leaves 0, which takes the wording without a remainder.
  const std::int64_t more = variant.count - static_cast<std::int64_t>(variant.examples.size());
  if (more <= 0) return FillIn(messages.mOtherWordsLineAll, {examples, list});
  return FillIn(messages.mOtherWordsLine, {examples, CountText(messages, other, more), list});
}

std::vector<std::string> OtherWordsPageLines(const MessageTable& messages,
                                             const OtherWords& other) {
  std::vector<std::string> lines;
  lines.reserve(other.variants.size());
  // Keeps one line per variant, even for a count of zero, so line i stays matched to variant i.
  for (std::size_t i = 0; i < other.variants.size(); ++i) {
    lines.push_back(OtherWordsPageLine(messages, other, i));
  }
  return lines;
}

}  // namespace quarvex
