#include "report/markup_writer.h"

namespace quarvex {

MarkupWriter& MarkupWriter::Escaped(std::string_view bytes) {
  for (const char c : bytes) {
    switch (c) {
      case '&':
        out_.append("&amp;");
        break;
      case '<':
        out_.append("&lt;");
        break;
      case '>':
        out_.append("&gt;");
        break;
      case '"':
        out_.append("&quot;");
        break;
      case '\x98':
        out_.push_back('?');
        break;
      default:
        out_.push_back(c);
    }
  }
  return *this;
}

}  // namespace quarvex
