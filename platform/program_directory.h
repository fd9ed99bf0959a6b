#pragma once

#include <string>

namespace quarvex {

// The directory every file of the program is read from and written to: by default the
// directory of the running executable (from /proc/self/exe on Linux), always ending in
// a path separator.
std::string ProgramDirectory();

// Makes ProgramDirectory() return `directory` (a separator is appended when missing);
// an empty text restores the executable's directory. For the command line's --dir and
// for tests.
void SetProgramDirectory(const std::string& directory);

// Whether a regular file (not a directory) exists at `path`.
bool RegularFileExists(const std::string& path);

}  // namespace quarvex
