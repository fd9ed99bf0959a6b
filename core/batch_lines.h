// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace quarvex {

// One non-empty line of a list and its 1-based number in the file, empty lines counted.
struct ListLine {
  std::size_t number = 0;
  std::string text;

  bool operator==(const ListLine&) const = default;
};

// The phrases of a list, one per line: a leading UTF-8 byte order mark is dropped, lines
// end in LF or CR LF (the last one may end in neither), and empty lines are skipped but
// still counted in the numbers of the lines after them.
std::vector<ListLine> SplitBatchLines(std::string_view bytes);

}  // namespace quarvex
