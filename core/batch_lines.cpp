// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/batch_lines.h"

namespace quarvex {

std::vector<ListLine> SplitBatchLines(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.substr(0, kByteOrderMark.size()) == kByteOrderMark) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  std::vector<ListLine> lines;
  // The number advances on empty lines too: "a", an empty line and "b" give 1 and 3.
  for (std::size_t number = 1; !bytes.empty(); ++number) {
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    // The last line may lack its LF; npos + 1 would wrap to 0, remove nothing and loop forever.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) lines.push_back({number, std::string(line)});
  }
  return lines;
}

}  // namespace quarvex
