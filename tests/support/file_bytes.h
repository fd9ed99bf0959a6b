// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Bytes of files the program did not write: text in the wider Unicode encodings,
// literals holding NULs, and repeatable garbage.

#include <cstddef>
#include <string>

namespace quarvex::testing {

// `text` as UTF-16 or UTF-32 (`width` 2 or 4 bytes a unit) behind its byte-order mark;
// UTF-16 takes characters beyond the BMP as surrogate pairs.
inline std::string UnicodeFile(const std::u32string& text, int width, bool little_endian) {
  std::u32string units = {0xFEFF};
  for (const char32_t c : text) {
    if (width == 2 && c > 0xFFFF) {
      units.push_back(0xD800 + ((c - 0x10000) >> 10));
      units.push_back(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      units.push_back(c);
    }
  }
  std::string bytes;
  for (const char32_t unit : units) {
    for (int k = 0; k < width; ++k) {
      const int shift = 8 * (little_endian ? k : width - 1 - k);
      bytes += static_cast<char>((unit >> shift) & 0xFF);
    }
  }
  return bytes;
}

// A string literal's bytes, NULs included.
template <std::size_t N>
std::string Bytes(const char (&literal)[N]) {
  return std::string(literal, N - 1);
}

// `size` bytes of the same pseudo-random garbage for the same `seed`.
inline std::string GarbageBytes(std::size_t size, unsigned seed) {
  std::string bytes;
  bytes.reserve(size);
  for (unsigned x = seed; bytes.size() < size;) {
    x = x * 1103515245 + 12345;
    bytes += static_cast<char>(x >> 16);
  }
  return bytes;
}

}  // namespace quarvex::testing
