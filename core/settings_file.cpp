// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_file.h"

#include "platform/ini_file.h"
#include "platform/writable_folders.h"

namespace quarvex {

// Reads and writes single keys of the settings file, going to the file at each call and keeping
// nothing in between. Readers return the stored text or a default. Writers make the folder first
// and ignore how that went, because the status of the write that follows is the one they return.
std::string SettingsPath(const std::string& directory) { return directory + kSettingsFileName; }

std::string ReadSearchSetting(const std::string& directory) {
  return ReadIniString(SettingsPath(directory), kGeneralSection, kSearchKey, kDefaultSearchValue);
}

Status WriteSearchSetting(const std::string& directory, SearchDepth depth) {
  // A per-user settings folder may not exist yet; the write then names the file.
  MakeFolders(directory);
  // The file holds the enumerator's number, so renumbering SearchDepth would change what
  // StoredDepth makes of files already written.
  return WriteIniString(SettingsPath(directory), kGeneralSection, kSearchKey,
                        std::to_string(static_cast<int>(depth)));
}

// The text is compared, not parsed, so "03" gives nullopt just as "2" does.
std::optional<SearchDepth> StoredDepth(const std::string& value) {
  if (value == "1") return SearchDepth::kQuick;
  if (value == "3") return SearchDepth::kHard;
  if (value == "4") return SearchDepth::kParanoic;
  return std::nullopt;
}

std::string ReadLanguageSetting(const std::string& directory) {
  return ReadIniString(SettingsPath(directory), kGeneralSection, kLanguageKey, "");
}

Status WriteLanguageSetting(const std::string& directory, const std::string& language) {
  MakeFolders(directory);
  return WriteIniString(SettingsPath(directory), kGeneralSection, kLanguageKey, language);
}

bool ReadOtherWordsOnPageSetting(const std::string& directory) {
  return ReadIniString(SettingsPath(directory), kGeneralSection, kOtherWordsOnPageKey, "0") == "1";
}

Status WriteOtherWordsOnPageSetting(const std::string& directory, bool on) {
  MakeFolders(directory);
  return WriteIniString(SettingsPath(directory), kGeneralSection, kOtherWordsOnPageKey,
                        on ? "1" : "0");
}

}  // namespace quarvex
