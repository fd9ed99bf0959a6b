// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quarvex {

// Division rounding toward minus infinity: which row of RowStep a value falls in, for
// values below a table's first row too. Requires divisor > 0.
inline std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && value < 0) ? quotient - 1 : quotient;
}

// Division rounding toward plus infinity. Requires divisor > 0.
inline std::int64_t CeilDiv(std::int64_t value, std::int64_t divisor) {
  return -FloorDiv(-value, divisor);
}

}  // namespace quarvex
