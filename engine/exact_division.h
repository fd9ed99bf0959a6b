// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <bit>
#include <cassert>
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
    assert(divisor >= 1 && divisor < (std::int64_t{1} << 30));
    const std::uint32_t odd = static_cast<std::uint32_t>(divisor) >> shift_;
    // Newton's iteration doubles the correct low bits: 3 (odd * odd is 1 mod 8), 6, 12, 24, 48.
    std::uint32_t inverse = odd;
    for (int i = 0; i < 4; ++i) inverse *= 2 - odd * inverse;
    inverse_ = inverse;
    bias_scaled_ = bias_value_ * inverse_;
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
    assert(value > -(1 << 30) && value < (1 << 30));
    return OffsetOfScaled(Scaled(value), low);
  }

  // `value` times the inverse, modulo 2^32. The map is linear: the scaled difference of two
  // values is the difference of theirs, so sums of many values can be scaled once each.
  std::uint32_t Scaled(std::int64_t value) const {
    return static_cast<std::uint32_t>(value) * inverse_;
  }

  // OffsetOf the value whose Scaled is `scaled`.
  std::uint32_t OffsetOfScaled(std::uint32_t scaled, std::int64_t low) const {
    return std::rotr(scaled + bias_scaled_, shift_) - static_cast<std::uint32_t>(low + bias_);
  }

  // Four 32-bit lanes, as one SIMD register holds them (where there is none, the compiler
  // works lane by lane).
  using Lanes = std::uint32_t __attribute__((vector_size(16)));

  // OffsetOfScaled of four scaled values at once.
  Lanes OffsetsOfScaled(Lanes scaled, std::int64_t low) const {
    const Lanes moved = scaled + bias_scaled_;
    // A rotation by 0 shifts the other way by 0 too (not by 32, which lanes do not define).
    const Lanes rotated = (moved >> shift_) | (moved << ((32 - shift_) & 31));
    return rotated - static_cast<std::uint32_t>(low + bias_);
  }

 private:
  int shift_;
  std::uint32_t limit_;       // the greatest quotient of a 32-bit value
  std::uint32_t bias_;        // the quotient that moving a value up adds
  std::uint32_t bias_value_;  // bias_ * divisor, at least 2^30
  std::uint32_t inverse_ = 0;
  std::uint32_t bias_scaled_ = 0;  // Scaled(bias_value_)
};

}  // namespace quarvex
