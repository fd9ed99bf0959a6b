// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/message_format.h"

#include <cmath>

namespace quarvex {

std::string FillIn(const std::string& text, const std::vector<std::string>& values) {
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    // Only one digit is read, so "%10" is the first value followed by "0". With two values, "%3"
    // fails the size check and its '%' is copied like any other character.
    if (text[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < values.size()) {
      filled += values[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

std::string FillIn(const std::string& text, std::initializer_list<std::string> values) {
  return FillIn(text, std::vector<std::string>(values));
}

std::string GroupDigits(std::int64_t number, const std::string& separator) {
  const std::string digits = std::to_string(number);
  const std::size_t sign = number < 0 ? 1 : 0;
  std::string grouped = digits.substr(0, sign);
  for (std::size_t i = sign; i < digits.size(); ++i) {
    // A separator goes in where the digits left are a multiple of three: 1234567 has seven, so
    // before indexes 1 and 4. The test against `sign` keeps one from leading the number, as in
    // -123456, where six digits are left at the first.
    if (i > sign && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

std::string PercentTenths(double share, const std::string& decimal_mark) {
  // Rounding once to whole tenths lets a carry reach the percent: 0.09996 becomes 100 tenths,
  // "10.0".
  const std::int64_t tenths = std::llround(share * 1000);
  return std::to_string(tenths / 10) + decimal_mark + std::to_string(tenths % 10);
}

std::string JoinedList(const std::vector<std::string>& items) {
  std::string joined;
  for (std::size_t i = 0; i < items.size(); ++i) joined += (i == 0 ? "" : ", ") + items[i];
  return joined;
}

}  // namespace quarvex
