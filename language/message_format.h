// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace quarvex {

// The one way the program fills in and joins its texts: every front end asks here, so a
// number or a list reads the same in the window, on the command line and on the page.

// `text` with %1, %2, ... %9 replaced by `values` in one pass, so a value that holds "%2"
// is not replaced again. A placeholder without a value stays as written.
std::string FillIn(const std::string& text, const std::vector<std::string>& values);
std::string FillIn(const std::string& text, std::initializer_list<std::string> values);

// `number` in decimal digits, grouped by threes with `separator` (none when empty).
std::string GroupDigits(std::int64_t number, const std::string& separator);

// `share` (a fraction of 1) in percent to one decimal, rounded to the nearest tenth, with
// `decimal_mark`: 0.0055 is "0.6".
std::string PercentTenths(double share, const std::string& decimal_mark);

// `items` one after another, ", " between each two.
std::string JoinedList(const std::vector<std::string>& items);

}  // namespace quarvex
