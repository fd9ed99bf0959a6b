// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_checks.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "core/alphabet_files.h"
#include "core/skeptic_figures.h"
#include "engine/total_sweep.h"
#include "language/message_format.h"
#include "platform/unicode_marks.h"

namespace quarvex {
namespace {

// "a, b or c", the last two joined as the language joins them.
std::string Listed(const std::vector<std::string>& names, const MessageTable& messages) {
  // No names give an empty string and one name stands alone, so the joining text below always has
  // two sides to fill.
  if (names.size() < 2) return names.empty() ? std::string() : names.front();
  std::string head;
  // Stops before the last name: for a, b, c the head becomes "a, b", and c is left for the
  // language's own joining text.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) head += (i == 0 ? "" : ", ") + names[i];
  return FillIn(messages.mOptionListOr, {head, names.back()});
}

// Whether `text` is a decimal integer (an optional minus sign, then digits) that fits in 64
// bits; its value goes to *value.
bool ReadInteger(std::string_view text, std::int64_t* value) {
  if (text.empty()) return false;
  // from_chars stops at the first character it can't use and still reports success, so "12x" reads
  // as 12; comparing `end` with the end of the text is what refuses it. A leading plus sign or
  // space is an error.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

// Whether `text` looks like a number: digits after an optional sign, of any length.
bool LooksLikeNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  // A sign alone leaves nothing and is no number. Length is not limited, so a number too big for
  // 64 bits still counts as one and AlphabetCheck refuses it instead of taking it for a name.
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

CLI::Validator OneOfCheck(const std::vector<std::string>& names, std::string MessageTable::*refusal,
                          const MessageTable& messages) {
  // The parser takes an empty string as acceptance and other text as the refusal. `names` and
  // `refusal` are copied into the check, while `messages` is held by reference.
  return CLI::Validator(
      [names, refusal, &messages](std::string& text) -> std::string {
        const std::string wanted = UnicodeUpper(text);
        for (const std::string& name : names) {
          if (UnicodeUpper(name) == wanted) {
            // Writing through the reference changes the option's value, so code after the parser
            // meets one spelling whatever case was typed.
            text = name;
            return {};
          }
        }
        return FillIn(messages.*refusal, {text, Listed(names, messages)});
      },
      "{" + CLI::detail::join(names, ",") + "}");
}

CLI::Validator WholeNumberCheck(std::int64_t low, std::int64_t high, const MessageTable& messages) {
  return CLI::Validator(
      [low, high, &messages](const std::string& text) -> std::string {
        std::int64_t value = 0;
        // Both bounds are included. A value that overflows 64 bits fails in ReadInteger and gets
        // the same refusal as one out of range.
        if (ReadInteger(text, &value) && low <= value && value <= high) return {};
        return FillIn(messages.mOptionNotANumberOfPhrases,
                      {text, std::to_string(low), std::to_string(high)});
      },
      std::to_string(low) + ".." + std::to_string(high));
}

CLI::Validator SeedCheck(const MessageTable& messages) {
  return CLI::Validator(
      [&messages](const std::string& text) -> std::string {
        std::uint64_t value = 0;
        // Reading into an unsigned type is what refuses "-1", since from_chars knows a minus sign
        // for signed types only. 18446744073709551615 still fits; one more is an out-of-range
        // error.
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return {};
        return FillIn(messages.mOptionNotASeed,
                      {text, std::to_string(std::numeric_limits<std::uint64_t>::max())});
      },
      "");
}

CLI::Validator AlphabetCheck(const MessageTable& messages) {
  return CLI::Validator(
      [&messages](std::string& text) -> std::string {
        if (UnicodeUpper(text) == "AUTO") {
          text = "auto";
          return {};
        }
        // A name is looked up once the folder is known; a number must be a file's.
        if (!LooksLikeNumber(text)) return {};
        std::int64_t value = 0;
        // "0", "-3" and "+5" all end in the refusal below: the first two are out of range, and
        // ReadInteger takes no plus sign.
        if (ReadInteger(text, &value) && 1 <= value && value <= kMaxAlphabetFiles) return {};
        return FillIn(messages.mOptionNoAlphabetNumber, {text, std::to_string(kMaxAlphabetFiles)});
      },
      "N, auto or NAME");
}

CLI::Validator SweepCheck(const MessageTable& messages) {
  return CLI::Validator(
      [&messages](const std::string& text) -> std::string {
        TotalRange range;
        // ParseSweepRange alone decides what is accepted. The steps after it look for the rule
        // that was broken, and read both ends again for that.
        if (ParseSweepRange(text, &range)) return {};
        const std::size_t dots = text.find("..");
        // The order matters: the ends are cut out around `dots`, which is a position in the text
        // only once npos is ruled out.
        if (dots == std::string::npos ||
            !ReadInteger(std::string_view(text).substr(0, dots), &range.from) ||
            !ReadInteger(std::string_view(text).substr(dots + 2), &range.to)) {
          return FillIn(messages.mOptionNotARange, {text});
        }
        if (range.from > range.to) {
          // The ends are offered back the right way round, as typed: "9..3" is answered with
          // "3..9".
          return FillIn(messages.mOptionRangeBackwards,
                        {text, text.substr(dots + 2) + ".." + text.substr(0, dots)});
        }
        // Past this test and the one above, both ends lie within kMaxSweepTotal of zero and in
        // order, which bounds the width worked out below.
        if (range.from < -kMaxSweepTotal || range.to > kMaxSweepTotal) {
          return FillIn(messages.mOptionRangeTooFar, {text, "-" + std::to_string(kMaxSweepTotal),
                                                      std::to_string(kMaxSweepTotal)});
        }
        // What remains is reported as too wide. Both ends count, hence the + 1: 10..20 is 11
        // totals.
        return FillIn(
            messages.mOptionRangeTooWide,
            {text, std::to_string(range.to - range.from + 1), std::to_string(kMaxSweepWidth)});
      },
      "FROM..TO");
}

std::string PlainParseError(const CLI::ParseError& error, const std::vector<std::string>& remaining,
                            const MessageTable& messages) {
  const std::string what = error.what();
  // The checks above wrote it, after the option's name.
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) return "quarvex-cli: " + what;
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    // The parser's text up to its first colon is taken as the option's name; without a colon the
    // whole text is used.
    return "quarvex-cli: " + FillIn(messages.mOptionNeedsValue, {what.substr(0, what.find(':'))});
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !remaining.empty()) {
    // Names just the first word left over, even when there are more. A leading dash decides
    // whether it is called an unknown option or a word too many.
    const std::string& extra = remaining.front();
    if (extra.starts_with("-")) return "quarvex-cli: " + FillIn(messages.mOptionUnknown, {extra});
    return "quarvex-cli: " + FillIn(messages.mOptionWordTooMany, {extra});
  }
  // Other errors keep the parser's text, as does an ExtrasError when `remaining` is empty.
  return "quarvex-cli: " + what;
}

}  // namespace quarvex
