// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace quarvex::testing {

// The outcome of one run of an outside program.
struct ProcessRun {
  // False when the program could not be started; `error` says why.
  bool started = false;
  // True when the program outlived its time and was killed with its process group.
  bool timed_out = false;
  // The exit status, or 128 + the signal number when a signal ended it.
  int exit_code = -1;
  std::string out;
  std::string err;
  std::string error;
};

// Starts argv[0] (a path, not searched on PATH) with `argv`, without a shell, stdin from
// /dev/null, stdout and stderr collected through files in `scratch_dir` (which must
// exist). The program runs in a process group of its own; when it has not ended after
// `timeout` the whole group is killed. Whatever the group left running after the program
// ended is killed too, so nothing holds files the caller is about to remove.
ProcessRun RunProcess(const std::vector<std::string>& argv, const std::string& scratch_dir,
                      std::chrono::milliseconds timeout);

// The Chromium to run: the path in QUARVEX_CHROMIUM when that is set (empty when it is
// not an executable file), else /usr/bin/chromium, else `chromium` found on PATH, else
// empty.
std::string FindChromium();

// Chromium's switches for a quiet headless run in a closed network with its own fresh
// profile in `profile_dir`; file:// pages may read other file:// pages, and shared memory
// is kept out of /dev/shm, which small containers limit.
std::vector<std::string> HeadlessChromiumArgs(const std::string& chromium,
                                              const std::string& profile_dir);

}  // namespace quarvex::testing
