// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/baseline.h"
#include "core/word_list.h"
#include "engine/match_sink.h"
#include "engine/search_depth.h"
#include "engine/search_host.h"
#include "letters/letter_tables.h"
#include "platform/code_page.h"

namespace quarvex {

// How many phrases of real words are drawn when phrases of the shape are too many to count
// exactly, and for the examples of phrases of three words or more.
inline constexpr std::int64_t kOtherWordsDraws = 10000;

// How many examples each counting variant keeps.
inline constexpr std::size_t kOtherWordsExamples = 5;

// A counting variant under which the phrase reaches 666, as its page shows it.
struct PhraseMatch {
  // The entry of BuildStringVariants(alphabets, phrase) it was found in.
  int string_variant = 0;
  FoundVariant variant;
};

// The counting variants under which `phrase` reaches 666 at `depth`, in the page's order
// (match k of the page is entry k - 1). `alphabets` has UpperAlphabet and LowerAlphabet
// loaded; `phrase` is in the count's code page, as counted. With `steps` (may be null: none)
// the search shows its progress there and stops when a step asks it to; `*stopped` (may be
// null) then says so, and the variants found before the stop come back.
std::vector<PhraseMatch> FindPhraseMatches(const LetterTables& alphabets, const ShortString& phrase,
                                           SearchDepth depth, SearchHost* steps = nullptr,
                                           bool* stopped = nullptr);

// The other words of one counting variant.
struct OtherWordsOfVariant {
  // How many candidates reach 666 under it (an estimate unless OtherWords::exact).
  std::int64_t count = 0;
  // Up to kOtherWordsExamples candidates that do, the best known first (BestKnown), UTF-8 in
  // the case form the variant reads them in. Always real hits: for a phrase of three words or
  // more they come from the drawn phrases, so there may be fewer than `count`.
  std::vector<std::string> examples;
};

// The phrases of real words of the phrase's shape (each word of as many letters, the same
// capitals and the same other characters; the phrase itself left out in any case) that reach
// 666 under the phrase's own counting variants.
struct OtherWords {
  std::string list;  // the list's name: its file name or the user's path
  // Why nothing was counted: the list lacks a word of a length the phrase needs
  // (kNoWordLength, with missing_length), or the caller found no list at all.
  WordsLeftOut left_out = WordsLeftOut::kNone;
  std::size_t missing_length = 0;
  // When left out: why, in the interface language (set by the count that asked).
  std::string message;
  // The letters of each of the phrase's words.
  std::vector<std::size_t> shape;
  // How many candidates there are; UINT64_MAX when more than that.
  std::uint64_t candidates = 0;
  // Whether the counts are exact; else estimated from `sample` drawn phrases.
  bool exact = true;
  std::int64_t sample = 0;
  // For a one-word phrase, how many words reach 666 under at least one variant; -1 otherwise.
  std::int64_t reaching = -1;
  // One entry per PhraseMatch, in the page's order.
  std::vector<OtherWordsOfVariant> variants;
  // The entry reaching the most candidates (the first on a tie); -1 when there is none.
  int best = -1;
  // Whether a progress step asked for a stop: the figures above are then partial.
  bool stopped = false;
};

// Counts the other words of `phrase` (as counted, in the count's code page `code`, with
// `alphabets` loaded) under each of `matches` (FindPhraseMatches), the candidates made of the
// words of `list`. Each candidate is read in the case form and alphabet of the match's string
// variant. One and two words are counted exactly; more words exactly when the totals' tallies
// combine cheaply, else from kOtherWordsDraws phrases drawn with `seed`.
// With `steps` (may be null: none), the second bar's range is the number of matches and a
// progress step follows each of them; a step that asks for a stop ends the count there,
// with `stopped` set.
OtherWords CountOtherWords(const LetterTables& alphabets, const WordList& list,
                           std::string list_name, const ShortString& phrase,
                           const std::vector<PhraseMatch>& matches, const CountCodePage& code,
                           std::uint64_t seed = kDefaultBaselineSeed, SearchHost* steps = nullptr);

}  // namespace quarvex
