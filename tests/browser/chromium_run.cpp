// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/chromium_run.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

// Finds a Chromium binary, assembles its switches and runs a program under a time limit.
// RunProcess spawns the program in its own process group with output redirected to files, polls
// until it ends or the deadline passes, kills what is left of the group and only then reads the
// files back. Failures are returned in ProcessRun: a start or wait failure sets error, and running
// out of time sets timed_out.
extern char** environ;

namespace quarvex::testing {
namespace {

// A file that cannot be opened yields an empty string, so missing output looks the same as no
// output.
std::string ReadWhole(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The regular-file test matters because a directory also passes X_OK, where it means permission to
// search.
bool IsExecutableFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
         ::access(path.c_str(), X_OK) == 0;
}

// Uses the shell's convention: a process ended by SIGKILL (9) gives 137.
int ExitCode(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return -1;
}

}  // namespace

ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& scratch_dir,
                      std::chrono::milliseconds timeout) {
  ProcessRun run;
  // Files rather than pipes, so a program with much output cannot block on a full pipe while this
  // side only waits. A second run in the same directory overwrites them.
  const std::string out_path = scratch_dir + "/process-stdout.txt";
  const std::string err_path = scratch_dir + "/process-stderr.txt";

  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, out_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, STDERR_FILENO, err_path.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  // A group of its own, so a hung browser is killed with its helper processes.
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  // Group 0 means a new group whose id is the child's own pid, which is what lets kill(-pid) below
  // reach it.
  posix_spawnattr_setpgroup(&attributes, 0);

  // The pointers refer to the strings in argv, which must hold at least the program's path. The
  // null pointer at the end marks where the list stops.
  std::vector<char*> raw_argv;
  for (const std::string& arg : argv) raw_argv.push_back(const_cast<char*>(arg.c_str()));
  raw_argv.push_back(nullptr);

  pid_t pid = 0;
  // posix_spawn returns the error number itself, so errno is not consulted.
  const int spawn_error =
      ::posix_spawn(&pid, raw_argv[0], &files, &attributes, raw_argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  posix_spawnattr_destroy(&attributes);
  if (spawn_error != 0) {
    run.error = std::string("cannot start ") + argv[0] + ": " + std::strerror(spawn_error);
    return run;
  }
  run.started = true;

  // The steady clock is not moved by changes to the system time.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  bool reaped = false;
  for (;;) {
    // With WNOHANG the call returns 0 while the child still runs, so the loop goes on to check the
    // deadline.
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      reaped = true;
      break;
    }
    // An interrupted call is no failure; the loop simply tries again.
    if (done < 0 && errno != EINTR) {
      run.error = std::string("waitpid failed: ") + std::strerror(errno);
      break;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      run.timed_out = true;
      ::kill(-pid, SIGKILL);
      // This wait blocks, which is fine after SIGKILL, and collects the child so that no zombie
      // remains.
      reaped = ::waitpid(pid, &status, 0) == pid;
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ::kill(-pid, SIGKILL);  // helpers that outlived the browser; no group left is fine
  // Without a collected status the exit code keeps its default of -1.
  if (reaped) run.exit_code = ExitCode(status);
  run.out = ReadWhole(out_path);
  run.err = ReadWhole(err_path);
  return run;
}

std::string FindChromium() {
  if (const char* chosen = std::getenv("QUARVEX_CHROMIUM"); chosen != nullptr) {
    return IsExecutableFile(chosen) ? chosen : "";
  }
  if (IsExecutableFile("/usr/bin/chromium")) return "/usr/bin/chromium";
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "");
  // Empty entries, which PATH lookup traditionally takes as the current directory, are skipped.
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (!folder.empty() && IsExecutableFile(folder + "/chromium")) return folder + "/chromium";
  }
  return "";
}

std::vector<std::string> HeadlessChromiumArgs(const std::string& chromium,
                                              const std::string& profile_dir) {
  // Without the network switches Chromium keeps trying to reach its services. Shared
  // memory under /dev/shm is 64 MB in many containers, too small for the renderer of a
  // page of several megabytes: /tmp holds it instead.
  return {chromium,
          "--headless",
          "--no-sandbox",
          "--disable-gpu",
          "--disable-dev-shm-usage",
          "--disable-quic",
          "--no-first-run",
          "--disable-background-networking",
          "--disable-component-update",
          "--disable-sync",
          "--user-data-dir=" + profile_dir,
          "--allow-file-access-from-files"};
}

}  // namespace quarvex::testing
