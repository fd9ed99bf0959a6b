#include "core/classic_words.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {

std::string WordKey(std::string_view text, const AlphabetText& alphabet) {
  return UnicodeUpper(FoldPhrase(text, alphabet));
}

CipherWordList ParseCipherWordList(std::string_view bytes, const AlphabetText& alphabet) {
  CipherWordList list;
  // The capitals of an alphabet that has small letters too: what marks a name.
  std::unordered_set<char32_t> capitals;
  if (!alphabet.lower.empty()) {
    for (std::size_t pos = 0; pos < alphabet.upper.size();) {
      capitals.insert(NextCodePoint(alphabet.upper, pos));
    }
  }
  std::unordered_set<std::string> seen;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  while (!bytes.empty()) {
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    std::string_view line = bytes.substr(0, end);
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line.empty() || !IsValidUtf8(line)) continue;
    // Accents and final forms count as the count counts them in a phrase.
    const std::string folded = FoldPhrase(line, alphabet);
    bool letters_only = true, capital = false;
    std::size_t length = 0;
    for (std::size_t pos = 0; pos < folded.size() && letters_only; ++length) {
      const char32_t code = NextCodePoint(folded, pos);
      letters_only = ListsLetter(alphabet, code) || ListsLetter(alphabet, SimpleUpper(code));
      capital = capital || capitals.contains(code);
    }
    std::string key = UnicodeUpper(folded);
    if (!letters_only || !seen.insert(key).second) continue;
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
  for (const std::string& word : list.words) {
    values.push_back(ReadWithCipher(word, cipher, alphabet).value);
  }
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
  const auto rank = [&](std::size_t i) { return std::tuple(list.named[i], list.length[i], i); };
  const std::size_t shown = std::min(most, hits.size());
  std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(shown), hits.end(),
                    [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });
  for (std::size_t i = 0; i < shown; ++i) found.examples.push_back(list.words[hits[i]]);
  return found;
}

}  // namespace quarvex
