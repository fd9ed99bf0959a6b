// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cassert>
#include <cstdint>

namespace quarvex {

// A letter's row in a table shape is its place divided by Columns, once per letter and
// shape: a multiplication by a reciprocal instead of a division.

// 2^16 / d + 1 for d = 1..255 (entry 0 unused): x / d is (x * that) >> 16 for every x
// below 256, since the error x * (1 - frac(2^16 / d)) stays below 2^16 / d.
inline constexpr std::array<std::uint32_t, 256> kPlaceReciprocals = [] {
  std::array<std::uint32_t, 256> reciprocals{};
  for (std::uint32_t d = 1; d < 256; ++d) reciprocals[d] = (1u << 16) / d + 1;
  return reciprocals;
}();

// place / Columns. Requires place < 256 and 1 <= Columns < 256.
inline std::uint32_t PlaceDividedBy(std::uint32_t place, std::int32_t Columns) {
  assert(place < 256 && Columns >= 1 && Columns < 256);
  return (place * kPlaceReciprocals[static_cast<std::size_t>(Columns)]) >> 16;
}

}  // namespace quarvex
