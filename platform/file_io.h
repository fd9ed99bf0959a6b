// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

namespace quarvex {

// Reads the whole file at `path` into `out`. Returns 0 or the errno of the failure.
int ReadWholeFile(const std::string& path, std::string& out);

// Writes all of `data` to `fd`, resuming after short writes and interruptions.
// Returns 0 or the errno of the failure.
int WriteAll(int fd, std::string_view data);

// Replaces the content of the file at `path` (the file a symbolic link points to, not
// the link) with `content`: writes a temporary file beside it, flushes it to disk and
// renames it over the original, keeping the original's permissions (a new file gets
// 0666 less the umask). Returns 0 or the errno of the failure; on failure the
// temporary file is gone and the original is untouched.
int ReplaceFileContents(const std::string& path, std::string_view content);

}  // namespace quarvex
