// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/temp_dir.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quarvex::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "quarvex-test-XXXXXX").string();
  // mkdtemp overwrites the six X's in place, so `pattern` holds the real name afterwards. The
  // separator is added only then, since the template must end in the X's.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern + "/";
}

TempDir::~TempDir() {
  // With an error code remove_all reports failure without throwing a filesystem error, which would
  // end the program if it left a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string TempDir::Write(const std::string& name, const std::string& bytes) const {
  const std::string file = path_ + name;
  // The temporary stream closes at the end of this statement, so the bytes are flushed before the
  // path is returned.
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

std::string TempDir::Read(const std::string& name) const {
  std::ifstream in(path_ + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string EnglishAlphabetFile() {
  return "[General]\nbig_abc=ABCDEFGHIJKLMNOPQRSTUVWXYZ\nsmall_abc=abcdefghijklmnopqrstuvwxyz\n"
         "[ENGLISH]\nlanguage=English\n[RUSSIAN]\nlanguage=Английский\n";
}

}  // namespace quarvex::testing
