#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quarvex {

// The phrases of a list, one per line: a leading UTF-8 byte order mark is dropped, lines
// end in LF or CR LF (the last one may end in neither), and empty lines are skipped.
std::vector<std::string> SplitBatchLines(std::string_view bytes);

}  // namespace quarvex
