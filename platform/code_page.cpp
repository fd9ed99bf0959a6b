// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/code_page.h"

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include "platform/utf8.h"

namespace quarvex {
namespace {

// Byte -> code point for the high half of windows-1251 (0x80..0xFF); the low half is
// ASCII. 0x98 is the one byte the code page leaves undefined.
constexpr std::array<char32_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 0x90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // 0xB8
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417,  // 0xC0
    0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D, 0x041E, 0x041F,  // 0xC8
    0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427,  // 0xD0
    0x0428, 0x0429, 0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F,  // 0xD8
    0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,  // 0xE0
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F,  // 0xE8
    0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,  // 0xF0
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F,  // 0xF8
};

// Code point -> byte for the high half of the code page. Built from kHighHalf so both
// directions always agree.
const std::unordered_map<char32_t, char>& ReverseCodePageTable() {
  static const std::unordered_map<char32_t, char> reverse = [] {
    std::unordered_map<char32_t, char> result;
    for (int byte = 0x80; byte < 0x100; ++byte) {
      const char32_t code = kHighHalf[byte - 0x80];
      if (code != kReplacementCharacter) result.emplace(code, static_cast<char>(byte));
    }
    return result;
  }();
  return reverse;
}

char32_t CodePoint(unsigned char byte) {
  return byte < 0x80 ? static_cast<char32_t>(byte) : kHighHalf[byte - 0x80];
}

char CodePageByte(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  const auto& reverse = ReverseCodePageTable();
  const auto found = reverse.find(code);
  return found == reverse.end() ? '?' : found->second;
}

}  // namespace

std::optional<CountCodePage> CountCodePage::For(const std::vector<std::string_view>& texts,
                                                std::size_t* needed) {
  // Most counts fit windows-1251: that is settled first, without building a table.
  const auto fits_1251 = [&texts] {
    for (const std::string_view text : texts) {
      for (std::size_t pos = 0; pos < text.size();) {
        if (static_cast<unsigned char>(text[pos]) < 0x80) {
          ++pos;
          continue;
        }
        const char32_t code = NextCodePoint(text, pos);
        // A byte that is not valid UTF-8 takes an own table too.
        if (code >= 0x80 && (code == kInvalidUtf8 || CodePageByte(code) == '?')) return false;
      }
    }
    return true;
  };
  if (fits_1251()) return CountCodePage();
  CountCodePage table;
  for (const std::string_view text : texts) {
    for (std::size_t pos = 0; pos < text.size();) {
      const char32_t code = NextCodePoint(text, pos);
      // A byte that is not valid UTF-8 is encoded as '?': it has no byte of its own.
      if (code < 0x80 || code == kInvalidUtf8) continue;
      if (table.bytes_.contains(code)) continue;
      table.bytes_.emplace(code, static_cast<char>(0x80 + table.high_.size()));
      table.high_.push_back(code);
    }
  }
  if (needed != nullptr) *needed = table.high_.size();
  if (table.high_.size() > kMaxOwnCharacters) return std::nullopt;
  table.own_ = true;
  return table;
}

std::string CountCodePage::Encode(std::string_view utf8) const {
  if (!own_) return ToCodePage(utf8);
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, pos);
    if (code < 0x80) {
      out += static_cast<char>(code);
      continue;
    }
    const auto found = bytes_.find(code);
    out += found == bytes_.end() ? '?' : found->second;
  }
  return out;
}

std::string CountCodePage::Decode(std::string_view bytes) const {
  if (!own_) return FromCodePage(bytes);
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char byte : bytes) AppendUtf8(CodePointOf(static_cast<unsigned char>(byte)), out);
  return out;
}

char32_t CountCodePage::CodePointOf(unsigned char byte) const {
  if (!own_) return CodePoint(byte);
  if (byte < 0x80) return byte;
  const std::size_t index = byte - 0x80u;
  return index < high_.size() ? high_[index] : kReplacementCharacter;
}

std::string ToCodePage(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    // ASCII is itself in the code page: most alphabets and phrases are nothing else.
    std::size_t ascii = pos;
    while (ascii < utf8.size() && static_cast<unsigned char>(utf8[ascii]) < 0x80) ++ascii;
    out.append(utf8.substr(pos, ascii - pos));
    pos = ascii;
    if (pos == utf8.size()) break;
    const char32_t code = NextCodePoint(utf8, pos);
    out += code == kInvalidUtf8 ? '?' : CodePageByte(code);
  }
  return out;
}

std::string ToCodePageMarkup(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, pos);
    const char byte = code == kInvalidUtf8 ? '?' : CodePageByte(code);
    if (byte == '?' && code != U'?' && code != kInvalidUtf8) {
      out += "&#" + std::to_string(static_cast<std::uint32_t>(code)) + ";";
    } else {
      out += byte;
    }
  }
  return out;
}

std::string FromCodePage(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char byte : bytes) AppendUtf8(CodePoint(static_cast<unsigned char>(byte)), out);
  return out;
}

ShortString ToShortString(std::string_view utf8) {
  // Characters are counted in UTF-16 units as the window counts them. A character
  // beyond the BMP that would straddle the limit still starts inside it; its
  // conversion is '?' either way, as the window's half of a surrogate pair would be.
  ShortString out;
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size() && units < kShortStringMaxLength;) {
    const char32_t code = NextCodePoint(utf8, pos);
    if (code == kInvalidUtf8) {
      out += '?';
      ++units;
    } else {
      out += CodePageByte(code);
      units += code >= 0x10000 ? 2 : 1;
    }
  }
  if (out.size() > kShortStringMaxLength) out.resize(kShortStringMaxLength);
  return out;
}

std::size_t Utf16Length(std::string_view utf8) {
  std::size_t units = 0;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, pos);
    units += code != kInvalidUtf8 && code >= 0x10000 ? 2 : 1;
  }
  return units;
}

}  // namespace quarvex
