// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word_list.h"

#include <algorithm>
#include <array>

#include "core/alphabet_files.h"
#include "core/batch_lines.h"
#include "core/program_folder.h"
#include "platform/code_page.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"
#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

// Each byte's form in a list: the small letter of the same place in the alphabet, or the
// capital where the alphabet has no small one; 0 for a byte that is no letter.
std::array<char, 256> FoldedLetters(const LetterTables& alphabet) {
  std::array<char, 256> folded{};
  const ShortString& upper = alphabet.UpperAlphabet;
  const ShortString& lower = alphabet.LowerAlphabet;
  for (std::size_t k = 0; k < upper.size(); ++k) {
    folded[static_cast<unsigned char>(upper[k])] = k < lower.size() ? lower[k] : upper[k];
  }
  for (const char c : lower) folded[static_cast<unsigned char>(c)] = c;
  return folded;
}

// `text`, a list's line that spells a word of `letters` letters, cut into its letters as
// written, each ended by '\t': a character with the marks after it that folding for
// `counted_as` drops (none without it). Empty when they do not pair off with the letters.
std::string SpelledLetters(std::string_view text, std::size_t letters,
                           const AlphabetText* counted_as) {
  std::string spelled;
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    const std::size_t start = pos;
    const char32_t code = NextCodePoint(text, pos);
    const bool dropped =
        counted_as != nullptr && IsNonspacingMark(code) && !ListsLetter(*counted_as, code);
    if (dropped && count > 0) {
      spelled.pop_back();  // the mark goes with the letter before it
    } else {
      ++count;
    }
    spelled.append(text.substr(start, pos - start)).push_back('\t');
  }
  return count == letters ? spelled : std::string();
}

}  // namespace

std::vector<std::string_view> WordList::Spelling(std::size_t letters, std::size_t index) const {
  std::vector<std::string_view> spelled;
  if (letters >= spelt_at.size() || index >= spelt_at[letters].size()) return spelled;
  const std::uint32_t at = spelt_at[letters][index];
  if (at == 0) return spelled;
  const std::string_view text(spellings);
  for (std::size_t pos = at - 1; spelled.size() < letters;) {
    const std::size_t end = text.find('\t', pos);
    spelled.push_back(text.substr(pos, end - pos));
    pos = end + 1;
  }
  return spelled;
}

const std::vector<ShortString>& WordList::OfLength(std::size_t letters) const {
  static const std::vector<ShortString> kNone;
  return letters < by_length.size() ? by_length[letters] : kNone;
}

WordList ParseWordList(std::string_view bytes, const LetterTables& alphabet,
                       const CountCodePage& code, const AlphabetText* counted_as) {
  const std::array<char, 256> folded_letters = FoldedLetters(alphabet);
  // Each word with whether it was written with a capital the list folded, and its line.
  struct Entry {
    ShortString word;
    unsigned char named;
    std::uint32_t line;
    std::string spelling;  // SpelledLetters, when the list does not write it in the letters
  };
  std::vector<std::vector<Entry>> entries;
  std::uint32_t line_index = 0;
  WordList list;
  // The word in the list's form, or empty when it holds a byte that is no letter.
  const auto fold = [&](ShortString word) {
    for (char& c : word) {
      c = folded_letters[static_cast<unsigned char>(c)];
      if (c == 0) return ShortString();
    }
    return word;
  };
  for (const ListLine& line : SplitBatchLines(bytes)) {
    const std::uint32_t index = line_index++;
    if (!IsValidUtf8(line.text)) continue;
    const ShortString written = code.Encode(line.text);
    ShortString word = fold(written);
    const bool in_letters = !word.empty();
    // Most words are spelt in the alphabet's letters already, and folding leaves those as
    // they are: only the others pay for it.
    std::string folded;
    if (word.empty() && counted_as != nullptr) {
      folded = FoldPhrase(line.text, *counted_as);
      word = fold(code.Encode(folded));
    }
    // An alphabet of capitals alone still takes a list written in small letters.
    if (word.empty()) word = fold(code.Encode(UnicodeUpper(counted_as ? folded : line.text)));
    if (word.empty() || word.size() > kShortStringMaxLength) continue;
    // A capital of the alphabet, folded to its small letter: the list spells the word so.
    const ShortString source = folded.empty() ? written : code.Encode(folded);
    const bool named = std::any_of(source.begin(), source.end(), [&](char c) {
      const char small = folded_letters[static_cast<unsigned char>(c)];
      return small != 0 && small != c;
    });
    if (entries.size() <= word.size()) entries.resize(word.size() + 1);
    std::string spelling =
        in_letters ? std::string() : SpelledLetters(line.text, word.size(), counted_as);
    entries[word.size()].push_back(
        {std::move(word), named ? std::uint8_t{1} : std::uint8_t{0}, index, std::move(spelling)});
  }
  list.by_length.resize(entries.size());
  list.named.resize(entries.size());
  list.line.resize(entries.size());
  list.spelt_at.resize(entries.size());
  for (std::size_t n = 0; n < entries.size(); ++n) {
    std::vector<Entry>& words = entries[n];
    std::stable_sort(words.begin(), words.end(),
                     [](const Entry& a, const Entry& b) { return a.word < b.word; });
    for (std::size_t i = 0; i < words.size(); ++i) {
      // A word the list also writes in small letters is no name; it stands where first seen.
      if (!list.by_length[n].empty() && words[i].word == list.by_length[n].back()) {
        list.named[n].back() = std::min(list.named[n].back(), words[i].named);
        continue;
      }
      list.by_length[n].push_back(std::move(words[i].word));
      list.named[n].push_back(words[i].named);
      list.line[n].push_back(words[i].line);
      std::uint32_t at = 0;
      if (!words[i].spelling.empty()) {
        at = static_cast<std::uint32_t>(list.spellings.size() + 1);
        list.spellings += words[i].spelling;
      }
      list.spelt_at[n].push_back(at);
    }
  }
  return list;
}

WordListCheck CheckWordList(std::string_view bytes) {
  const std::vector<ListLine> lines = SplitBatchLines(bytes);
  for (const ListLine& line : lines) {
    if (!IsValidUtf8(line.text)) return {WordListFault::kNotUtf8, line.number};
  }
  const bool any_word = std::any_of(lines.begin(), lines.end(), [](const ListLine& line) {
    return line.text.find_first_not_of(" \t") != std::string::npos;
  });
  return any_word ? WordListCheck{} : WordListCheck{WordListFault::kNoWords, 0};
}

WordLists::WordLists(const ProgramFolder& folder) : folder_(&folder) {}

WordLists::WordLists(std::string name, std::string bytes)
    : own_(true), own_name_(std::move(name)), own_bytes_(std::move(bytes)) {}

WordLists::Found WordLists::For(int alphabet_index, const LetterTables& alphabet,
                                const CountCodePage& code) {
  std::lock_guard lock(mutex_);
  const std::pair<int, bool> key(alphabet_index, code.own());
  if (const auto it = found_.find(key); it != found_.end()) return it->second;
  Found found;
  std::string bytes;
  if (own_) {
    found.name = own_name_;
    bytes = own_bytes_;
  } else {
    found.left_out = folder_->ReadWordList(alphabet_index, &found.name, &bytes);
  }
  if (found.left_out == WordsLeftOut::kNone) {
    // A shipped list holds real words as they are written (accents, final forms), which
    // count as the alphabet counts a typed phrase.
    const AlphabetText counted_as = own_ ? AlphabetText() : folder_->Alphabet(alphabet_index);
    auto list = std::make_unique<WordList>(
        ParseWordList(bytes, alphabet, code, own_ ? nullptr : &counted_as));
    found.list = list.get();
    lists_[key] = std::move(list);
  }
  found_[key] = found;
  return found;
}

}  // namespace quarvex
