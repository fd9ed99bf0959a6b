// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "letters/letter_folding.h"
#include "letters/letter_tables.h"
#include "platform/code_page.h"

namespace quarvex {

// The folder, inside the program's folder, that holds the shipped word lists.
inline constexpr const char* kWordListFolder = "words/";
// The key of an alphabet file's [General] section that names its word list, a file in
// kWordListFolder.
inline constexpr const char* kWordListKey = "words";

// The words of a list that an alphabet can spell, each in its small letters (a letter
// the alphabet has only as a capital stays a capital) and each once, sorted.
struct WordList {
  // by_length[n]: the words of n letters.
  std::vector<std::vector<ShortString>> by_length;
  // named[n][i]: whether the list writes by_length[n][i] only with a capital (a name or an
  // abbreviation); line[n][i]: the 0-based line it first stands on. Examples are chosen by them.
  std::vector<std::vector<unsigned char>> named;
  std::vector<std::vector<std::uint32_t>> line;
  // spelt_at[n][i]: 0 when the alphabet's letters write by_length[n][i] as the list does;
  // else 1 + where `spellings` holds its letters as the list writes them (with accents,
  // marks, final forms), each letter ended by '\t'.
  std::vector<std::vector<std::uint32_t>> spelt_at;
  std::string spellings;

  // The words of `letters` letters; empty when there is none.
  const std::vector<ShortString>& OfLength(std::size_t letters) const;
  // The letters of word `index` of `letters` letters as the list writes them, one entry a
  // letter; empty when the alphabet's letters write it so.
  std::vector<std::string_view> Spelling(std::size_t letters, std::size_t index) const;
};

// The words of `bytes` (one a line, UTF-8, a leading byte order mark and CR LF allowed)
// that are made only of letters of `alphabet`, in the count's 8-bit code page `code`. Lines
// holding anything else (an apostrophe, a letter the alphabet lacks) are left out; a
// word whose small letters the alphabet lacks is taken in capitals when it has those.
// With `counted_as` (the same alphabet as its file gives it), each word is first folded
// as a phrase of it is counted (FoldPhrase): a real word's accents, marks and final forms
// then count as the phrase's do, where they would otherwise leave the word out.
WordList ParseWordList(std::string_view bytes, const LetterTables& alphabet,
                       const CountCodePage& code = {}, const AlphabetText* counted_as = nullptr);

// What is wrong with a word list of the user's own.
enum class WordListFault { kNone, kNotUtf8, kNoWords };

// The fault of a list's bytes and the 1-based line it lies on (0 for the whole list):
// a line that is not valid UTF-8, or no line with a word at all.
struct WordListCheck {
  WordListFault fault = WordListFault::kNone;
  std::size_t line = 0;
};
WordListCheck CheckWordList(std::string_view bytes);

// Why a count's comparison with real words was left out.
enum class WordsLeftOut {
  kNone,
  kNoList,        // the alphabet file names no list
  kUnreadable,    // the list it names cannot be read
  kNoWordLength,  // the list has no word of a length the phrase needs
};

class ProgramFolder;

// The word lists of one run: read on first use and shared, read-only, by every count of
// the run (the rows of a list too, from any thread).
class WordLists {
 public:
  // The lists the alphabet files of `folder` name, read through it; `folder` must outlive
  // this object. A front end takes the folder's own (ProgramFolder::Words) rather than
  // making one.
  explicit WordLists(const ProgramFolder& folder);
  // One list for every alphabet: the user's own, shown as `name`, its bytes already read.
  WordLists(std::string name, std::string bytes);
  WordLists(const WordLists&) = delete;
  WordLists& operator=(const WordLists&) = delete;

  // The list for the alphabet of list entry `alphabet_index`, loaded as `alphabet` in the
  // count's code page `code`; a shipped list's words are folded to that alphabet as its
  // file gives it, the user's own are taken as written. An alphabet's letters take the same bytes
  // in every own table of it (its characters come first), so one list serves windows-1251 and one
  // every own table.
  struct Found {
    const WordList* list = nullptr;  // null when left out; lives as long as this object
    std::string name;                // the list's file name or the user's path; may be empty
    WordsLeftOut left_out = WordsLeftOut::kNone;
  };
  Found For(int alphabet_index, const LetterTables& alphabet, const CountCodePage& code = {});

 private:
  const ProgramFolder* folder_ = nullptr;
  bool own_ = false;
  std::string own_name_;
  std::string own_bytes_;
  std::mutex mutex_;
  // Keyed by the alphabet's entry and whether the table is an own one.
  std::map<std::pair<int, bool>, std::unique_ptr<WordList>> lists_;
  std::map<std::pair<int, bool>, Found> found_;
};

}  // namespace quarvex
