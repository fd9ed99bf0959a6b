// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/folder_env.h"

namespace quarvex::testing {

// A program folder in memory: files by path, a read count per path, and a clock that
// moves only by `clock_step` at each reading. Nothing touches the disk.
class FakeFolderEnv final : public FolderEnv {
 public:
  bool ReadFile(const std::string& path, std::string* bytes) override {
    std::lock_guard lock(mutex_);
    ++reads[path];
    const auto found = files.find(path);
    if (found == files.end()) return false;
    *bytes = found->second;
    return true;
  }
  bool IsFile(const std::string& path) override {
    std::lock_guard lock(mutex_);
    return files.contains(path);
  }
  std::vector<std::string> ListFolder(const std::string& folder) override {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;  // the map's order is the byte order
    for (const auto& [path, bytes] : files) {
      if (path.starts_with(folder) && path.find('/', folder.size()) == std::string::npos) {
        names.push_back(path.substr(folder.size()));
      }
    }
    return names;
  }
  std::int64_t NowMs() override {
    std::lock_guard lock(mutex_);
    const std::int64_t now = clock;
    clock += clock_step;
    return now;
  }

  // How many times `path` was asked for.
  int ReadsOf(const std::string& path) {
    std::lock_guard lock(mutex_);
    return reads[path];
  }

  std::map<std::string, std::string> files;
  std::map<std::string, int> reads;
  std::int64_t clock = 1000;
  std::int64_t clock_step = 0;

 private:
  std::mutex mutex_;
};

}  // namespace quarvex::testing
