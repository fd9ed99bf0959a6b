#include "web/json_text.h"

#include <cstdio>

#include "platform/utf8.h"

namespace quarvex {

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (std::size_t pos = 0; pos < text.size();) {
    char32_t code = NextCodePoint(text, pos);
    if (code == kInvalidUtf8) code = kReplacementCharacter;
    if (code == U'"' || code == U'\\') {
      out += '\\';
      out += static_cast<char>(code);
    } else if (code < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(code));
      out += escaped;
    } else {
      AppendUtf8(code, out);
    }
  }
  out += '"';
  return out;
}

}  // namespace quarvex
