#pragma once

#include <string>
#include <string_view>

namespace quarvex {

// An 8-bit string of 0 to 255 bytes in the program's code page (windows-1251).
// The counting engine compares and counts bytes only.
using ShortString = std::string;
inline constexpr std::size_t kShortStringMaxLength = 255;

// Converts UTF-8 text to windows-1251. A character the code page cannot hold, and a
// byte sequence that is not valid UTF-8, becomes '?'. No length limit.
std::string ToCodePage(std::string_view utf8);

// Converts windows-1251 bytes back to UTF-8. Bytes the code page leaves undefined
// (0x98) become U+FFFD.
std::string FromCodePage(std::string_view bytes);

// The short string of a text: its first 255 characters converted with ToCodePage and the
// result cut at 255 bytes.
ShortString ToShortString(std::string_view utf8);

// The length of UTF-8 text counted in UTF-16 code units, as the window counts characters.
std::size_t Utf16Length(std::string_view utf8);

// Upper-case form of UTF-8 text: ASCII and Cyrillic letters (including Ё and the
// letters of windows-1251) are mapped; every other character is kept.
std::string ToUpperText(std::string_view utf8);

}  // namespace quarvex
