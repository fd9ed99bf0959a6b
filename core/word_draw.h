// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/baseline.h"
#include "core/count_host.h"
#include "core/word_list.h"
#include "letters/letter_tables.h"

namespace quarvex {

// How many phrases of real words are drawn when the front end names no number.
inline constexpr std::int64_t kDefaultWordPhrases = 100;

// Where the words of a phrase lie, and how a word of a list takes a word's place in it.
class WordShaper {
 public:
  // A word of the phrase: a run of letters of `alphabets`.
  struct Span {
    std::size_t start;
    std::size_t length;
  };
  WordShaper(const LetterTables& alphabets, const ShortString& phrase);

  // The phrase's words, in order.
  const std::vector<Span>& words() const { return words_; }
  // Writes `word` (as a list holds it, of that word's length) over the phrase's word `index`
  // in `target`, each letter a capital where the phrase has one. `target` is in the
  // phrase's shape.
  void Put(ShortString& target, std::size_t index, const ShortString& word) const;
  // The phrase's word `index` as a list holds it: small letters where the alphabet has them.
  ShortString ListForm(std::size_t index) const;
  // `text`, made by Put from the words of `list` at `chosen` (one index into
  // list.OfLength for each of the phrase's words) and perhaps put in a case form since, as
  // its readers see it: decoded from `code`, each word the list spells otherwise than in
  // the alphabet's letters (Πουλιά, זעף) in that spelling, each letter in the case `text`
  // gives it.
  std::string Shown(const ShortString& text, const WordList& list,
                    const std::vector<std::uint32_t>& chosen, const CountCodePage& code) const;

 private:
  const LetterTables& alphabets_;
  ShortString phrase_;
  std::array<int, 256> place_;
  std::array<bool, 256> capital_{};
  std::vector<Span> words_;
};

// `count` phrases of real words in the shape of `phrase`: each word of it (a run of
// letters of `alphabets`) becomes a random word of `list` with as many letters, each
// letter a capital where the phrase has one, and every other character stays. The same
// seed gives the same phrases everywhere. Empty, with *missing_length set, when the list
// has no word of the length of one of the phrase's words. With `chosen`, each phrase's
// words are added to it too (their indices into list.OfLength, as WordShaper::Shown takes).
std::vector<ShortString> DrawWordPhrases(const LetterTables& alphabets, const WordList& list,
                                         const ShortString& phrase, std::int64_t count,
                                         std::uint64_t seed, std::size_t* missing_length,
                                         std::vector<std::vector<std::uint32_t>>* chosen = nullptr);

// How a phrase's MatchCount stands among those of phrases of real words of its shape.
struct WordsFigures {
  std::string list;  // the list's name: its file name, or the user's path
  WordsLeftOut left_out = WordsLeftOut::kNone;
  std::size_t missing_length = 0;  // with kNoWordLength: the length no word of the list has
  std::string message;             // when left out: why, in the interface language
  std::int64_t phrases = 0;        // how many phrases were counted
  std::uint64_t seed = kDefaultBaselineSeed;
  std::int64_t median = 0;    // the lower middle of their matches
  std::int64_t at_least = 0;  // how many reached 666 at least as often as the phrase
  // Up to three drawn phrases with the most matches, most first; on a tie the one drawn
  // first. As UTF-8, each word as the list writes it (WordShaper::Shown).
  std::vector<std::pair<std::string, std::int64_t>> top;
  bool stopped = false;
  // Each counted phrase's MatchCount, in the order drawn: what a further draw adds to.
  std::vector<std::int64_t> matches = {};
};

// Draws `count` phrases (DrawWordPhrases) and counts them with `host` as
// CountPhraseMatches does, against `phrase_matches`; `stopped` when a stop left phrases
// uncounted. `code` is the count's code page, which `alphabets`, `list` and `phrase` are
// in. Requires BaselineSizeAccepted(count).
WordsFigures RunWords(const LetterTables& alphabets, const WordList& list, std::string list_name,
                      const ShortString& phrase, std::int64_t phrase_matches, std::int64_t count,
                      std::uint64_t seed, CountHost& host, const CountCodePage& code,
                      const PhraseStepHook& on_step = {});

// Draws `figures` on to `count` phrases with its seed (the phrases already counted are the
// first ones drawn, so they are not counted again), counts the new ones as RunWords does
// and sums all of them up anew. Requires figures neither left out nor stopped, and count >=
// figures.phrases.
void ExtendWords(WordsFigures& figures, const LetterTables& alphabets, const WordList& list,
                 const ShortString& phrase, std::int64_t phrase_matches, std::int64_t count,
                 CountHost& host, const CountCodePage& code, const PhraseStepHook& on_step = {});

}  // namespace quarvex
