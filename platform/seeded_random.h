// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quarvex {

// A random generator that gives the same numbers for the same seed with every compiler
// and standard library (SplitMix64 with a bounded draw of our own; the standard
// distributions differ between libraries).
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  // The next 64 random bits.
  std::uint64_t Next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A uniform number in [0, bound); requires bound > 0. Draws that would favour the low
  // numbers are thrown away.
  std::uint64_t Below(std::uint64_t bound) {
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t x = Next();
    while (x >= limit) x = Next();
    return x % bound;
  }

 private:
  std::uint64_t state_;
};

}  // namespace quarvex
