#pragma once

#include <bit>
#include <cstdint>

namespace quarvex {

// Whether one divisor divides a value, and the quotient when it does, by one 32-bit
// multiplication by the inverse of the divisor's odd part modulo 2^32 and a rotation: a
// multiple of the divisor comes out as its quotient, any other value as a number above
// every quotient. Values are moved up by a multiple of the divisor first, so that
// negative ones work the same. For values and divisors of magnitude below 2^30.
class ExactDivision {
 public:
  // Requires 1 <= divisor < 2^30.
  explicit ExactDivision(std::int64_t divisor)
      : shift_(std::countr_zero(static_cast<std::uint64_t>(divisor))),
        limit_(~std::uint32_t{0} / static_cast<std::uint32_t>(divisor)),
        bias_(((std::uint32_t{1} << 30) + static_cast<std::uint32_t>(divisor) - 1) /
              static_cast<std::uint32_t>(divisor)),
        bias_value_(bias_ * static_cast<std::uint32_t>(divisor)) {
    const std::uint32_t odd = static_cast<std::uint32_t>(divisor) >> shift_;
    // Newton's iteration doubles the correct low bits: 3 (odd * odd is 1 mod 8), 6, 12, 24, 48.
    std::uint32_t inverse = odd;
    for (int i = 0; i < 4; ++i) inverse *= 2 - odd * inverse;
    inverse_ = inverse;
  }

  // Whether the quotients from `low` to `low + width - 1` all come out below every value
  // that the divisor does not divide, so that OffsetOf can tell them apart.
  bool Covers(std::int64_t low, std::int64_t width) const {
    return width > 0 && low + bias_ >= 0 && low + bias_ + width - 1 <= limit_;
  }

  // value / divisor - low when the divisor divides `value`, and some number of at least
  // `width` otherwise (or when the quotient lies outside [low, low + width)), for the low
  // and width that Covers admits. Requires |value| < 2^30.
  std::uint32_t OffsetOf(std::int32_t value, std::int64_t low) const {
    const std::uint32_t moved = static_cast<std::uint32_t>(value) + bias_value_;
    return std::rotr(moved * inverse_, shift_) - static_cast<std::uint32_t>(low + bias_);
  }

 private:
  int shift_;
  std::uint32_t limit_;       // the greatest quotient of a 32-bit value
  std::uint32_t bias_;        // the quotient that moving a value up adds
  std::uint32_t bias_value_;  // bias_ * divisor, at least 2^30
  std::uint32_t inverse_ = 0;
};

}  // namespace quarvex
