// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace quarvex::testing {

// The data folder of the source tree, with its trailing separator.
inline const std::string kShippedDataFolder = QUARVEX_SOURCE_DATA_DIR "/";

// The shipped interface languages: the base names of the data folder's .lng files.
inline std::vector<std::string> ShippedLanguages() {
  std::vector<std::string> languages;
  for (const auto& entry : std::filesystem::directory_iterator(kShippedDataFolder)) {
    if (entry.path().extension() == ".lng") languages.push_back(entry.path().stem().string());
  }
  return languages;
}

}  // namespace quarvex::testing
