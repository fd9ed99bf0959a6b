// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "letters/letter_folding.h"
#include "platform/folder_env.h"

namespace quarvex {

// The folder, inside the program's folder, that holds one table file per script with the
// traditional letter values of its classic ciphers (JSON with // comments).
inline constexpr const char* kCipherFolder = "ciphers/";

// One classic cipher: a fixed value per letter, outside the family of counting variants.
struct CipherTable {
  std::string name;     // stable name, as the JSON spells it: "isopsephy"
  std::string message;  // the language files' key of its display name
  // Capital letter (or the letter, in a script without case) -> value.
  std::map<char32_t, std::int64_t> values;
  // Whether the values are the alphabet file's own order (1 for its first letter) and so
  // are filled in by ForAlphabet rather than read from the table file.
  bool alphabet_ordinal = false;

  // The table for `alphabet`: an ordinal one gets its values from the alphabet's letters.
  CipherTable ForAlphabet(const AlphabetText& alphabet) const;
};

// The ciphers of one script's table file.
struct ScriptCiphers {
  std::string script;
  char32_t first = 0;  // the code points of the alphabets it serves, both ends included
  char32_t last = 0;
  std::vector<CipherTable> ciphers;
};

// Reads one table file's text. Returns false with `error` set (the fault, in English)
// when it is not such a table; nothing is thrown.
bool ParseScriptCiphers(std::string_view text, ScriptCiphers* out, std::string* error);

// The table files (*.json) of `directory` + kCipherFolder, read through `env`, by name;
// one that cannot be read or parsed is passed over.
std::vector<ScriptCiphers> ReadCipherScripts(FolderEnv& env, const std::string& directory);

// The ciphers of the first of `scripts` whose code points hold the first letter of
// `alphabet` (capitals first), each made ForAlphabet; empty when none serves that script.
std::vector<CipherTable> CiphersForAlphabet(const std::vector<ScriptCiphers>& scripts,
                                            const AlphabetText& alphabet);

// As above, over the table files of `directory` read from the disk.
std::vector<CipherTable> CiphersForAlphabet(const std::string& directory,
                                            const AlphabetText& alphabet);

// One letter of a phrase under a cipher.
struct CipherLetter {
  std::string letter;  // UTF-8, as the cipher reads it (the capital, folded)
  std::int64_t value = 0;
  bool valued = true;  // false: a letter of the alphabet that the cipher gives no value
};

// A phrase read under one cipher.
struct CipherReading {
  std::vector<CipherLetter> letters;
  std::int64_t value = 0;
  bool unvalued_letters = false;  // some letter counted 0 for want of a value
};

// Reads `phrase` (UTF-8) under `cipher` (made ForAlphabet): folded as the count folds it
// for `alphabet` with the cipher's letters, capitals taken, then folded again onto the cipher's
// letters (with the alphabet's own pairs). A letter of the cipher adds its value; a letter of the
// alphabet without one adds 0; anything else (blanks, digits, other scripts) is passed over.
CipherReading ReadWithCipher(std::string_view phrase, const CipherTable& cipher,
                             const AlphabetText& alphabet);

// Reads as ReadWithCipher does, one cipher over many words: each character is folded and
// looked up once, on its first use, and kept (folding goes character by character).
// `cipher` and `alphabet` must outlive the reader.
class CipherReader {
 public:
  CipherReader(const CipherTable& cipher, const AlphabetText& alphabet);

  // As ReadWithCipher(text, cipher, alphabet).
  CipherReading Read(std::string_view text);
  // As ReadWithCipher(text, cipher, alphabet).value, without the letters.
  std::int64_t Value(std::string_view text);

 private:
  // What one character of the phrase is under the cipher.
  struct Reading {
    bool letter = false;  // false: passed over
    bool valued = false;
    char32_t folded = 0;
    std::int64_t value = 0;
  };
  const Reading& Of(char32_t code);

  const CipherTable& cipher_;
  const AlphabetText& alphabet_;
  AlphabetText listed_;   // the alphabet with the cipher's letters
  AlphabetText folding_;  // the cipher's letters alone
  std::unordered_map<char32_t, Reading> known_;
};

// "Λ 30 + Α 1 + Τ 300 = 331": the letters and their sum; "0" without letters. With
// `isolated`, each letter stands between the Unicode isolates U+2068 and U+2069, so that a
// right-to-left letter leaves the sum in its order where the text has no markup.
std::string CipherBreakdown(const CipherReading& reading, bool isolated = false);

// `text` between the Unicode isolates U+2068 (first strong isolate) and U+2069 (pop
// directional isolate): it keeps its own direction without turning what stands around it.
std::string IsolatedText(const std::string& text);

}  // namespace quarvex
