// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace quarvex {

// An 8-bit string of 0 to 255 bytes in the program's code page (windows-1251).
// The counting engine compares and counts bytes only.
using ShortString = std::string;
inline constexpr std::size_t kShortStringMaxLength = 255;

// Converts UTF-8 text to windows-1251. A character the code page cannot hold, and a
// byte sequence that is not valid UTF-8, becomes '?'. No length limit.
std::string ToCodePage(std::string_view utf8);

// Like ToCodePage, for text that goes into a windows-1251 page as markup: a character the
// code page cannot hold becomes a numeric character reference (&#233;), so a message in
// any language reads right on the page.
std::string ToCodePageMarkup(std::string_view utf8);

// Converts windows-1251 bytes back to UTF-8. Bytes the code page leaves undefined
// (0x98) become U+FFFD.
std::string FromCodePage(std::string_view bytes);

// The short string of a text: its first 255 characters converted with ToCodePage and the
// result cut at 255 bytes.
ShortString ToShortString(std::string_view utf8);

// The length of UTF-8 text counted in UTF-16 code units, as the window counts characters.
std::size_t Utf16Length(std::string_view utf8);

// The table that turns one count's text into the engine's bytes and back. Either
// windows-1251 (the default, whose pages stay as they always were) or a table of the
// count's own: ASCII stays ASCII and every other character takes a byte from 128 on,
// in order of first appearance. A copyable value that travels with its count.
class CountCodePage {
 public:
  // The most characters beyond ASCII that an own table holds.
  static constexpr std::size_t kMaxOwnCharacters = 128;

  // windows-1251.
  CountCodePage() = default;

  // The table for `texts` (UTF-8, in order): windows-1251 when it holds every character
  // of them; otherwise an own table whose bytes go to the texts' characters beyond
  // ASCII in order of first appearance. None when more than kMaxOwnCharacters such
  // characters would be needed; `*needed` (may be null) is then set to how many.
  static std::optional<CountCodePage> For(const std::vector<std::string_view>& texts,
                                          std::size_t* needed = nullptr);

  // Whether this is a table of the count's own, whose page is written in UTF-8.
  bool own() const { return own_; }

  // `utf8` in this table; a character it lacks, and a byte that is not valid UTF-8,
  // becomes '?'.
  std::string Encode(std::string_view utf8) const;
  // `bytes` as UTF-8; a byte the table leaves undefined becomes U+FFFD.
  std::string Decode(std::string_view bytes) const;
  // The code point of one byte; U+FFFD when the table leaves it undefined.
  char32_t CodePointOf(unsigned char byte) const;

 private:
  bool own_ = false;
  std::vector<char32_t> high_;                // own table: byte 128 + i is high_[i]
  std::unordered_map<char32_t, char> bytes_;  // own table: the reverse of high_
};

}  // namespace quarvex
