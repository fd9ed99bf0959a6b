// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

namespace quarvex {

// The directory of the running executable (from /proc/self/exe on Linux), ending in a
// path separator: where the program's files lie unless its caller names another folder.
std::string ProgramDirectory();

// Whether a regular file (not a directory) exists at `path`.
bool RegularFileExists(const std::string& path);

}  // namespace quarvex
