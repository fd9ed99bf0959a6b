// SPDX-License-Identifier: GPL-3.0-or-later
// The INI reader and writer on arbitrary file bytes, in every encoding the reader
// knows. Whatever the file holds, values come back as UTF-8 of at most
// kIniValueMaxLength characters, a key that is missing gives the default, names match
// without regard to case, and writing one value changes that value alone.

#include <array>
#include <string>
#include <string_view>

#include "fuzz/fuzz_support.h"
#include "platform/ini_file.h"

namespace quarvex::fuzz {
namespace {

// The names the program reads, plus short ones that mutations hit easily. The seeds
// and the dictionary spell them in several cases.
constexpr std::array<std::string_view, 6> kSections = {"General", "ENGLISH", "Messages",
                                                       "S",       "Form1",   "Общие"};
constexpr std::array<std::string_view, 6> kKeys = {"big_abc", "language", "Search",
                                                   "K",       "Caption",  "Имя"};
constexpr std::size_t kProbes = kSections.size() * kKeys.size();

constexpr std::string_view kMissing = "\x01missing";
constexpr std::string_view kOtherMissing = "\x02missing";

std::string AsciiLower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

std::string AsciiUpper(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return out;
}

// Every probed value of the file, each checked for what must hold of any value.
std::array<std::string, kProbes> ReadProbes(const IniReader& reader) {
  std::array<std::string, kProbes> values;
  for (std::size_t i = 0; i < kProbes; ++i) {
    values[i] = reader.Read(kSections[i / kKeys.size()], kKeys[i % kKeys.size()], kMissing);
    Check(IsUtf8(values[i]), "value is not UTF-8");
    Check(CountCharacters(values[i]) <= kIniValueMaxLength, "value longer than the limit");
  }
  return values;
}

// How probe `i` (whose value is `value`) reads under other spellings and defaults.
void CheckLookup(const IniReader& reader, std::size_t i, const std::string& value) {
  const std::string_view section = kSections[i / kKeys.size()];
  const std::string_view key = kKeys[i % kKeys.size()];
  // The default stands in for a missing key only; a present key ignores it.
  const std::string again = reader.Read(section, key, kOtherMissing);
  Check(value == kMissing ? again == kOtherMissing : again == value,
        "default used for a present key, or not used for a missing one");
  Check(reader.Read(AsciiLower(section), AsciiUpper(key), kMissing) == value,
        "names differ by case");
  Check(reader.Read(" " + std::string(section) + "\t", key, kMissing) == value,
        "blanks around a name count");
}

// The lookups of the probes that are present and of one that is missing, and names no
// file can hold: a key name never holds '=' and a section name never a line break.
void CheckLookups(const IniReader& reader, const std::array<std::string, kProbes>& values) {
  bool missing_checked = false;
  for (std::size_t i = 0; i < kProbes; ++i) {
    const bool missing = values[i] == kMissing;
    if (missing && missing_checked) continue;
    missing_checked = missing_checked || missing;
    CheckLookup(reader, i, values[i]);
  }
  Check(reader.Read("General", "big=abc", kMissing) == kMissing, "impossible key found");
  Check(reader.Read("Gen\neral", "big_abc", kMissing) == kMissing, "impossible section found");
}

// What WriteIniString's `value` (without NUL) reads back as: invalid UTF-8 replaced, line
// breaks turned into spaces, cut at the length limit.
std::string ReadBackForm(std::string_view value) {
  std::string text = ReplaceInvalidUtf8(value);
  for (char& c : text) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  std::size_t characters = 0;
  for (std::size_t pos = 0; pos < text.size(); ++pos) {
    if ((static_cast<unsigned char>(text[pos]) & 0xC0) == 0x80) continue;
    if (characters++ == kIniValueMaxLength) return text.substr(0, pos);
  }
  return text;
}

}  // namespace
}  // namespace quarvex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvex;
  using namespace quarvex::fuzz;
  const std::string_view bytes = AsText(data, size);
  const std::string path = ScratchDirectory() + "fuzz.ini";
  WriteFile(path, bytes);

  const std::array<std::string, kProbes> before = [&] {
    const IniReader reader(path);
    Check(reader.loaded(), "an existing file did not load");
    std::array<std::string, kProbes> values = ReadProbes(reader);
    CheckLookups(reader, values);
    return values;
  }();
  Check(ReadFile(path) == bytes, "reading changed the file");

  // One value written over the file, its name picked and its text cut from the input.
  // The program's values are C strings, so the text ends at the first NUL.
  const std::size_t target =
      size == 0 ? 0 : (static_cast<std::size_t>(data[0]) * 7 + data[size - 1]) % kProbes;
  const std::string_view section = kSections[target / kKeys.size()];
  const std::string_view key = kKeys[target % kKeys.size()];
  std::string_view value = bytes.substr(size / 2);
  value = value.substr(0, value.find('\0'));
  Check(WriteIniString(path, section, key, value).ok(), "write to the scratch folder failed");

  const IniReader reader(path);
  const std::array<std::string, kProbes> after = ReadProbes(reader);
  for (std::size_t i = 0; i < kProbes; ++i) {
    if (i == target) {
      Check(after[i] == ReadBackForm(value), "written value does not read back");
    } else {
      Check(after[i] == before[i], "writing one value changed another");
    }
  }
  return 0;
}
