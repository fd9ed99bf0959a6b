// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/unicode_marks.h"

#include <algorithm>
#include <iterator>

#include "platform/utf8.h"

namespace quarvex {
namespace {

// Generated at build time from Unicode's UnicodeData.txt (cmake/unicode_folding.cmake).
#include "unicode_folding.inc"

// The second of the pair that `code` starts in the ascending `pairs`; `code` itself when
// none does.
template <std::size_t N>
char32_t Mapped(const CanonicalFirst (&pairs)[N], char32_t code) {
  const auto found = std::lower_bound(
      std::begin(pairs), std::end(pairs), code,
      [](const CanonicalFirst& entry, char32_t wanted) { return entry.code < wanted; });
  return found != std::end(pairs) && found->code == code ? found->first : code;
}

// Whether `code` lies in one of the ascending, disjoint `ranges`.
template <std::size_t N>
bool InRanges(const CodeRange (&ranges)[N], char32_t code) {
  const auto found =
      std::lower_bound(std::begin(ranges), std::end(ranges), code,
                       [](const CodeRange& range, char32_t wanted) { return range.last < wanted; });
  return found != std::end(ranges) && found->first <= code;
}

}  // namespace

char32_t CanonicalBase(char32_t code) { return Mapped(kCanonicalFirst, code); }

char32_t SimpleUpper(char32_t code) {
  // ASCII, the most of every name and key, without the search.
  if (code < 0x80) return code >= U'a' && code <= U'z' ? code - 0x20 : code;
  return Mapped(kSimpleUpper, code);
}

char32_t SimpleLower(char32_t code) {
  if (code < 0x80) return code >= U'A' && code <= U'Z' ? code + 0x20 : code;
  return Mapped(kSimpleLower, code);
}

std::string UnicodeUpper(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t code = NextCodePoint(text, pos);
    if (code == kInvalidUtf8) {
      out += text[start];
    } else {
      AppendUtf8(SimpleUpper(code), out);
    }
  }
  return out;
}

bool IsNonspacingMark(char32_t code) { return InRanges(kNonspacingMarks, code); }

bool IsLetter(char32_t code) { return InRanges(kLetters, code); }

}  // namespace quarvex
