// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/writable_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace quarvex {
namespace {

// Picks the folders a run writes its settings and its page to, and creates a folder on request.
// The choice takes the environment and the write test as functions, so its rules can run without
// the real ones, which WritableFoldersOf supplies. Choosing creates nothing: a chosen folder may
// not exist until MakeFolders is called on it.
constexpr const char* kFolderName = "quarvex/";

// The XDG base folder `variable` names, else HOME + `fallback`; empty when neither is
// usable. The XDG rules ignore a relative value.
std::string BaseFolder(const EnvironmentReader& environment, const char* variable,
                       const char* fallback) {
  const char* value = environment(variable);
  // An empty value fails this test too, as its first character is the terminating NUL.
  if (value != nullptr && value[0] == '/') {
    std::string folder = value;
    if (!folder.ends_with('/')) folder += '/';
    return folder;
  }
  const char* home = environment("HOME");
  if (home == nullptr || home[0] != '/') return {};
  std::string folder = home;
  if (!folder.ends_with('/')) folder += '/';
  return folder + fallback;
}

}  // namespace

WritableFolders ChooseWritableFolders(const std::string& program_directory,
                                      const EnvironmentReader& environment,
                                      const FolderProbe& writable) {
  if (writable(program_directory)) return {program_directory, program_directory};
  const std::string config = BaseFolder(environment, "XDG_CONFIG_HOME", ".config/");
  const std::string data = BaseFolder(environment, "XDG_DATA_HOME", ".local/share/");
  // Each folder falls back by itself: with XDG_CONFIG_HOME=/c and nothing else set, the settings
  // go to /c/quarvex/ and the page stays in the program folder.
  return {config.empty() ? program_directory : config + kFolderName,
          data.empty() ? program_directory : data + kFolderName};
}

bool FolderWritable(const std::string& folder) {
  // The closing slash of the prefix keeps a name such as /usrdata/ from matching.
  if (folder.starts_with("/usr/")) return false;
  return access(folder.c_str(), W_OK) == 0;
}

WritableFolders WritableFoldersOf(const std::string& program_directory) {
  return ChooseWritableFolders(
      program_directory, [](const char* name) -> const char* { return std::getenv(name); },
      FolderWritable);
}

Status MakeFolders(const std::string& folder) {
  struct stat info;
  if (stat(folder.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) return Status::Ok();
  // Each level in turn, from the root down; one that exists already is passed over.
  for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
    // For /a/b/ the levels are /a and /a/b. The search starts at index 1, past the root's own
    // slash.
    const std::string level = folder.substr(0, slash);
    if (!level.empty() && mkdir(level.c_str(), 0700) != 0 && errno != EEXIST) {
      return Status::CreateFailed(folder, std::strerror(errno));
    }
    if (slash == std::string::npos || slash + 1 == folder.size()) break;
  }
  // mkdir gives EEXIST for a regular file as well, so only this check proves that a directory
  // stands there.
  if (stat(folder.c_str(), &info) != 0 || !S_ISDIR(info.st_mode)) {
    return Status::CreateFailed(folder, std::strerror(ENOTDIR));
  }
  return Status::Ok();
}

}  // namespace quarvex
