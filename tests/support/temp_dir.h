// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quarvex::testing {

// A fresh directory under the system's temporary folder, removed with its contents when
// the object goes. path() ends in a separator, like the program's directory.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::string& path() const { return path_; }
  // Writes `bytes` to the file `name` inside the directory and returns its path.
  std::string Write(const std::string& name, const std::string& bytes) const;
  // The whole content of the file `name`, empty when it does not exist.
  std::string Read(const std::string& name) const;

 private:
  std::string path_;
};

// The English alphabet file used by the fixtures (display names English / Английский).
std::string EnglishAlphabetFile();

}  // namespace quarvex::testing
