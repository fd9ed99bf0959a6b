// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/classic_ciphers.h"
#include "core/classic_words.h"
#include "core/word_list.h"
#include "language/message_table.h"
#include "letters/letter_folding.h"

namespace quarvex {

// A phrase under one classic cipher of its script.
struct ClassicCipherFigures {
  std::string name;   // the cipher's stable name
  std::string title;  // its display name in the run's language
  CipherReading reading;
  // The words of the alphabet's list with the same value; empty when the list was left out.
  std::optional<WordsWithValue> words;
};

// A phrase under every classic cipher of its alphabet's script.
struct ClassicFigures {
  std::vector<ClassicCipherFigures> ciphers;          // empty when no table serves the script
  std::string list;                                   // the word list's name; may be empty
  WordsLeftOut words_left_out = WordsLeftOut::kNone;  // kNoList or kUnreadable, or kNone
};

class ProgramFolder;

// The classic ciphers of one alphabet with its word list, read once and kept: each
// cipher's word values are worked out on the first phrase, so later phrases (the web
// page's, as the user types) cost a pass over numbers.
class ClassicCiphers {
 public:
  // The ciphers of `scripts` and the word list of alphabet entry `alphabet_index` (file
  // index + 1) in `folder`, read through it. Made by ProgramFolder::Ciphers, which keeps it.
  ClassicCiphers(const ProgramFolder& folder, const std::vector<ScriptCiphers>& scripts,
                 int alphabet_index);
  ClassicCiphers(const ClassicCiphers&) = delete;
  ClassicCiphers& operator=(const ClassicCiphers&) = delete;

  // `phrase` (UTF-8) under every cipher, titled from `messages`.
  ClassicFigures Figures(std::string_view phrase, const MessageTable& messages);

 private:
  AlphabetText alphabet_;
  std::vector<CipherTable> ciphers_;
  std::string list_name_;
  WordsLeftOut left_out_ = WordsLeftOut::kNone;
  CipherWordList words_;
  std::vector<std::vector<std::int64_t>> values_;  // per cipher; empty until first needed
};

// The texts of one cipher's figures, as every front end shows them.
struct ClassicCipherText {
  std::string title;
  std::string breakdown;  // "Λ 30 + Α 1 + … = 666"
  bool is_666 = false;
  std::string words;      // the words with the same value; empty when left out
  std::string zero_note;  // said when a letter counted 0 for want of a value; else empty
};

// The texts of `figures` in the language of `messages`. With `isolated`, each letter of a
// breakdown and each example word stands between Unicode isolates (IsolatedText), for a
// front end that shows plain text in one direction.
std::vector<ClassicCipherText> ClassicTexts(const MessageTable& messages,
                                            const ClassicFigures& figures, bool isolated = false);

// Why the words were left out (empty when they were not), in the language of `messages`.
std::string ClassicWordsLeftOutText(const MessageTable& messages, const ClassicFigures& figures);

// The figures as lines of text for the command line: a heading, then per cipher its
// title, breakdown and mark, and the words; empty when no cipher serves the script.
// With `isolated`, as ClassicTexts isolates them.
std::vector<std::string> ClassicLines(const MessageTable& messages, const ClassicFigures& figures,
                                      bool isolated = false);

}  // namespace quarvex
