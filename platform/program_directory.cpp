// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace quarvex {
namespace {

// The directory of the running executable. When /proc is not there to ask, the
// current directory is the best remaining guess.
std::string ExecutableDirectory() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer);
  if (length <= 0 || static_cast<std::size_t>(length) >= sizeof buffer) return "./";
  const std::string executable(buffer, static_cast<std::size_t>(length));
  const std::size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return "./";
  return executable.substr(0, slash + 1);
}

}  // namespace

std::string ProgramDirectory() {
  static const std::string directory = ExecutableDirectory();
  return directory;
}

bool RegularFileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace quarvex
