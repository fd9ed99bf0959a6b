// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/status.h"

namespace quarvex {

// Values longer than this are cut when read.
inline constexpr std::size_t kIniValueMaxLength = 2047;

// A snapshot of one INI file, read in full when constructed and released when
// destroyed, so that "open, read a few values, release" is one object's lifetime.
// Section and key names match without regard to letter case (ASCII and Cyrillic).
// A missing or unreadable file reads as a file without keys. Files are read as
// UTF-8 (with or without byte-order mark), UTF-16 or UTF-32 with byte-order mark, or
// windows-1251 when the bytes are not valid UTF-8. Values come back as UTF-8. Lines end
// in CR LF, LF or a lone CR; a NUL ends the value it stands in.
class IniReader {
 public:
  explicit IniReader(const std::string& path);
  // A snapshot of a file's bytes already read, as the path's reader reads them. A reader
  // made so is always loaded().
  static IniReader OfBytes(std::string_view bytes);
  // A file that could not be read: no keys, not loaded().
  IniReader() = default;

  // The value of `key` in `section`, cut at kIniValueMaxLength characters;
  // `default_value` when the section or key is missing. A key present with an
  // empty value reads as the empty text.
  std::string Read(std::string_view section, std::string_view key,
                   std::string_view default_value) const;

  // The values of `key` in every section that has it, in the order of the sections'
  // folded names.
  std::vector<std::string> ReadAll(std::string_view key) const;

  // Whether the file could be read at all.
  bool loaded() const { return loaded_; }

 private:
  void Parse(std::string_view bytes);

  bool loaded_ = false;
  // Folded section name -> folded key name -> value; the first occurrence wins.
  std::map<std::string, std::map<std::string, std::string>> sections_;
};

// One-shot read: opens `path`, reads one value, releases the file.
std::string ReadIniString(const std::string& path, std::string_view section, std::string_view key,
                          std::string_view default_value);

// Writes `value` (UTF-8) under `key` in `section` of the file at `path`, creating the
// file, the section and the key as needed and leaving every other line alone. The new
// content goes to a temporary file beside the original which then replaces it, so a
// failed write leaves the file as it was. The file is written as UTF-8.
// On failure returns Status::WriteFailed naming `path`.
Status WriteIniString(const std::string& path, std::string_view section, std::string_view key,
                      std::string_view value);

// "Unable to write to %s" with the status's path: the text of a failed INI write.
std::string IniWriteErrorText(const Status& status);

}  // namespace quarvex
