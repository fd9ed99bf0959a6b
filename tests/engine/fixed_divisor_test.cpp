// SPDX-License-Identifier: GPL-3.0-or-later
// Division by multiplication against the division instruction: floor quotients and
// residues in [0, divisor) on both sides of zero, at the exact multiples, for the divisor
// 1 (which has no 64-bit inverse), and past 2^32 where the multiplication gives way. And
// the test of exact division: an offset inside the range exactly for the multiples whose
// quotient lies in it, for odd and even divisors, on both sides of zero, up to 2^30.

#include "engine/fixed_divisor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

#include "engine/exact_division.h"

namespace quarvex {
namespace {

TEST(FixedDivisorTest, FloorQuotientAndResidueAsByDivision) {
  const std::vector<std::int64_t> divisors = {1,   2,   3,     7,     10,
                                              100, 255, 32640, 65535, (std::int64_t{1} << 31) + 11};
  for (const std::int64_t divisor : divisors) {
    const FixedDivisor fixed(divisor);
    std::vector<std::int64_t> values = {0,
                                        1,
                                        -1,
                                        666,
                                        -666,
                                        (std::int64_t{1} << 32) - 1,
                                        -((std::int64_t{1} << 32) - 1),
                                        std::int64_t{1} << 32,
                                        -(std::int64_t{1} << 40) - 3,
                                        std::int64_t{999'999'999'999}};
    // The multiples of the divisor and their neighbours.
    for (const std::int64_t k : {-3, -1, 1, 2, 1000}) {
      for (const std::int64_t off : {-1, 0, 1}) values.push_back(k * divisor + off);
    }
    for (const std::int64_t value : values) {
      SCOPED_TRACE(::testing::Message() << value << " / " << divisor);
      const std::int64_t residue = ((value % divisor) + divisor) % divisor;
      const std::int64_t quotient = (value - residue) / divisor;
      const auto [q, r] = fixed.Divide(value);
      EXPECT_EQ(q, quotient);
      EXPECT_EQ(r, residue);
    }
  }
}

TEST(ExactDivisionTest, OffsetInRangeExactlyForMultiplesWithTheirQuotient) {
  const std::int64_t kMost = (std::int64_t{1} << 30) - 1;
  for (const std::int64_t divisor :
       std::vector<std::int64_t>{1, 2, 3, 7, 12, 64, 255, 32640, 99991, (1 << 29) + 3}) {
    const ExactDivision exact(divisor);
    std::vector<std::int64_t> values = {0, 1, -1, 666, -666, kMost, -kMost};
    for (const std::int64_t k :
         {std::int64_t{-1000}, std::int64_t{-3}, std::int64_t{-1}, std::int64_t{1}, std::int64_t{2},
          std::int64_t{999}, kMost / divisor, -kMost / divisor}) {
      for (const std::int64_t off : {-1, 0, 1}) {
        if (std::abs(k * divisor + off) <= kMost) values.push_back(k * divisor + off);
      }
    }
    for (const auto& [low, width] :
         {std::pair<std::int64_t, std::int64_t>{-1200, 2500}, {0, 1}, {2, 998}, {-3, 1}}) {
      // A divisor near 2^30 leaves room for a few quotients only.
      if (divisor > 99991 && low != 0) {
        EXPECT_FALSE(exact.Covers(low, width)) << divisor;
        continue;
      }
      ASSERT_TRUE(exact.Covers(low, width)) << divisor;
      for (const std::int64_t value : values) {
        SCOPED_TRACE(::testing::Message() << value << " / " << divisor << " from " << low);
        const bool divides = value % divisor == 0;
        const std::int64_t quotient = value / divisor;
        const bool inside = divides && quotient >= low && quotient < low + width;
        const std::uint32_t offset = exact.OffsetOf(static_cast<std::int32_t>(value), low);
        EXPECT_EQ(offset < width, inside);
        if (inside) {
          EXPECT_EQ(offset, quotient - low);
        }
        // The same value as a difference of scaled parts, alone and four lanes at once.
        const std::int64_t part = value / 3 - 12345;
        const std::uint32_t scaled = exact.Scaled(value + part) - exact.Scaled(part);
        EXPECT_EQ(exact.OffsetOfScaled(scaled, low), offset);
        const ExactDivision::Lanes lanes =
            exact.OffsetsOfScaled(ExactDivision::Lanes{0, scaled, exact.Scaled(1), scaled}, low);
        EXPECT_EQ(lanes[1], offset);
        EXPECT_EQ(lanes[3], offset);
        EXPECT_EQ(lanes[0], exact.OffsetOf(0, low));
        EXPECT_EQ(lanes[2], exact.OffsetOf(1, low));
      }
    }
  }
}

}  // namespace
}  // namespace quarvex
