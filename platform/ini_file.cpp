// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ini_file.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <vector>

#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/text_decoding.h"
#include "platform/unicode_marks.h"

namespace quarvex {
namespace {

// ---- Lines ----------------------------------------------------------------------------

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Offsets of one line of a text: [begin, content_end) is the line without its end,
// [content_end, end) is its "\r\n", "\n" or a lone "\r" (files from old Macs), empty on
// a last line without one.
struct LineSpan {
  std::size_t begin = 0;
  std::size_t content_end = 0;
  std::size_t end = 0;
};

std::vector<LineSpan> SplitLines(std::string_view text) {
  std::vector<LineSpan> lines;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t line_break = text.find_first_of("\r\n", begin);
    if (line_break == std::string_view::npos) {
      lines.push_back({begin, text.size(), text.size()});
      break;
    }
    std::size_t end = line_break + 1;
    if (text[line_break] == '\r' && end < text.size() && text[end] == '\n') ++end;
    lines.push_back({begin, line_break, end});
    begin = end;
  }
  return lines;
}

// What one line of an INI file says.
struct IniLine {
  enum class Kind { kOther, kSection, kKey } kind = Kind::kOther;
  std::string_view name;         // Section or key name, trimmed.
  std::string_view value;        // Key value, trimmed, quotes still on.
  std::size_t value_offset = 0;  // Where the trimmed value starts within the line.
};

IniLine ParseLine(std::string_view line) {
  const std::string_view body = Trim(line);
  if (body.empty() || body.front() == ';') return {};
  if (body.front() == '[') {
    const std::size_t close = body.rfind(']');
    if (close == std::string_view::npos) return {};
    return {IniLine::Kind::kSection, Trim(body.substr(1, close - 1)), {}, 0};
  }
  const std::size_t equals = line.find('=');
  if (equals == std::string_view::npos) return {};
  const std::string_view name = Trim(line.substr(0, equals));
  if (name.empty()) return {};
  std::size_t value_offset = equals + 1;
  while (value_offset < line.size() && IsBlank(line[value_offset])) ++value_offset;
  return {IniLine::Kind::kKey, name, Trim(line.substr(value_offset)), value_offset};
}

bool IsQuote(char c) { return c == '"' || c == '\''; }

// A value in matching quotes loses them, as Windows' profile reader does.
std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && IsQuote(value.front()) && value.front() == value.back()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// ---- Writing --------------------------------------------------------------------------

// The form of `value` on disk that reads back as `value`. Line breaks cannot live in a
// one-line value, so each CR and LF becomes a space; a NUL ends the value. Values with blanks at
// either end or that are themselves enclosed in matching quotes are wrapped in double quotes, which
// the reader strips again.
std::string EncodeValue(std::string_view value) {
  // A NUL ends a value as the reader sees it, so nothing after one is written.
  std::string text = SanitizeUtf8(value.substr(0, value.find('\0')));
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  const bool needs_quotes =
      !text.empty() && (IsBlank(text.front()) || IsBlank(text.back()) || Unquote(text) != text);
  return needs_quotes ? "\"" + text + "\"" : text;
}

// Section and key names go into the file as one trimmed line of UTF-8.
std::string EncodeName(std::string_view name) {
  std::string text = SanitizeUtf8(Trim(name));
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return text;
}

// The line end the file already uses, so that added lines match it.
std::string_view LineEndOf(std::string_view text) {
  const std::size_t line_break = text.find_first_of("\r\n");
  if (line_break == std::string_view::npos || text[line_break] == '\n') return "\n";
  return line_break + 1 < text.size() && text[line_break + 1] == '\n' ? "\r\n" : "\r";
}

// `text` with `key` in `section` set to the already encoded `value`. Only the value of
// the key's line changes, or one line (or a section) is added; all else stays as it was.
std::string SetIniValue(const std::string& text, const std::string& section, const std::string& key,
                        const std::string& value) {
  const std::string_view eol = LineEndOf(text);
  const std::string folded_section = UnicodeUpper(section);
  const std::string folded_key = UnicodeUpper(key);
  bool in_section = false;
  // The section's last line that is not blank: new keys go after it.
  std::optional<LineSpan> insert_after;
  for (const LineSpan& span : SplitLines(text)) {
    const std::string_view line =
        std::string_view(text).substr(span.begin, span.content_end - span.begin);
    const IniLine parsed = ParseLine(line);
    if (parsed.kind == IniLine::Kind::kSection) {
      if (in_section) break;  // Only the first occurrence of the section counts.
      in_section = UnicodeUpper(parsed.name) == folded_section;
      if (in_section) insert_after = span;
      continue;
    }
    if (!in_section) continue;
    if (parsed.kind == IniLine::Kind::kKey && UnicodeUpper(parsed.name) == folded_key) {
      const std::size_t value_begin = span.begin + parsed.value_offset;
      return text.substr(0, value_begin) + value + text.substr(span.content_end);
    }
    if (!Trim(line).empty()) insert_after = span;
  }
  const std::string key_line = key + "=" + value;
  if (insert_after) {
    const LineSpan& span = *insert_after;
    if (span.end == span.content_end) {  // Last line of a file without a final line end.
      return text.substr(0, span.end) + std::string(eol) + key_line + text.substr(span.end);
    }
    return text.substr(0, span.end) + key_line + std::string(eol) + text.substr(span.end);
  }
  std::string result = text;
  if (!result.empty() && result.back() != '\n' && result.back() != '\r') result += eol;
  const std::vector<LineSpan> lines = SplitLines(result);
  if (!lines.empty()) {
    const LineSpan& last = lines.back();
    if (!Trim(std::string_view(result).substr(last.begin, last.content_end - last.begin)).empty()) {
      result += eol;  // A blank line between the sections, as Windows writes them.
    }
  }
  result += "[" + section + "]" + std::string(eol) + key_line + std::string(eol);
  return result;
}

}  // namespace

IniReader::IniReader(const std::string& path) {
  std::string bytes;
  if (ReadWholeFile(path, bytes) != 0) return;
  Parse(bytes);
}

IniReader IniReader::OfBytes(std::string_view bytes) {
  IniReader reader;
  reader.Parse(bytes);
  return reader;
}

void IniReader::Parse(std::string_view bytes) {
  loaded_ = true;
  const DecodedText file = DecodeFileBytes(bytes);
  std::map<std::string, std::string>* keys = nullptr;
  for (const LineSpan& span : SplitLines(file.text)) {
    const IniLine line =
        ParseLine(std::string_view(file.text).substr(span.begin, span.content_end - span.begin));
    if (line.kind == IniLine::Kind::kSection) {
      const auto [it, inserted] = sections_.try_emplace(UnicodeUpper(line.name));
      // A repeated section is ignored, so that the first occurrence wins.
      keys = inserted ? &it->second : nullptr;
    } else if (line.kind == IniLine::Kind::kKey && keys != nullptr) {
      // A NUL ends the value, as it ends the text a C string reader hands back.
      const std::string_view value = line.value.substr(0, line.value.find('\0'));
      keys->try_emplace(UnicodeUpper(line.name), Unquote(Trim(value)));
    }
  }
}

std::string IniReader::Read(std::string_view section, std::string_view key,
                            std::string_view default_value) const {
  const auto found_section = sections_.find(UnicodeUpper(Trim(section)));
  if (found_section == sections_.end()) return std::string(default_value);
  const auto found_key = found_section->second.find(UnicodeUpper(Trim(key)));
  if (found_key == found_section->second.end()) return std::string(default_value);
  return std::string(CutCharacters(found_key->second, kIniValueMaxLength));
}

std::vector<std::string> IniReader::ReadAll(std::string_view key) const {
  std::vector<std::string> values;
  const std::string folded_key = UnicodeUpper(Trim(key));
  for (const auto& [name, keys] : sections_) {
    const auto found = keys.find(folded_key);
    if (found != keys.end()) values.emplace_back(CutCharacters(found->second, kIniValueMaxLength));
  }
  return values;
}

std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view default_value) {
  return IniReader(path).Read(section, key, default_value);
}

Status WriteIniString(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view value) {
  std::string bytes;
  const int read_error = ReadWholeFile(path, bytes);
  if (read_error != 0 && read_error != ENOENT) {
    return Status::WriteFailed(path, std::strerror(read_error));
  }

  const DecodedText file = DecodeFileBytes(bytes);
  // A text that itself starts with U+FEFF (a UTF-16 or UTF-32 file whose mark is doubled)
  // keeps a mark in front of it, or the next read would take that character for the mark.
  const bool mark = file.utf8_bom || file.text.starts_with(kUtf8Bom);
  std::string content = mark ? std::string(kUtf8Bom) : std::string();
  content += SetIniValue(file.text, EncodeName(section), EncodeName(key), EncodeValue(value));
  const int write_error = ReplaceFileContents(path, content);
  if (write_error != 0) return Status::WriteFailed(path, std::strerror(write_error));
  return Status::Ok();
}

std::string IniWriteErrorText(const Status& status) {
  return "Unable to write to " + status.path();
}

}  // namespace quarvex
