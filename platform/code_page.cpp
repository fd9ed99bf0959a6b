#include "platform/code_page.h"

#include <iconv.h>

#include <array>
#include <cstdint>
#include <unordered_map>

#include "platform/utf8.h"

namespace quarvex {
namespace {

// The code point of one windows-1251 byte as glibc's iconv sees it; U+FFFD for a byte
// the code page leaves undefined or when the converter is unavailable.
char32_t ConvertByteWithIconv(iconv_t converter, unsigned char byte) {
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {};
  char* in_ptr = in;
  char* out_ptr = reinterpret_cast<char*>(out);
  std::size_t in_left = sizeof in;
  std::size_t out_left = sizeof out;
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  if (iconv(converter, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) ||
      out_left != 0) {
    return kReplacementCharacter;
  }
  return static_cast<char32_t>(out[0]) | (static_cast<char32_t>(out[1]) << 8) |
         (static_cast<char32_t>(out[2]) << 16) | (static_cast<char32_t>(out[3]) << 24);
}

// Byte -> code point for all 256 bytes, asked of iconv once. The low half is ASCII.
const std::array<char32_t, 256>& CodePageTable() {
  static const std::array<char32_t, 256> table = [] {
    std::array<char32_t, 256> result{};
    for (int byte = 0; byte < 0x80; ++byte) result[byte] = static_cast<char32_t>(byte);
    iconv_t converter = iconv_open("UTF-32LE", "CP1251");
    for (int byte = 0x80; byte < 0x100; ++byte) {
      result[byte] = converter == reinterpret_cast<iconv_t>(-1)
                         ? kReplacementCharacter
                         : ConvertByteWithIconv(converter, static_cast<unsigned char>(byte));
    }
    if (converter != reinterpret_cast<iconv_t>(-1)) iconv_close(converter);
    return result;
  }();
  return table;
}

// Code point -> byte for the high half of the code page. Built from CodePageTable() so
// both directions always agree.
const std::unordered_map<char32_t, char>& ReverseCodePageTable() {
  static const std::unordered_map<char32_t, char> reverse = [] {
    std::unordered_map<char32_t, char> result;
    const auto& table = CodePageTable();
    for (int byte = 0x80; byte < 0x100; ++byte) {
      if (table[byte] != kReplacementCharacter) {
        result.emplace(table[byte], static_cast<char>(byte));
      }
    }
    return result;
  }();
  return reverse;
}

char CodePageByte(char32_t code) {
  if (code < 0x80) return static_cast<char>(code);
  const auto& reverse = ReverseCodePageTable();
  const auto found = reverse.find(code);
  return found == reverse.end() ? '?' : found->second;
}

// Lower-case Cyrillic letters the program folds: а-я, and ё ђ ѓ є ѕ і ї ј љ њ ћ ќ ў џ
// (U+0451..U+045F without U+045D, which windows-1251 lacks), and ґ.
char32_t UpperCodePoint(char32_t code) {
  if (code >= U'a' && code <= U'z') return code - 0x20;
  if (code >= 0x0430 && code <= 0x044F) return code - 0x20;
  if (code >= 0x0451 && code <= 0x045F && code != 0x045D) return code - 0x50;
  if (code == 0x0491) return 0x0490;
  return code;
}

}  // namespace

std::string ToCodePage(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const char32_t code = NextCodePoint(utf8, pos);
    out += code == kInvalidUtf8 ? '?' : CodePageByte(code);
  }
  return out;
}

std::string FromCodePage(std::string_view bytes) {
  const auto& table = CodePageTable();
  std::string out;
  out.reserve(bytes.size() * 2);
  for (const char byte : bytes) AppendUtf8(table[static_cast<unsigned char>(byte)], out);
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

std::string ToUpperText(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t start = pos;
    const char32_t code = NextCodePoint(utf8, pos);
    if (code == kInvalidUtf8) {
      out += utf8[start];  // Not ours to repair: keep the byte as it was.
    } else {
      AppendUtf8(UpperCodePoint(code), out);
    }
  }
  return out;
}

}  // namespace quarvex
