// SPDX-License-Identifier: GPL-3.0-or-later
#include "letters/letter_folding.h"

#include <algorithm>

#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

// Final forms that Unicode does not relate to their letters: the one hand-kept list.
constexpr CountsAsPair kFinalForms[] = {
    {U'ς', U'σ'}, {U'ך', U'כ'}, {U'ם', U'מ'}, {U'ן', U'נ'}, {U'ף', U'פ'}, {U'ץ', U'צ'},
};

// What a pair list makes of `code`; `code` itself when no pair starts with it.
template <typename Pairs>
char32_t PairedWith(const Pairs& pairs, char32_t code) {
  const auto found = std::find_if(std::begin(pairs), std::end(pairs),
                                  [code](const CountsAsPair& pair) { return pair.from == code; });
  return found == std::end(pairs) ? code : found->to;
}

}  // namespace

char32_t LetterOfFinalForm(char32_t code) { return PairedWith(kFinalForms, code); }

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

bool ListsLetter(const AlphabetText& alphabet, char32_t code) {
  if (code < 0x80) {
    const auto byte = static_cast<char>(code);
    return alphabet.upper.find(byte) != std::string::npos ||
           alphabet.lower.find(byte) != std::string::npos;
  }
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
  // A well-formed sequence begins on a byte that no other sequence runs over, so the bytes
  // of `code` occur in the text exactly where reading it finds `code`: searching the text
  // spares every phrase a set of the alphabet's letters.
  std::string bytes;  // at most four: no allocation
  AppendUtf8(code, bytes);
  return alphabet.upper.find(bytes) != std::string::npos ||
         alphabet.lower.find(bytes) != std::string::npos;
}

namespace {

// FoldPhrase, or with `keep_final_forms` FoldPhrase with each final form that counts as its
// ordinary letter left as typed.
std::string Fold(std::string_view phrase, const AlphabetText& alphabet, bool keep_final_forms) {
  const auto is_listed = [&alphabet](char32_t code) { return ListsLetter(alphabet, code); };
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
        counted = keep_final_forms ? step : PairedWith(kFinalForms, step);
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

}  // namespace

std::string FoldPhrase(std::string_view phrase, const AlphabetText& alphabet) {
  return Fold(phrase, alphabet, false);
}

std::string ShownFold(std::string_view phrase, const AlphabetText& alphabet) {
  return Fold(phrase, alphabet, true);
}

std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < text.size(); ++count) NextCodePoint(text, pos);
  return count;
}

}  // namespace quarvex
