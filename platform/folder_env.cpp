// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/folder_env.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/clock.h"
#include "platform/file_io.h"
#include "platform/program_directory.h"

namespace quarvex {
namespace {

// Answers file, folder and clock queries from the running machine through one shared object
// without fields, so concurrent calls have no member state to race on.
class RealEnv final : public FolderEnv {
 public:
  bool ReadFile(const std::string& path, std::string* bytes) override {
    return ReadWholeFile(path, *bytes) == 0;
  }
  bool IsFile(const std::string& path) override { return RegularFileExists(path); }
  std::vector<std::string> ListFolder(const std::string& folder) override {
    std::vector<std::string> names;
    std::error_code error;
    // The error_code overloads report failure without throwing; an error midway ends the loop and
    // keeps the names gathered so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
      names.push_back(entry->path().filename().string());
    }
    // Directory iteration order is unspecified, so sorting makes the list repeatable.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::int64_t NowMs() override { return MillisecondClock(); }
};

}  // namespace

FolderEnv& RealFolderEnv() {
  static RealEnv env;
  return env;
}

}  // namespace quarvex
