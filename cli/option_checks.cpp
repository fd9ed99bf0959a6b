// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/option_checks.h"

#include <charconv>
#include <limits>
#include <string_view>

#include "core/alphabet_files.h"
#include "core/skeptic_figures.h"
#include "engine/total_sweep.h"
#include "platform/unicode_marks.h"

namespace quarvex {
namespace {

// "a, b or c".
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += names[i];
  }
  return text;
}

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Whether `text` is a decimal integer (an optional minus sign, then digits) that fits in 64
// bits; its value goes to *value.
bool ReadInteger(std::string_view text, std::int64_t* value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

// Whether `text` looks like a number: digits after an optional sign, of any length.
bool LooksLikeNumber(std::string_view text) {
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

}  // namespace

CLI::Validator OneOfCheck(const std::vector<std::string>& names, const std::string& what) {
  return CLI::Validator(
      [names, what](std::string& text) -> std::string {
        const std::string wanted = UnicodeUpper(text);
        for (const std::string& name : names) {
          if (UnicodeUpper(name) == wanted) {
            text = name;
            return {};
          }
        }
        return Quoted(text) + " is not " + what + "; use " + Listed(names);
      },
      "{" + CLI::detail::join(names, ",") + "}");
}

CLI::Validator WholeNumberCheck(std::int64_t low, std::int64_t high, const std::string& what) {
  return CLI::Validator(
      [low, high, what](const std::string& text) -> std::string {
        std::int64_t value = 0;
        if (ReadInteger(text, &value) && low <= value && value <= high) return {};
        return Quoted(text) + " is not " + what + "; give a whole number from " +
               std::to_string(low) + " to " + std::to_string(high);
      },
      std::to_string(low) + ".." + std::to_string(high));
}

CLI::Validator SeedCheck() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        std::uint64_t value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (!text.empty() && error == std::errc() && end == text.data() + text.size()) return {};
        return Quoted(text) + " is not a seed; give a whole number from 0 to " +
               std::to_string(std::numeric_limits<std::uint64_t>::max());
      },
      "");
}

CLI::Validator AlphabetCheck() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        if (UnicodeUpper(text) == "AUTO") {
          text = "auto";
          return {};
        }
        // A name is looked up once the folder is known; a number must be a file's.
        if (!LooksLikeNumber(text)) return {};
        std::int64_t value = 0;
        if (ReadInteger(text, &value) && 1 <= value && value <= kMaxAlphabetFiles) return {};
        return "there is no alphabet number " + text + "; the files are numbered 1 to " +
               std::to_string(kMaxAlphabetFiles) + ", and --list-alphabets shows them";
      },
      "N, auto or NAME");
}

CLI::Validator SweepCheck() {
  return CLI::Validator(
      [](const std::string& text) -> std::string {
        TotalRange range;
        if (ParseSweepRange(text, &range)) return {};
        const std::size_t dots = text.find("..");
        if (dots == std::string::npos ||
            !ReadInteger(std::string_view(text).substr(0, dots), &range.from) ||
            !ReadInteger(std::string_view(text).substr(dots + 2), &range.to)) {
          return Quoted(text) + " is not a range of totals; give two whole numbers, as in 1..999";
        }
        if (range.from > range.to) {
          return Quoted(text) + " runs backwards; give the smaller total first, as in " +
                 text.substr(dots + 2) + ".." + text.substr(0, dots);
        }
        if (range.from < -kMaxSweepTotal || range.to > kMaxSweepTotal) {
          return Quoted(text) + " goes past the totals a sweep takes, each between -" +
                 std::to_string(kMaxSweepTotal) + " and " + std::to_string(kMaxSweepTotal);
        }
        return Quoted(text) + " holds " + std::to_string(range.to - range.from + 1) +
               " totals; a sweep takes at most " + std::to_string(kMaxSweepWidth) + " totals";
      },
      "FROM..TO");
}

std::string PlainParseError(const CLI::ParseError& error,
                            const std::vector<std::string>& remaining) {
  const std::string what = error.what();
  if (dynamic_cast<const CLI::ValidationError*>(&error) != nullptr) return "quarvex-cli: " + what;
  if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr) {
    return "quarvex-cli: " + what.substr(0, what.find(':')) + " needs a value";
  }
  if (dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !remaining.empty()) {
    const std::string& extra = remaining.front();
    if (extra.starts_with("-")) return "quarvex-cli: there is no option " + extra;
    return "quarvex-cli: " + Quoted(extra) +
           " is one word too many; put a phrase of several words in quotes, as in \"Fig leaf\"";
  }
  return "quarvex-cli: " + what;
}

}  // namespace quarvex
