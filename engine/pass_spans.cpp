#include "engine/pass_spans.h"

#include <algorithm>

#include "engine/block_searcher.h"

namespace quarvex {

std::vector<RowSpan> PassSpans(int Tier, std::int32_t high, std::int32_t low) {
  std::vector<RowSpan> spans;
  if (Tier == 3) {
    // Every row for a negative FirstColumn, the negative rows for the others.
    for (std::int32_t FirstColumn = high; FirstColumn >= low; --FirstColumn) {
      spans.push_back({FirstColumn, low, FirstColumn < 0 ? high : std::min(high, -1)});
    }
    return spans;
  }
  const std::int32_t top = Tier == 1 ? kBestPassHigh : kGoodPassHigh;
  for (std::int32_t FirstColumn = 0; FirstColumn <= top; ++FirstColumn) {
    // The second pass leaves out the pairs of the first.
    const std::int32_t bottom = Tier == 2 && FirstColumn <= kBestPassHigh ? kBestPassHigh + 1 : 0;
    spans.push_back({FirstColumn, bottom, top});
  }
  return spans;
}

std::int64_t TestsPerShape(const std::vector<RowSpan>& spans) {
  std::int64_t tests = 0;
  for (const RowSpan& span : spans) {
    if (span.high >= span.low) tests += 2 * (std::int64_t{span.high} - span.low + 1);
  }
  return tests;
}

}  // namespace quarvex
