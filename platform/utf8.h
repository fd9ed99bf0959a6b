// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quarvex {

// U+FFFD, which stands for a character that could not be read.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;
// What NextCodePoint returns for a byte that starts no well-formed UTF-8 sequence.
inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;

// Decodes the UTF-8 character at `pos` (< text.size()) and advances past it. A byte that
// does not start a well-formed sequence (stray continuation, overlong form, surrogate,
// beyond U+10FFFF, cut short) yields kInvalidUtf8 and advances by that one byte only.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

// Appends the UTF-8 form of the code point `code` to `out`.
void AppendUtf8(char32_t code, std::string& out);

// Whether all of `text` is well-formed UTF-8.
bool IsValidUtf8(std::string_view text);

}  // namespace quarvex
