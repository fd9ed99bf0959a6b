// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/fuzz_support.h"

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace quarvex::fuzz {
namespace {

// The length of the well-formed UTF-8 sequence at `pos`, 0 when none starts there:
// no overlong forms, no surrogates, nothing beyond U+10FFFF.
std::size_t SequenceLength(std::string_view text, std::size_t pos) {
  // Bytes are compared as unsigned because plain char may be signed, which would make every byte
  // from 0x80 up negative.
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(pos);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // Allowed range of the second byte.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    // The second byte decides the edge cases: E0 80 80 would be an overlong form, so E0 needs at
    // least A0, and ED A0 80 would be the surrogate U+D800, so ED stops at 9F.
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  // Must come before the reads below, which index up to pos + length - 1 unchecked.
  if (pos + length > text.size()) return 0;
  if (byte(pos + 1) < low || byte(pos + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(pos + i) < 0x80 || byte(pos + i) > 0xBF) return 0;
  }
  return length;
}

class Scratch {
 public:
  Scratch() {
    const bool shm = access("/dev/shm", W_OK) == 0;
    std::string pattern =
        (shm ? std::filesystem::path("/dev/shm") : std::filesystem::temp_directory_path()) /
        "quarvex-fuzz-XXXXXX";
    // mkdtemp replaces the X's inside the string itself, so path_ can be built from it only after
    // this call.
    Check(mkdtemp(pattern.data()) != nullptr, "cannot create the scratch folder");
    path_ = pattern + "/";
  }
  ~Scratch() {
    // With an error code remove_all reports failure without a filesystem exception, which would
    // end the process if it left a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, while the other may still use it.
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace

void Check(bool condition, std::string_view what) {
  if (condition) return;
  std::fprintf(stderr, "\nquarvex fuzz check failed: %.*s\n", static_cast<int>(what.size()),
               what.data());
  // abort runs no static destructors, so the scratch folder stays behind after a failed check.
  std::abort();
}

const std::string& ScratchDirectory() {
  static const Scratch scratch;
  return scratch.path();
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffer, so a write that fails only then still shows in the state checked
  // next.
  out.close();
  Check(static_cast<bool>(out), "cannot write a scratch file");
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

bool IsUtf8(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = SequenceLength(text, pos);
    if (length == 0) return false;
    pos += length;
  }
  return true;
}

std::string ReplaceInvalidUtf8(std::string_view text) {
  std::string out;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t length = SequenceLength(text, pos);
    if (length == 0) {
      out += "\xEF\xBF\xBD";
      // Moving on by one byte lets a sequence start right after a broken one: E2 82 41 gives two
      // replacements and then "A".
      ++pos;
    } else {
      out.append(text.substr(pos, length));
      pos += length;
    }
  }
  return out;
}

std::size_t CountCharacters(std::string_view utf8) {
  std::size_t characters = 0;
  for (const char c : utf8) {
    // Continuation bytes have the form 10xxxxxx and are skipped, so C3 A9 counts as one character.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  }
  return characters;
}

}  // namespace quarvex::fuzz
