#include "platform/program_directory.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <mutex>

namespace quarvex {
namespace {

std::string WithTrailingSeparator(std::string directory) {
  if (directory.empty() || directory.back() != '/') directory += '/';
  return directory;
}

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

// The directory in use, guarded because the window and worker threads both ask.
struct DirectoryState {
  std::mutex mutex;
  std::string directory;  // Empty until first asked or set.
};

DirectoryState& State() {
  static DirectoryState state;
  return state;
}

}  // namespace

std::string ProgramDirectory() {
  DirectoryState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  if (state.directory.empty()) state.directory = ExecutableDirectory();
  return state.directory;
}

void SetProgramDirectory(const std::string& directory) {
  DirectoryState& state = State();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.directory = directory.empty() ? ExecutableDirectory() : WithTrailingSeparator(directory);
}

bool RegularFileExists(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace quarvex
