// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "core/classic_ciphers.h"
#include "letters/letter_folding.h"

namespace quarvex {

// The words of a list that an alphabet spells, kept as the list writes them (UTF-8), in
// the list's order, each once (capitals and small letters alike).
struct CipherWordList {
  std::vector<std::string> words;
  // Per word: 0 for a small-letter word, 1 for a name or an abbreviation (any capital).
  std::vector<unsigned char> named;
  // Per word: its characters.
  std::vector<std::size_t> length;
  // Per word: its WordKey, what a phrase is compared with.
  std::vector<std::string> keys;
};

// `text` folded for `alphabet` as a phrase is, in capitals: two spellings of one word
// (λόγος, ΛΟΓΟΣ) have the same key.
std::string WordKey(std::string_view text, const AlphabetText& alphabet);

// The words of `bytes` (one a line, UTF-8, a leading byte order mark and CR LF allowed)
// made only of letters of `alphabet` once folded as a phrase is (accents, final forms);
// a line holding anything else is left out.
CipherWordList ParseCipherWordList(std::string_view bytes, const AlphabetText& alphabet);

// The value of every word of `list` under `cipher`, in the list's order.
std::vector<std::int64_t> WordValues(const CipherWordList& list, const CipherTable& cipher,
                                     const AlphabetText& alphabet);

// The words of a list with a given value.
struct WordsWithValue {
  std::int64_t count = 0;
  std::vector<std::string> examples;
};

// How well readers know a word, or a phrase of words: a small-letter one (0) before a name or an
// abbreviation (1), then shorter before longer, then the list's order. Less is better known.
using WordFame = std::tuple<unsigned char, std::size_t, std::uint64_t>;

// The `most` best known of `hits`, best first; `fame(hit)` gives a hit's WordFame. Every front
// end chooses its examples with this.
template <typename Hit, typename Fame>
std::vector<Hit> BestKnown(std::vector<Hit> hits, const Fame& fame, std::size_t most = 5) {
  const std::size_t shown = std::min(most, hits.size());
  std::partial_sort(hits.begin(), hits.begin() + static_cast<std::ptrdiff_t>(shown), hits.end(),
                    [&](const Hit& a, const Hit& b) { return fame(a) < fame(b); });
  hits.resize(shown);
  return hits;
}

// The words whose value (`values`, as WordValues gives them) is `value`, the phrase
// itself (its WordKey, `phrase_key`) left out, with up to `most` examples as readers know them
// best: small-letter words before names and abbreviations, shorter before longer, then the list's
// order.
WordsWithValue FindWordsWithValue(const CipherWordList& list,
                                  const std::vector<std::int64_t>& values, std::int64_t value,
                                  std::string_view phrase_key, std::size_t most = 5);

}  // namespace quarvex
