#include "platform/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/code_page.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";
// UTF-32 marks first: the little-endian one starts like UTF-16LE's.
constexpr std::string_view kUtf32LeBom{"\xFF\xFE\0\0", 4};
constexpr std::string_view kUtf32BeBom{"\0\0\xFE\xFF", 4};
constexpr std::string_view kUtf16LeBom = "\xFF\xFE";
constexpr std::string_view kUtf16BeBom = "\xFE\xFF";

// ---- UTF-8 ----------------------------------------------------------------------------

// Replaces every byte that is not part of well-formed UTF-8 by U+FFFD. What we write
// must stay valid UTF-8, or the next read would take the whole file for windows-1251.
std::string SanitizeUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    if (NextCodePoint(text, pos) == kInvalidUtf8) {
      AppendUtf8(kReplacementCharacter, out);
    } else {
      out.append(text.substr(start, pos - start));
    }
  }
  return out;
}

// The first `max_characters` code points of valid UTF-8 text.
std::string_view CutCharacters(std::string_view text, std::size_t max_characters) {
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    const bool starts_character = (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80;
    if (starts_character && characters++ == max_characters) return text.substr(0, pos);
  }
  return text;
}

// Byte order of a UTF-16 or UTF-32 file, as its byte-order mark tells.
enum class ByteOrder { kLittle, kBig };

// The code unit of `width` bytes at `i`.
char32_t UnitAt(std::string_view bytes, std::size_t i, std::size_t width, ByteOrder order) {
  char32_t unit = 0;
  for (std::size_t k = 0; k < width; ++k) {
    const std::size_t index = order == ByteOrder::kLittle ? i + width - 1 - k : i + k;
    unit = (unit << 8) | static_cast<unsigned char>(bytes[index]);
  }
  return unit;
}

std::string Utf16ToUtf8(std::string_view bytes, ByteOrder order) {
  std::string out;
  out.reserve(bytes.size());
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const char32_t unit = UnitAt(bytes, i, 2, order);
    if (unit >= 0xD800 && unit <= 0xDBFF && i + 3 < bytes.size()) {
      const char32_t low = UnitAt(bytes, i + 2, 2, order);
      if (low >= 0xDC00 && low <= 0xDFFF) {
        AppendUtf8(0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00), out);
        i += 2;
        continue;
      }
    }
    const bool lone_surrogate = unit >= 0xD800 && unit <= 0xDFFF;
    AppendUtf8(lone_surrogate ? kReplacementCharacter : unit, out);
  }
  return out;
}

std::string Utf32ToUtf8(std::string_view bytes, ByteOrder order) {
  std::string out;
  out.reserve(bytes.size() / 2);
  for (std::size_t i = 0; i + 3 < bytes.size(); i += 4) {
    const char32_t unit = UnitAt(bytes, i, 4, order);
    const bool valid = unit <= 0x10FFFF && !(unit >= 0xD800 && unit <= 0xDFFF);
    AppendUtf8(valid ? unit : kReplacementCharacter, out);
  }
  return out;
}

// ---- File contents --------------------------------------------------------------------

// A file's text as UTF-8 and how it was stored, so that a rewrite can keep the style.
struct IniText {
  std::string text;
  bool utf8_bom = false;
};

IniText DecodeFileBytes(std::string_view bytes) {
  if (bytes.starts_with(kUtf8Bom)) return {SanitizeUtf8(bytes.substr(kUtf8Bom.size())), true};
  if (bytes.starts_with(kUtf32LeBom)) return {Utf32ToUtf8(bytes.substr(4), ByteOrder::kLittle)};
  if (bytes.starts_with(kUtf32BeBom)) return {Utf32ToUtf8(bytes.substr(4), ByteOrder::kBig)};
  if (bytes.starts_with(kUtf16LeBom)) return {Utf16ToUtf8(bytes.substr(2), ByteOrder::kLittle)};
  if (bytes.starts_with(kUtf16BeBom)) return {Utf16ToUtf8(bytes.substr(2), ByteOrder::kBig)};
  // Files made on Windows are 8-bit; bytes that are not UTF-8 are taken for windows-1251.
  if (IsValidUtf8(bytes)) return {std::string(bytes)};
  return {FromCodePage(bytes)};
}

// Reads the whole file into `out`. Returns 0 or the errno of the failure.
int ReadWholeFile(const std::string& path, std::string& out) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  out.clear();
  char buffer[65536];
  int error = 0;
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got > 0) {
      out.append(buffer, static_cast<std::size_t>(got));
    } else if (got == 0) {
      break;
    } else if (errno != EINTR) {
      error = errno;
      break;
    }
  }
  close(fd);
  return error;
}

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
// one-line value, so each CR and LF becomes a space; a NUL ends the value. Values with blanks at either end or
// that are themselves enclosed in matching quotes are wrapped in double quotes, which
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
  const std::string folded_section = ToUpperText(section);
  const std::string folded_key = ToUpperText(key);
  bool in_section = false;
  // The section's last line that is not blank: new keys go after it.
  std::optional<LineSpan> insert_after;
  for (const LineSpan& span : SplitLines(text)) {
    const std::string_view line =
        std::string_view(text).substr(span.begin, span.content_end - span.begin);
    const IniLine parsed = ParseLine(line);
    if (parsed.kind == IniLine::Kind::kSection) {
      if (in_section) break;  // Only the first occurrence of the section counts.
      in_section = ToUpperText(parsed.name) == folded_section;
      if (in_section) insert_after = span;
      continue;
    }
    if (!in_section) continue;
    if (parsed.kind == IniLine::Kind::kKey && ToUpperText(parsed.name) == folded_key) {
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

// The process's file creation mask, read without changing it (umask() would, and
// another thread may be creating files meanwhile).
mode_t CurrentUmask() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.starts_with("Umask:"))
      return static_cast<mode_t>(std::strtoul(line.c_str() + 6, nullptr, 8));
  }
  return 022;
}

// Follows a symbolic link so that the rewrite replaces the file it points to rather
// than the link.
std::string ResolveTarget(const std::string& path) {
  struct stat info;
  if (lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) != nullptr ? std::string(resolved) : path;
}

std::string DirectoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

int WriteAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t written = write(fd, data.data(), data.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    data.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// Writes `content` to a temporary file beside `target`, flushes it to disk and renames
// it over `target`. Returns 0 or the errno of the failure; on failure the temporary
// file is gone and `target` is untouched.
int ReplaceFileContents(const std::string& target, std::string_view content, mode_t mode) {
  std::string temp_path = target + ".XXXXXX";
  const int fd = mkstemp(temp_path.data());
  if (fd < 0) return errno;
  int error = WriteAll(fd, content);
  if (error == 0 && fchmod(fd, mode) != 0) error = errno;
  if (error == 0 && fsync(fd) != 0) error = errno;
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && rename(temp_path.c_str(), target.c_str()) != 0) error = errno;
  if (error != 0) {
    unlink(temp_path.c_str());
    return error;
  }
  // Make the rename itself durable; the new content is in place either way.
  const int dir_fd = open(DirectoryOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir_fd >= 0) {
    fsync(dir_fd);
    close(dir_fd);
  }
  return 0;
}

}  // namespace

IniReader::IniReader(const std::string& path) {
  std::string bytes;
  if (ReadWholeFile(path, bytes) != 0) return;
  loaded_ = true;
  const IniText file = DecodeFileBytes(bytes);
  std::map<std::string, std::string>* keys = nullptr;
  for (const LineSpan& span : SplitLines(file.text)) {
    const IniLine line =
        ParseLine(std::string_view(file.text).substr(span.begin, span.content_end - span.begin));
    if (line.kind == IniLine::Kind::kSection) {
      const auto [it, inserted] = sections_.try_emplace(ToUpperText(line.name));
      // A repeated section is ignored, so that the first occurrence wins.
      keys = inserted ? &it->second : nullptr;
    } else if (line.kind == IniLine::Kind::kKey && keys != nullptr) {
      // A NUL ends the value, as it ends the text a C string reader hands back.
      const std::string_view value = line.value.substr(0, line.value.find('\0'));
      keys->try_emplace(ToUpperText(line.name), Unquote(Trim(value)));
    }
  }
}

std::string IniReader::Read(std::string_view section, std::string_view key,
                            std::string_view default_value) const {
  const auto found_section = sections_.find(ToUpperText(Trim(section)));
  if (found_section == sections_.end()) return std::string(default_value);
  const auto found_key = found_section->second.find(ToUpperText(Trim(key)));
  if (found_key == found_section->second.end()) return std::string(default_value);
  return std::string(CutCharacters(found_key->second, kIniValueMaxLength));
}

std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view default_value) {
  return IniReader(path).Read(section, key, default_value);
}

Status WriteIniString(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view value) {
  const std::string target = ResolveTarget(path);
  std::string bytes;
  const int read_error = ReadWholeFile(target, bytes);
  if (read_error != 0 && read_error != ENOENT) {
    return Status::WriteFailed(path, std::strerror(read_error));
  }
  mode_t mode = 0666 & ~CurrentUmask();
  struct stat info;
  if (read_error == 0 && stat(target.c_str(), &info) == 0) mode = info.st_mode & 07777;

  const IniText file = DecodeFileBytes(bytes);
  // A text that itself starts with U+FEFF (a UTF-16 or UTF-32 file whose mark is doubled)
  // keeps a mark in front of it, or the next read would take that character for the mark.
  const bool mark = file.utf8_bom || file.text.starts_with(kUtf8Bom);
  std::string content = mark ? std::string(kUtf8Bom) : std::string();
  content += SetIniValue(file.text, EncodeName(section), EncodeName(key), EncodeValue(value));
  const int write_error = ReplaceFileContents(target, content, mode);
  if (write_error != 0) return Status::WriteFailed(path, std::strerror(write_error));
  return Status::Ok();
}

std::string IniWriteErrorText(const Status& status) {
  return "Unable to write to " + status.path();
}

}  // namespace quarvex
