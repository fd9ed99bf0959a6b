#include "letters/letter_folding.h"

#include <algorithm>
#include <unordered_set>

#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

// Final forms that Unicode does not relate to their letters: the one hand-kept list.
constexpr CountsAsPair kFinalForms[] = {
    {U'ς', U'σ'}, {U'ך', U'כ'}, {U'ם', U'מ'}, {U'ן', U'נ'}, {U'ף', U'פ'}, {U'ץ', U'צ'},
};

std::unordered_set<char32_t> ListedLetters(const AlphabetText& alphabet) {
  std::unordered_set<char32_t> listed;
  for (const std::string* letters : {&alphabet.upper, &alphabet.lower}) {
    for (std::size_t pos = 0; pos < letters->size();) {
      const char32_t code = NextCodePoint(*letters, pos);
      if (code != kInvalidUtf8) listed.insert(code);
    }
  }
  return listed;
}

// What a pair list makes of `code`; `code` itself when no pair starts with it.
template <typename Pairs>
char32_t PairedWith(const Pairs& pairs, char32_t code) {
  const auto found = std::find_if(std::begin(pairs), std::end(pairs),
                                  [code](const CountsAsPair& pair) { return pair.from == code; });
  return found == std::end(pairs) ? code : found->to;
}

}  // namespace

std::vector<CountsAsPair> ParseCountsAs(std::string_view text) {
  std::vector<CountsAsPair> pairs;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    std::size_t pos = 0;
    if (word.empty()) continue;
    const char32_t from = NextCodePoint(word, pos);
    if (pos >= word.size() || word[pos] != '=') continue;
    ++pos;
    if (pos >= word.size()) continue;
    const char32_t to = NextCodePoint(word, pos);
    if (pos != word.size() || from == kInvalidUtf8 || to == kInvalidUtf8) continue;
    pairs.push_back({from, to});
  }
  return pairs;
}

std::string FoldPhrase(std::string_view phrase, const AlphabetText& alphabet) {
  const std::unordered_set<char32_t> listed = ListedLetters(alphabet);
  const auto is_listed = [&listed](char32_t code) { return listed.contains(code); };
  std::string out;
  out.reserve(phrase.size());
  for (std::size_t pos = 0; pos < phrase.size();) {
    const std::size_t start = pos;
    const char32_t code = NextCodePoint(phrase, pos);
    if (code == kInvalidUtf8 || is_listed(code)) {
      out.append(phrase.substr(start, pos - start));
      continue;
    }
    if (IsNonspacingMark(code)) continue;
    char32_t counted = code;
    for (char32_t step = code;;) {
      if (step != code && is_listed(step)) {
        counted = step;
      } else if (is_listed(PairedWith(kFinalForms, step))) {
        counted = PairedWith(kFinalForms, step);
      } else if (is_listed(PairedWith(alphabet.counts_as, step))) {
        counted = PairedWith(alphabet.counts_as, step);
      }
      const char32_t base = CanonicalBase(step);
      if (counted != code || base == step) break;
      step = base;
    }
    AppendUtf8(counted, out);
  }
  return out;
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
  return count;
}

}  // namespace quarvex
