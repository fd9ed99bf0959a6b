#pragma once

#include <string>
#include <vector>

#include "letters/letter_tables.h"

namespace quarvex {

// Alphabet files are numbered 1.abc .. kMaxAlphabetFiles.abc in the program's directory.
inline constexpr int kMaxAlphabetFiles = 100;

// The path of alphabet file `number` in `directory`.
std::string AlphabetPath(const std::string& directory, int number);

// The display names the alphabet list shows for `language`: read from 1.abc, 2.abc, ...
// (section `language`, key "language") up to the first missing file or missing name.
// Entry i stands for file i + 1. Empty when `language` is empty.
std::vector<std::string> AlphabetDisplayNames(const std::string& directory,
                                              const std::string& language);

// Fills UpperAlphabet and LowerAlphabet from the file of list entry `index` (file
// index + 1; -1 for no selection names 0.abc): keys "big_abc" and "small_abc" of section
// "General", converted to the 8-bit code page and cut at 255. A missing file or key
// gives the empty string; both strings are replaced on every call.
void LoadAlphabet(LetterTables& tables, const std::string& directory, int index);

// The alphabets of files 1.abc, 2.abc, ... up to the first missing file, each read once
// as LoadAlphabet reads it (entry i: file i + 1), for counts that share them read-only.
std::vector<LetterTables> LoadAlphabetFiles(const std::string& directory);

// The entry the language refresh preselects: "English" for ENGLISH, "Русский" for
// RUSSIAN, looked up without regard to case; -1 for no selection.
int PreselectedAlphabetIndex(const std::vector<std::string>& names, const std::string& language);

}  // namespace quarvex
