// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "letters/letter_folding.h"
#include "letters/letter_tables.h"
#include "platform/ini_file.h"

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

// The name by which texts name alphabet file `number`: its display name in `language`,
// else in ENGLISH, else the file's name (N.abc).
std::string AlphabetDisplayName(const std::string& directory, const std::string& language,
                                int number);

// The same name from a snapshot of that file.
std::string AlphabetDisplayNameOf(const IniReader& file, const std::string& language, int number);

// Fills UpperAlphabet and LowerAlphabet from the file of list entry `index` (file
// index + 1; -1 for no selection names 0.abc): keys "big_abc" and "small_abc" of section
// "General", converted to the 8-bit code page and cut at 255. A missing file or key
// gives the empty string; both strings are replaced on every call.
void LoadAlphabet(LetterTables& tables, const std::string& directory, int index);

// The alphabets of files 1.abc, 2.abc, ... up to the first missing file, each read once
// as LoadAlphabet reads it (entry i: file i + 1), for counts that share them read-only.
std::vector<LetterTables> LoadAlphabetFiles(const std::string& directory);

// The alphabet of list entry `index` (file index + 1) as its file gives it, in UTF-8:
// "big_abc" and "small_abc" of section "General", each cut at kMaxAlphabetLetters
// letters, and the pairs of its "counts_as" key. A missing file or key gives empty text.
AlphabetText LoadAlphabetText(const std::string& directory, int index);

// The alphabet an alphabet file's snapshot gives, as LoadAlphabetText reads it.
AlphabetText AlphabetTextOf(const IniReader& file);

// The alphabets of files 1.abc, 2.abc, ... up to the first missing file, each read once
// as LoadAlphabetText reads it (entry i: file i + 1), for counts that share them.
std::vector<AlphabetText> LoadAlphabetTexts(const std::string& directory);

// Whether the letters of `alphabet` can be what its file meant: no U+FFFD (a byte that
// neither UTF-8 nor windows-1251 reads) and no control character (a UTF-16 file
// without its mark).
bool AlphabetReadable(const AlphabetText& alphabet);

// The alphabet files' numbers and names, as --list-alphabets shows them.
struct AlphabetListing {
  int number = 0;                  // N of N.abc
  std::vector<std::string> names;  // the display names of every language section
  std::size_t upper_letters = 0;   // letters of big_abc and small_abc, after the cut
  std::size_t lower_letters = 0;
};

// Every alphabet file of `files`, the snapshots of 1.abc up to the first missing one (entry
// i: file i + 1; ProgramFolder::AlphabetFiles).
std::vector<AlphabetListing> ListAlphabets(const std::vector<IniReader>& files);

// The list entry (file number - 1) of `files` (as above) whose display name in any language
// section is `name`, compared without regard to case in any script; -1 when none is.
int AlphabetIndexNamed(const std::vector<IniReader>& files, const std::string& name);

// The entry the language refresh preselects: "English" for ENGLISH, "Русский" for
// RUSSIAN, looked up without regard to case; -1 for no selection.
int PreselectedAlphabetIndex(const std::vector<std::string>& names, const std::string& language);

// The key of section "General" by which an alphabet file names the interface languages
// it belongs to (upper-case names, several separated by blanks or commas).
inline constexpr char kInterfaceLanguageKey[] = "interface_language";

// The entry the language refresh preselects for the list `names` read from `directory`:
// for ENGLISH and RUSSIAN the entry of that name as above; for any other language the
// first listed file that names `language` under kInterfaceLanguageKey; -1 for none.
int PreselectedAlphabetIndex(const std::string& directory, const std::vector<std::string>& names,
                             const std::string& language);

// Whether `declared`, the value of an alphabet file's kInterfaceLanguageKey, names
// `language` (upper case).
bool DeclaresLanguage(const std::string& declared, const std::string& language);

}  // namespace quarvex
