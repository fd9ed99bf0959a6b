// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/code_page.h"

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
  // UTF-8 text that must not be read as markup: & < > " become entities, every other
  // byte stays.
  MarkupWriter& EscapedUtf8(std::string_view text);
  // A message text (UTF-8) in the page's encoding: windows-1251 when `code` is null or
  // windows-1251 (a character it cannot hold as a character reference), else UTF-8 as it
  // stands. Texts are markup: nothing is escaped.
  MarkupWriter& Text(const CountCodePage* code, std::string_view utf8);
  // A phrase (UTF-8) in the page's encoding, escaped: on a windows-1251 page a character
  // that it cannot hold becomes a character reference (&#1504;), so the phrase reads as
  // typed; on an own table's page (UTF-8) it stands within <bdi>.
  MarkupWriter& PhraseText(const CountCodePage* code, std::string_view utf8);
  // The count's own bytes (phrase or letter) in the page's encoding, escaped: as they
  // stand on a windows-1251 page; decoded to UTF-8 on an own table's page, and there
  // within <bdi> when `isolated`, so that right-to-left text keeps its own order.
  MarkupWriter& CountedText(const CountCodePage* code, std::string_view bytes, bool isolated);

 private:
  std::string& out_;
};

}  // namespace quarvex
