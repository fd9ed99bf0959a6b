// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/markup_writer.h"

#include "platform/code_page.h"

namespace quarvex {

namespace {

// Appends `bytes` with & < > " as entities; with `undefined_as_question`, the byte 0x98,
// which windows-1251 leaves undefined, becomes '?' as a round trip through it would make it.
void AppendEscaped(std::string& out, std::string_view bytes, bool undefined_as_question) {
  // Going byte by byte suits UTF-8 too, since its multi-byte characters contain no ASCII bytes
  // that could match the four escaped ones.
  for (const char c : bytes) {
    switch (c) {
      case '&':
        out.append("&amp;");
        break;
      case '<':
        out.append("&lt;");
        break;
      case '>':
        out.append("&gt;");
        break;
      case '"':
        out.append("&quot;");
        break;
      // In UTF-8 this byte is an ordinary continuation byte, as in D0 98 for И, so the flag must
      // be off for such text or the character would break.
      case '\x98':
        out.push_back(undefined_as_question ? '?' : c);
        break;
      default:
        out.push_back(c);
    }
  }
}

}  // namespace

MarkupWriter& MarkupWriter::Escaped(std::string_view bytes) {
  AppendEscaped(out_, bytes, true);
  return *this;
}

MarkupWriter& MarkupWriter::EscapedUtf8(std::string_view text) {
  AppendEscaped(out_, text, false);
  return *this;
}

MarkupWriter& MarkupWriter::Text(const CountCodePage* code, std::string_view utf8) {
  // With a code page of its own the text goes out unescaped, so it must already be fit to stand as
  // markup.
  return Raw(code != nullptr && code->own() ? std::string(utf8) : ToCodePageMarkup(utf8));
}

MarkupWriter& MarkupWriter::PhraseText(const CountCodePage* code, std::string_view utf8) {
  std::string escaped;
  // Escaping comes before ToCodePageMarkup, so that markup the conversion may add is not escaped
  // again.
  AppendEscaped(escaped, utf8, false);
  // The bdi element keeps right-to-left text from reordering what surrounds it.
  if (code != nullptr && code->own()) return Raw("<bdi>").Raw(escaped).Raw("</bdi>");
  return Raw(ToCodePageMarkup(escaped));
}

MarkupWriter& MarkupWriter::CountedText(const CountCodePage* code, std::string_view bytes,
                                        bool isolated) {
  // On this path the bytes go out undecoded and `isolated` has no effect.
  if (code == nullptr || !code->own()) return Escaped(bytes);
  if (isolated) Raw("<bdi>");
  EscapedUtf8(code->Decode(bytes));
  if (isolated) Raw("</bdi>");
  return *this;
}

}  // namespace quarvex
