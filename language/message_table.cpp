// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/message_table.h"

#include <filesystem>
#include <system_error>

#include "platform/code_page.h"
#include "platform/ini_file.h"
#include "platform/unicode_marks.h"

namespace quarvex {
namespace {

// Expands the same list that declares the fields of MessageTable, so each key is spelled as its
// field and the order is the table's.
constexpr MessageEntry kEntries[] = {
#define QUARVEX_MESSAGE(key, text) {#key, &MessageTable::key},
#include "language/message_keys.def"
#undef QUARVEX_MESSAGE
};

}  // namespace

std::span<const MessageEntry> MessageEntries() { return kEntries; }

std::string LanguageFilePath(const std::string& directory, const std::string& language) {
  // A language name must never lead the program outside its own directory.
  if (language.empty() || language == "." || language == ".." ||
      language.find_first_of("/\\") != std::string::npos) {
    return {};
  }
  const std::string wanted = language + ".lng";
  std::error_code error;
  // The exact name is tried first, so it wins over files that differ from it only in case.
  // `directory` is joined as it stands and must end in a separator.
  if (std::filesystem::exists(directory + wanted, error)) return directory + wanted;
  // Language names match file names without regard to letter case: ENGLISH reads English.lng.
  const std::string folded = UnicodeUpper(wanted);
  // The error code keeps a missing or unreadable directory from throwing; the loop then ends and
  // the name as asked for is returned.
  for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
       it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (UnicodeUpper(name) == folded) return directory + name;
  }
  // This path names no file that was found, so a caller that needs the file must check for it.
  return directory + wanted;
}

void LoadMessages(MessageTable& table, const std::string& directory, const std::string& language) {
  const std::string path = LanguageFilePath(directory, language);
  if (path.empty()) return;
  const IniReader reader(path);
  // Passing the current text as the default is what keeps an entry whose key is missing.
  for (const auto& [key, entry] : kEntries) {
    table.*entry = reader.Read(kMessagesSection, key, table.*entry);
  }
}

std::string HelpPagePath(const std::string& directory, const std::string& language,
                         const std::string& fallback) {
  // Only a language that is there has a page of its own.
  const std::string file = LanguageFilePath(directory, language);
  std::error_code error;
  if (!file.empty() && std::filesystem::is_regular_file(file, error)) {
    // The path ends in ".lng" in some letter case, four bytes, so the page takes the file's own
    // spelling: English.lng leads to English.htm, even when asked for as ENGLISH.
    const std::string page = file.substr(0, file.size() - 4) + ".htm";
    if (std::filesystem::is_regular_file(page, error)) return page;
  }
  return directory + fallback;
}

std::string LanguageOwnName(const std::string& directory, const std::string& language) {
  const std::string path = LanguageFilePath(directory, language);
  if (path.empty()) return language;
  const std::string name = IniReader(path).Read("Language", "name", "");
  // A name that is present but empty also falls back to `language`.
  return name.empty() ? language : name;
}

}  // namespace quarvex
