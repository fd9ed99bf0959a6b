#include "report/markup_writer.h"

#include "platform/code_page.h"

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

MarkupWriter& MarkupWriter::EscapedUtf8(std::string_view text) {
  for (const char c : text) {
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
      default:
        out_.push_back(c);
    }
  }
  return *this;
}

MarkupWriter& MarkupWriter::Text(const CountCodePage* code, std::string_view utf8) {
  return Raw(code != nullptr && code->own() ? std::string(utf8) : ToCodePageMarkup(utf8));
}

MarkupWriter& MarkupWriter::CountedText(const CountCodePage* code, std::string_view bytes,
                                        bool isolated) {
  if (code == nullptr || !code->own()) return Escaped(bytes);
  if (isolated) Raw("<bdi>");
  EscapedUtf8(code->Decode(bytes));
  if (isolated) Raw("</bdi>");
  return *this;
}

}  // namespace quarvex
