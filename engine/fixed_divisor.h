// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <cstdint>
#include <utility>

#include "engine/sum_line.h"

namespace quarvex {

// Floor division by one divisor, many times over, by a multiplication instead of a
// division instruction (exact for dividends below 2^32 in magnitude).
class FixedDivisor {
 public:
  // Requires 1 <= divisor < 2^32.
  explicit FixedDivisor(std::int64_t divisor)
      : divisor_(divisor),
        inverse_(divisor > 1 ? ~std::uint64_t{0} / static_cast<std::uint64_t>(divisor) + 1 : 0) {
    assert(divisor >= 1 && divisor < (std::int64_t{1} << 32));
  }

  // The divisor it was made for.
  std::int64_t Divisor() const { return divisor_; }
  // The floor quotient and the residue in [0, divisor).
  std::pair<std::int64_t, std::int64_t> Divide(std::int64_t value) const {
    const std::uint64_t magnitude = value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                                              : static_cast<std::uint64_t>(value);
    if (magnitude >> 32 != 0) return {FloorDiv(value), FloorMod(value, divisor_)};
    const std::uint64_t quotient = Quotient(magnitude);
    const auto residue =
        static_cast<std::int64_t>(magnitude - quotient * static_cast<std::uint64_t>(divisor_));
    const auto q = static_cast<std::int64_t>(quotient);
    if (value >= 0) return {q, residue};
    if (residue == 0) return {-q, 0};
    return {-q - 1, divisor_ - residue};
  }

 private:
  std::uint64_t Quotient(std::uint64_t magnitude) const {
    if (divisor_ == 1) return magnitude;
    return static_cast<std::uint64_t>((static_cast<unsigned __int128>(inverse_) * magnitude) >> 64);
  }
  std::int64_t FloorDiv(std::int64_t value) const {
    return (value - FloorMod(value, divisor_)) / divisor_;
  }

  std::int64_t divisor_;
  std::uint64_t inverse_;
};

}  // namespace quarvex
