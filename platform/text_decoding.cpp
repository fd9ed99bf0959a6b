// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/text_decoding.h"

#include "platform/code_page.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

// UTF-32 marks first: the little-endian one starts like UTF-16LE's.
constexpr std::string_view kUtf32LeBom{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BeBom{"\0\0\xFE\xFF", 4};
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// Byte order of a UTF-16 or UTF-32 file, as its byte-order mark tells.
enum class ByteOrder { kLittle, kBig };

// The code unit of `width` bytes at `i`.
char32_t UnitAt(std::string_view bytes, std::size_t i, std::size_t width, ByteOrder order) {
  char32_t unit = 0;
  for (std::size_t k = 0; k < width; ++k) {
    const std::size_t index = order == ByteOrder::kLittle ? i + width - 1 - k : i + k;
    unit = (unit << 8) | static_cast<unsigned char>(bytes[index]);
  }
  return unit;
}

std::string Utf16ToUtf8(std::string_view bytes, ByteOrder order) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = UnitAt(bytes, i, 2, order);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = UnitAt(bytes, i + 2, 2, order);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
        i += 2;
        continue;
      }
    }
    const bool lone_surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    AppendUtf8(lone_surrogate ? kReplacementCharacter : unit, out);
  }
  return out;
}

std::string Utf32ToUtf8(std::string_view bytes, ByteOrder order) {
  std::string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    const char32_t unit = UnitAt(bytes, i, 4, order);
    const bool valid = unit <= 0x10FFFF && !(unit >= 0xD800 && unit <= 0xDFFF);
    AppendUtf8(valid ? unit : kReplacementCharacter, out);
  }
  return out;
}

}  // namespace

// Replaces every byte that is not part of well-formed UTF-8 by U+FFFD. What we write
// must stay valid UTF-8, or the next read would take the whole file for windows-1251.
std::string SanitizeUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    if (NextCodePoint(text, pos) == kInvalidUtf8) {
      AppendUtf8(kReplacementCharacter, out);
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

// The first `max_characters` code points of valid UTF-8 text.
std::string_view CutCharacters(std::string_view text, std::size_t max_characters) {
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const bool starts_character = (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
    if (starts_character && characters++ == max_characters) return text.substr(0, pos);
  }
  return text;
}

DecodedText DecodeFileBytes(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) return {SanitizeUtf8(bytes.substr(kUtf8Bom.size())), true};
  if (bytes.starts_with(kUtf32LeBom)) return {Utf32ToUtf8(bytes.substr(4), ByteOrder::kLittle)};
  if (bytes.starts_with(kUtf32BeBom)) return {Utf32ToUtf8(bytes.substr(4), ByteOrder::kBig)};
  if (bytes.starts_with(kUtf16LeBom)) return {Utf16ToUtf8(bytes.substr(2), ByteOrder::kLittle)};
  if (bytes.starts_with(kUtf16BeBom)) return {Utf16ToUtf8(bytes.substr(2), ByteOrder::kBig)};
  // Files made on Windows are 8-bit; bytes that are not UTF-8 are taken for windows-1251.
  if (IsValidUtf8(bytes)) return {std::string(bytes)};
  return {FromCodePage(bytes)};
}

}  // namespace quarvex
