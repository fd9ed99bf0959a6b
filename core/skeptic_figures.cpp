// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/skeptic_figures.h"

#include <algorithm>
#include <charconv>

#include "language/message_format.h"

namespace quarvex {
namespace {

// Boils the counts of a sweep down to summary figures, words the baseline sentence and parses a
// range typed as "from..to". In a sweep, counts[i] belongs to the total range.from + i. This
// helper accepts a text only when the whole of it is one integer that fits: "12x", an empty text
// and an overflow all fail.
bool ParseInteger(std::string_view text, std::int64_t* value) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), *value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

SweepSummary SummarizeSweep(const TotalRange& range, const std::vector<std::int64_t>& counts) {
  SweepSummary summary;
  if (counts.empty()) return summary;
  std::vector<std::int64_t> sorted = counts;
  std::sort(sorted.begin(), sorted.end());
  // With an even number of counts this takes the lower middle one, index 1 of 4, so the median is
  // a count that occurred.
  summary.median = sorted[(sorted.size() - 1) / 2];

  std::vector<std::size_t> order(counts.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  const std::size_t shown = std::min<std::size_t>(5, order.size());
  std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(shown), order.end(),
                    [&](std::size_t a, std::size_t b) {
                      // Equal counts are ordered by the smaller total, which fixes the result
                      // although partial_sort is not stable.
                      return counts[a] != counts[b] ? counts[a] > counts[b] : a < b;
                    });
  for (std::size_t i = 0; i < shown; ++i) {
    summary.top.emplace_back(range.from + static_cast<std::int64_t>(order[i]), counts[order[i]]);
  }

  if (range.Contains(666)) {
    // Needs one count for each total of the range, or the subscript may run past the end.
    const std::int64_t count = counts[static_cast<std::size_t>(666 - range.from)];
    summary.count_666 = count;
    // Equal counts share a rank. For counts 5, 9, 5, 2 and a count of 5, one is higher and one
    // lower: rank 2, percentile 100 * 1 / 4 = 25.
    summary.rank =
        1 + std::count_if(counts.begin(), counts.end(), [&](std::int64_t c) { return c > count; });
    const auto fewer =
        std::count_if(counts.begin(), counts.end(), [&](std::int64_t c) { return c < count; });
    // Integer division rounds down: 1 fewer of 3 gives 33.
    summary.percentile = 100 * fewer / static_cast<std::int64_t>(counts.size());
  }
  return summary;
}

std::string BaselineSentence(const MessageTable& messages, const BaselineFigures& figures) {
  return FillIn(messages.mBaselineSentence,
                {GroupDigits(figures.at_least, messages.mDigitGroupSeparator),
                 GroupDigits(figures.phrases, messages.mDigitGroupSeparator)});
}

bool ParseSweepRange(const std::string& text, TotalRange* range) {
  const std::size_t dots = text.find("..");
  if (dots == std::string::npos) return false;
  TotalRange parsed;
  // Both ends go into `parsed` first, so `*range` keeps its value on failure. "600..700" gives 600
  // and 700; "..700" fails on its empty first part.
  if (!ParseInteger(std::string_view(text).substr(0, dots), &parsed.from) ||
      !ParseInteger(std::string_view(text).substr(dots + 2), &parsed.to) ||
      !SweepRangeAccepted(parsed)) {
    return false;
  }
  *range = parsed;
  return true;
}

}  // namespace quarvex
