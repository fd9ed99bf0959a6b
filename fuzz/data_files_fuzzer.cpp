// SPDX-License-Identifier: GPL-3.0-or-later
// Alphabet and language files with arbitrary bytes: the input is the first alphabet
// file and the English language file of a program folder whose second alphabet file is
// well formed. Loading never fails, the alphabet list stops at the first file without a
// name, alphabets fit in 255 bytes, every message text is UTF-8, and no language name
// leads out of the program's folder.

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/alphabet_files.h"
#include "fuzz/fuzz_support.h"
#include "language/message_table.h"

namespace quarvex::fuzz {
namespace {

// The program folder, made on first use with a second alphabet file that always names
// itself "English".
const std::string& ProgramFolder() {
  static const std::string folder = [] {
    const std::string path = ScratchDirectory() + "program/";
    std::filesystem::create_directory(path);
    WriteFile(path + "2.abc", "[General]\nbig_abc=AB\nsmall_abc=ab\n[ENGLISH]\nlanguage=English\n");
    return path;
  }();
  return folder;
}

// Every text of a message table, for the checks that hold for each.
template <typename Table>
auto Texts(Table& table) {
  std::vector<decltype(&table.mTooLong)> texts;
  for (const MessageEntry& entry : MessageEntries()) texts.push_back(&(table.*entry.text));
  return texts;
}

void CheckAlphabets(std::string_view folder) {
  const std::vector<std::string> names = AlphabetDisplayNames(std::string(folder), "ENGLISH");
  // 1.abc is the input; 2.abc always has a name, so the list holds both or neither.
  Check(names.empty() || (names.size() == 2 && names[1] == "English"),
        "alphabet list does not stop at the first file without a name");
  for (const std::string& name : names) {
    Check(!name.empty() && IsUtf8(name), "alphabet name empty or not UTF-8");
  }
  Check(AlphabetDisplayNames(std::string(folder), "").empty(), "names for no language");

  LetterTables tables;
  LoadAlphabet(tables, std::string(folder), 0);
  Check(tables.UpperAlphabet.size() <= 255 && tables.LowerAlphabet.size() <= 255,
        "alphabet longer than 255 bytes");
  LoadAlphabet(tables, std::string(folder), -1);  // 0.abc does not exist.
  Check(tables.UpperAlphabet.empty() && tables.LowerAlphabet.empty(),
        "a missing alphabet file left the old alphabet in place");
}

// Marks the entries a load left alone (unless the file holds this very text).
constexpr char kMark = '\x01';

void CheckMessages(const std::string& folder) {
  // Loaded over two different tables: a text the file does not hold keeps what was
  // there, one it holds is the same in both.
  MessageTable loaded;
  LoadMessages(loaded, folder, "ENGLISH");
  MessageTable marked;
  for (std::string* text : Texts(marked)) text->assign(1, kMark);
  LoadMessages(marked, folder, "english");  // Found without regard to case.
  const MessageTable defaults;
  const auto loaded_texts = Texts(loaded);
  const auto marked_texts = Texts(marked);
  const auto default_texts = Texts(defaults);
  for (std::size_t i = 0; i < loaded_texts.size(); ++i) {
    Check(IsUtf8(*loaded_texts[i]), "message text is not UTF-8");
    const bool kept = *marked_texts[i] == std::string_view(&kMark, 1);
    Check(*loaded_texts[i] == *marked_texts[i] || (kept && *loaded_texts[i] == *default_texts[i]),
          "message text depends on what the table held before");
  }
}

// A language name taken from the input never names a file outside the folder.
void CheckLanguagePath(const std::string& folder, std::string_view bytes) {
  const std::string name(bytes.substr(0, std::min<std::size_t>(bytes.find('\n'), 24)));
  const std::string path = LanguageFilePath(folder, name);
  if (path.empty()) return;
  Check(path.starts_with(folder), "language file outside the folder");
  const std::string file = path.substr(folder.size());
  Check(!file.empty() && file.find('/') == std::string::npos,
        "language name leads out of the folder");
}

}  // namespace
}  // namespace quarvex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvex::fuzz;
  const std::string_view bytes = AsText(data, size);
  const std::string& folder = ProgramFolder();
  WriteFile(folder + "1.abc", bytes);
  WriteFile(folder + "ENGLISH.lng", bytes);
  CheckAlphabets(folder);
  CheckMessages(folder);
  CheckLanguagePath(folder, bytes);
  return 0;
}
