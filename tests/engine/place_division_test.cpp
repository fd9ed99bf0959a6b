// SPDX-License-Identifier: GPL-3.0-or-later
// The row of a place by the table of reciprocals, against the division instruction, for
// every place and Columns the tables hold; and the submask walk against the subsets of
// every 8-bit set. In builds that keep their asserts, a place past the table is caught.

#include "engine/place_division.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/submasks.h"

// The sanitizer build checks what functions require with assert: it must not drop them.
#if defined(__SANITIZE_ADDRESS__) && defined(NDEBUG)
#error "NDEBUG is set in a sanitizer build: its asserts would not run"
#endif

namespace quarvex {
namespace {

TEST(PlaceDivisionTest, EveryPlaceAndColumnsAsByDivision) {
  for (std::int32_t Columns = 1; Columns < 256; ++Columns) {
    for (std::uint32_t place = 0; place < 256; ++place) {
      ASSERT_EQ(PlaceDividedBy(place, Columns), place / static_cast<std::uint32_t>(Columns))
          << place << " / " << Columns;
    }
  }
}

TEST(PlaceDivisionTest, PlacePastTheTableIsCaughtWhereAssertsRun) {
  EXPECT_DEBUG_DEATH(PlaceDividedBy(256, 3), "place < 256");
  EXPECT_DEBUG_DEATH(PlaceDividedBy(5, 0), "Columns >= 1");
}

TEST(SubmasksTest, EverySubsetOfTheSetOnceInAscendingOrder) {
  for (std::int32_t set = 0; set < 256; ++set) {
    std::vector<std::int32_t> expected, visited;
    for (std::int32_t subset = 0; subset < 256; ++subset) {
      if ((subset & ~set) == 0) expected.push_back(subset);
    }
    ForEachSubmask(set, [&](std::int32_t subset) { visited.push_back(subset); });
    EXPECT_EQ(visited, expected) << "set " << set;
  }
}

}  // namespace
}  // namespace quarvex
