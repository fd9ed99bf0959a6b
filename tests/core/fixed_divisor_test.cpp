// Division by multiplication against the division instruction: floor quotients and
// residues in [0, divisor) on both sides of zero, at the exact multiples, for the divisor
// 1 (which has no 64-bit inverse), and past 2^32 where the multiplication gives way.

#include "engine/fixed_divisor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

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

}  // namespace
}  // namespace quarvex
