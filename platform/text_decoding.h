// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quarvex {

// The byte-order mark of UTF-8.
inline constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// A text file's content as UTF-8 and whether it carried a UTF-8 mark, so that a
// rewrite can keep the style.
struct DecodedText {
  std::string text;
  bool utf8_bom = false;
};

// Decodes a text file's bytes by their byte-order mark: UTF-8, UTF-16 or UTF-32 in
// either byte order; without a mark, UTF-8 when the bytes are well-formed UTF-8 and
// windows-1251 otherwise. Ill-formed sequences become U+FFFD.
DecodedText DecodeFileBytes(std::string_view bytes);

// `text` with every byte that is not part of well-formed UTF-8 replaced by U+FFFD.
std::string SanitizeUtf8(std::string_view text);

// The first `max_characters` code points of valid UTF-8 `text`.
std::string_view CutCharacters(std::string_view text, std::size_t max_characters);

}  // namespace quarvex
