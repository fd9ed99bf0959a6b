// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <string>

#include "engine/search_host.h"
#include "platform/status.h"

namespace quarvex {

// The settings file (in the folder WritableFolders chooses) and its keys, all in section "General".
inline constexpr const char* kSettingsFileName = "Quarvex.ini";
inline constexpr const char* kGeneralSection = "General";
inline constexpr const char* kSearchKey = "Search";
inline constexpr const char* kLanguageKey = "Language";
inline constexpr const char* kOtherWordsOnPageKey = "OtherWordsOnPage";
inline constexpr const char* kDefaultSearchValue = "2";

// The path of the settings file in `directory`.
std::string SettingsPath(const std::string& directory);

// The stored "Search" value, "2" when missing.
std::string ReadSearchSetting(const std::string& directory);
// Stores `depth` as "1".."4" under "Search", making `directory` first when it is missing.
Status WriteSearchSetting(const std::string& directory, SearchDepth depth);

// The depth a stored value restores: "1", "3" and "4" compared exactly; anything else,
// "2" included, restores nothing.
std::optional<SearchDepth> StoredDepth(const std::string& value);

// The stored "Language" value, empty when missing.
std::string ReadLanguageSetting(const std::string& directory);
// Stores `language` under "Language", making `directory` first when it is missing.
Status WriteLanguageSetting(const std::string& directory, const std::string& language);

// Whether the page carries the other words of each counting variant: the stored
// "OtherWordsOnPage" is "1"; off when missing or anything else.
bool ReadOtherWordsOnPageSetting(const std::string& directory);
// Stores `on` as "1" or "0" under "OtherWordsOnPage", making `directory` first when it is missing.
Status WriteOtherWordsOnPageSetting(const std::string& directory, bool on);

}  // namespace quarvex
