// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quarvex {

// What the core reads of the outside world while it opens a program folder and counts:
// its files and the clock. The front ends hand the real one (RealFolderEnv); a test hands
// a fake that serves files from memory and a clock it moves itself. Implementations must
// be safe to call from several threads at once.
class FolderEnv {
 public:
  virtual ~FolderEnv() = default;

  // Reads the whole file at `path` into `*bytes`. Returns false when it cannot be read
  // (missing, a folder, no permission); `*bytes` is then unspecified.
  virtual bool ReadFile(const std::string& path, std::string* bytes) = 0;
  // Whether `path` names a regular file (following a symbolic link).
  virtual bool IsFile(const std::string& path) = 0;
  // The names (not paths) of the entries of `folder`, sorted by byte; empty when the
  // folder cannot be read.
  virtual std::vector<std::string> ListFolder(const std::string& folder) = 0;
  // Milliseconds from a fixed, steady point; only differences are meaningful.
  virtual std::int64_t NowMs() = 0;
};

// The file system and the steady clock of the machine. Holds no state: the one instance
// stands for the machine itself and lives as long as the process.
FolderEnv& RealFolderEnv();

}  // namespace quarvex
