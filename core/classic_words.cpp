// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classic_words.h"

#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {

// Turns the text of a word list into words that an alphabet spells, gives each a value under a
// cipher, and finds those that share a phrase's value. ParseCipherWordList comes first, then
// WordValues makes one number per word, and FindWordsWithValue reads both by the same index, so
// list and values must belong together. Words and phrases are compared by a key that is folded
// first and then put in capitals; the parser builds the same key letter by letter, and the two
// ways must agree.
std::string WordKey(std::string_view text, const AlphabetText& alphabet) {
  return UnicodeUpper(FoldPhrase(text, alphabet));
}

namespace {

// What one character of a list's word is, folded as a phrase is; worked out once per
// character, since folding goes character by character.
struct WordCharacter {
  bool dropped = false;  // a mark the folding drops
  bool letter = false;   // a letter of the alphabet, or its small or capital form
  bool capital = false;  // a capital of an alphabet that has small letters
  char32_t upper = 0;    // the folded character's capital
};

// Keeps a reference to the alphabet, which must outlive it. Results are cached by code point, so a
// long list folds each distinct character once.
class WordCharacters {
 public:
  explicit WordCharacters(const AlphabetText& alphabet) : alphabet_(alphabet) {
    // In a script without case no letter counts as a capital, so capitals_ stays empty and no word
    // is marked as a name.
    if (alphabet.lower.empty()) return;
    for (std::size_t pos = 0; pos < alphabet.upper.size();) {
      capitals_.insert(NextCodePoint(alphabet.upper, pos));
    }
  }

  const WordCharacter& Of(char32_t code) {
    if (const auto found = known_.find(code); found != known_.end()) return found->second;
    std::string one;
    AppendUtf8(code, one);
    const std::string folded = FoldPhrase(one, alphabet_);
    WordCharacter character;
    std::size_t pos = 0;
    if (folded.empty()) {
      character.dropped = true;
    } else {
      const char32_t letter = NextCodePoint(folded, pos);
      // The capital is tried as well, so a small letter passes even where the alphabet lists just
      // its capital.
      character.letter =
          ListsLetter(alphabet_, letter) || ListsLetter(alphabet_, SimpleUpper(letter));
      // Tested on the folded letter before it is raised to a capital; afterwards small letters
      // would count as capitals too.
      character.capital = capitals_.contains(letter);
      character.upper = SimpleUpper(letter);
    }
    // References into an unordered_map survive later insertions, so the caller may hold this one
    // while more characters are added.
    return known_.emplace(code, character).first->second;
  }

 private:
  const AlphabetText& alphabet_;
  std::unordered_set<char32_t> capitals_;
  std::unordered_map<char32_t, WordCharacter> known_;
};

}  // namespace

CipherWordList ParseCipherWordList(std::string_view bytes, const AlphabetText& alphabet) {
  CipherWordList list;
  WordCharacters characters(alphabet);
  std::unordered_set<std::string> seen;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  while (!bytes.empty()) {
    // The last line may lack a newline. For "AB\nC" the first end is 2 and 3 bytes go; then find
    // gives npos, end becomes 1, and the cap below removes 1 byte, not 2.
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || !IsValidUtf8(line)) continue;
    bool letters_only = true, capital = false;
    std::size_t length = 0;
    // The word folded and in capitals, as WordKey gives it.
    std::string key;
    for (std::size_t pos = 0; pos < line.size() && letters_only;) {
      const WordCharacter& character = characters.Of(NextCodePoint(line, pos));
      // A dropped mark adds nothing to the key or the length, and does not disqualify the word.
      if (character.dropped) continue;
      letters_only = character.letter;
      capital = capital || character.capital;
      AppendUtf8(character.upper, key);
      ++length;
    }
    // The insertion stands last so that a rejected line leaves no key behind. Of two spellings
    // with one key the first stays, with its own capital mark: "Rose" before "rose" is kept as a
    // name.
    if (!letters_only || length == 0 || !seen.insert(key).second) continue;
    list.keys.push_back(std::move(key));
    list.words.emplace_back(line);
    list.named.push_back(capital ? 1 : 0);
    list.length.push_back(length);
  }
  return list;
}

std::vector<std::int64_t> WordValues(const CipherWordList& list, const CipherTable& cipher,
                                     const AlphabetText& alphabet) {
  std::vector<std::int64_t> values;
  values.reserve(list.words.size());
  // One reader serves the whole list, so its cache of characters carries over from word to word.
  CipherReader reader(cipher, alphabet);
  for (const std::string& word : list.words) values.push_back(reader.Value(word));
  return values;
}

WordsWithValue FindWordsWithValue(const CipherWordList& list,
                                  const std::vector<std::int64_t>& values, std::int64_t value,
                                  std::string_view phrase_key, std::size_t most) {
  WordsWithValue found;
  std::vector<std::size_t> hits;
  for (std::size_t i = 0; i < values.size() && i < list.words.size(); ++i) {
    if (values[i] != value || list.keys[i] == phrase_key) continue;
    ++found.count;
    hits.push_back(i);
  }
  // The index makes every fame different, so the order is fixed although partial_sort is not
  // stable. A small-letter word of 5 letters at index 90, (0, 5, 90), comes before a name of 3 at
  // index 2, (1, 3, 2).
  const auto fame = [&](std::size_t i) {
    return WordFame(list.named[i], list.length[i], static_cast<std::uint64_t>(i));
  };
  for (const std::size_t i : BestKnown(std::move(hits), fame, most)) {
    found.examples.push_back(list.words[i]);
  }
  return found;
}

}  // namespace quarvex
