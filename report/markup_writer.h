#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace quarvex {

// Appends page pieces to an 8-bit (windows-1251) buffer without formatting through
// streams: numbers go through std::to_chars, text is escaped where asked.
class MarkupWriter {
 public:
  explicit MarkupWriter(std::string& out) : out_(out) {}

  MarkupWriter& Raw(std::string_view bytes) {
    out_.append(bytes);
    return *this;
  }
  MarkupWriter& Number(std::int64_t value) {
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out_.append(digits, end);
    return *this;
  }
  // Text that must not be read as markup: & < > " become entities. The undefined byte
  // 0x98 becomes '?', as a round trip through the code page would make it.
  MarkupWriter& Escaped(std::string_view bytes);

 private:
  std::string& out_;
};

}  // namespace quarvex
