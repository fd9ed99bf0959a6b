// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// Shared by the fuzz targets: the entry point libFuzzer (or the corpus replay) calls, a
// check that aborts with a message, and one scratch folder per process.

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace quarvex::fuzz {

// Prints `what` and aborts when `condition` is false, so that libFuzzer keeps the input
// as a crash and the corpus replay fails. Unlike assert, it stays on in release builds.
void Check(bool condition, std::string_view what);

// A folder of the process's own, ending in a separator: on the memory file system when
// there is one, because the targets write files on every input. Created on first use
// and removed, with its contents, when the process ends normally.
const std::string& ScratchDirectory();

// Writes `bytes` to the file `path`, replacing it; aborts when that fails, since a
// target that silently reads a stale file tests nothing.
void WriteFile(const std::string& path, std::string_view bytes);

// The whole content of the file `path`; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// Whether `text` is well-formed UTF-8. Written here rather than taken from the platform
// layer, so that a fault in the program's own decoder cannot hide itself.
bool IsUtf8(std::string_view text);

// `text` with every byte that starts no well-formed UTF-8 sequence replaced by U+FFFD,
// one replacement per byte.
std::string ReplaceInvalidUtf8(std::string_view text);

// The number of characters (code points) of well-formed UTF-8 text.
std::size_t CountCharacters(std::string_view utf8);

// The input as a view of characters.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

}  // namespace quarvex::fuzz
