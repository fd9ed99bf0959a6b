// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/word_draw.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>

#include "platform/seeded_random.h"
#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {

// Keeps a reference to `alphabets`, which must outlive the shaper, but its own copy of the phrase.
WordShaper::WordShaper(const LetterTables& alphabets, const ShortString& phrase)
    : alphabets_(alphabets), phrase_(phrase) {
  // 0 is the place of an alphabet's first letter, so a byte that is no letter needs -1.
  place_.fill(-1);
  const ShortString& lower = alphabets.LowerAlphabet;
  const ShortString& upper = alphabets.UpperAlphabet;
  for (std::size_t k = 0; k < lower.size(); ++k) {
    place_[static_cast<unsigned char>(lower[k])] = static_cast<int>(k);
  }
  // Runs after the small letters, so a byte that stands in both alphabets takes its place among
  // the capitals and counts as one.
  for (std::size_t k = 0; k < upper.size(); ++k) {
    place_[static_cast<unsigned char>(upper[k])] = static_cast<int>(k);
    capital_[static_cast<unsigned char>(upper[k])] = true;
  }
  const auto letter = [&](char c) { return place_[static_cast<unsigned char>(c)] >= 0; };
  // Cuts the phrase into its longest runs of letters. With Latin letters, "ab, c" gives the spans
  // {0, 2} and {4, 1}.
  for (std::size_t i = 0; i < phrase.size();) {
    if (!letter(phrase[i])) {
      ++i;
      continue;
    }
    const std::size_t start = i;
    while (i < phrase.size() && letter(phrase[i])) ++i;
    words_.push_back({start, i - start});
  }
}

void WordShaper::Put(ShortString& target, std::size_t index, const ShortString& word) const {
  const Span& span = words_[index];
  for (std::size_t j = 0; j < span.length; ++j) {
    // A letter is carried over by its place in the alphabet, which is the same number for its
    // small and its capital form. The case comes from phrase_, not from `target`, so what was
    // written there before has no effect.
    const auto k = static_cast<std::size_t>(place_[static_cast<unsigned char>(word[j])]);
    const bool capital = capital_[static_cast<unsigned char>(phrase_[span.start + j])];
    const ShortString& wanted = capital ? alphabets_.UpperAlphabet : alphabets_.LowerAlphabet;
    // Where the wanted alphabet is too short to have this place, the letter stays as the list
    // holds it.
    target[span.start + j] = k < wanted.size() ? wanted[k] : word[j];
  }
}

ShortString WordShaper::ListForm(std::size_t index) const {
  const Span& span = words_[index];
  ShortString word = phrase_.substr(span.start, span.length);
  for (char& c : word) {
    const auto k = static_cast<std::size_t>(place_[static_cast<unsigned char>(c)]);
    const ShortString& lower = alphabets_.LowerAlphabet;
    // Each byte of a span is a letter, so its place is never -1, and a place beyond the small
    // letters can only have come from the capitals.
    c = k < lower.size() ? lower[k] : alphabets_.UpperAlphabet[k];
  }
  return word;
}

std::string WordShaper::Shown(const ShortString& text, const WordList& list,
                              const std::vector<std::uint32_t>& chosen,
                              const CountCodePage& code) const {
  std::string shown;
  std::size_t from = 0;  // the first byte of `text` not yet shown
  for (std::size_t w = 0; w < words_.size() && w < chosen.size(); ++w) {
    const Span& span = words_[w];
    const std::vector<std::string_view> spelling = list.Spelling(span.length, chosen[w]);
    // A word without a spelling of its own is passed over with `from` left where it is, so it is
    // decoded together with the text around it by the next stretch or by the last line.
    if (spelling.empty()) continue;
    shown += code.Decode(std::string_view(text).substr(from, span.start - from));
    for (std::size_t j = 0; j < span.length; ++j) {
      const bool capital = capital_[static_cast<unsigned char>(text[span.start + j])];
      // The letter's first character takes the case; the marks after it stay.
      const std::string_view letter = spelling[j];
      std::size_t pos = 0;
      const char32_t first = NextCodePoint(letter, pos);
      AppendUtf8(capital ? SimpleUpper(first) : SimpleLower(first), shown);
      shown += letter.substr(pos);
    }
    from = span.start + span.length;
  }
  return shown + code.Decode(std::string_view(text).substr(from));
}

std::vector<ShortString> DrawWordPhrases(const LetterTables& alphabets, const WordList& list,
                                         const ShortString& phrase, std::int64_t count,
                                         std::uint64_t seed, std::size_t* missing_length,
                                         std::vector<std::vector<std::uint32_t>>* chosen) {
  const WordShaper shaper(alphabets, phrase);
  for (const auto& [start, length] : shaper.words()) {
    // Each length is checked before anything is drawn, since there is no index to pick from an
    // empty choice. The first missing length in the phrase's order is the one reported.
    if (list.OfLength(length).empty()) {
      *missing_length = length;
      return {};
    }
  }

  // The generator starts afresh from the seed and is asked once per word, in order, so the first
  // phrases drawn do not depend on `count`. ExtendWords relies on this: the first 100 of 400 are
  // the same as a draw of 100.
  SeededRandom random(seed);
  std::vector<ShortString> phrases;
  // A negative count would turn into a huge size here; it reserves nothing, and the loop below
  // does not run.
  phrases.reserve(static_cast<std::size_t>(std::max<std::int64_t>(count, 0)));
  for (std::int64_t n = 0; n < count; ++n) {
    // Starting from a copy of the phrase keeps its spaces and other characters, as Put writes over
    // the words alone.
    ShortString drawn = phrase;
    std::vector<std::uint32_t> picked;
    for (std::size_t w = 0; w < shaper.words().size(); ++w) {
      const std::vector<ShortString>& choices = list.OfLength(shaper.words()[w].length);
      picked.push_back(static_cast<std::uint32_t>(random.Below(choices.size())));
      shaper.Put(drawn, w, choices[picked.back()]);
    }
    phrases.push_back(std::move(drawn));
    if (chosen != nullptr) chosen->push_back(std::move(picked));
  }
  return phrases;
}

WordsFigures RunWords(const LetterTables& alphabets, const WordList& list, std::string list_name,
                      const ShortString& phrase, std::int64_t phrase_matches, std::int64_t count,
                      std::uint64_t seed, CountHost& host, const CountCodePage& code,
                      const PhraseStepHook& on_step) {
  // A first draw is an extension from nothing: `matches` is still empty, so ExtendWords counts all
  // the phrases.
  WordsFigures figures;
  figures.list = std::move(list_name);
  figures.seed = seed;
  ExtendWords(figures, alphabets, list, phrase, phrase_matches, count, host, code, on_step);
  return figures;
}

void ExtendWords(WordsFigures& figures, const LetterTables& alphabets, const WordList& list,
                 const ShortString& phrase, std::int64_t phrase_matches, std::int64_t count,
                 CountHost& host, const CountCodePage& code, const PhraseStepHook& on_step) {
  std::vector<std::int64_t>& matches = figures.matches;
  assert(figures.left_out == WordsLeftOut::kNone && !figures.stopped &&
         count >= static_cast<std::int64_t>(matches.size()));
  std::vector<std::vector<std::uint32_t>> chosen;
  // Draws the phrases already counted once more, because `figures` keeps their matches but not
  // their text or word indices, and any of them may belong in `top`.
  const std::vector<ShortString> phrases = DrawWordPhrases(
      alphabets, list, phrase, count, figures.seed, &figures.missing_length, &chosen);
  if (phrases.empty()) {
    figures.left_out = WordsLeftOut::kNoWordLength;
    return;
  }
  // Only the phrases past those already counted go to the host. With 100 counted and a count of
  // 400, `fresh` holds the 300 from index 100 on.
  const std::size_t counted = matches.size();
  const std::vector<ShortString> fresh(phrases.begin() + static_cast<std::ptrdiff_t>(counted),
                                       phrases.end());
  const std::vector<std::int64_t> added =
      CountPhraseMatches(alphabets, fresh, host, on_step, counted);
  matches.insert(matches.end(), added.begin(), added.end());
  figures.phrases = static_cast<std::int64_t>(matches.size());
  // A stop shows as results that are missing: 250 of those 300 would make 350, which is less than
  // 400.
  figures.stopped = figures.phrases < count;
  // After a stop the matches no longer line up with the phrases drawn, and nothing of
  // them is shown.
  if (figures.stopped || matches.empty()) return;

  std::vector<std::int64_t> sorted = matches;
  std::sort(sorted.begin(), sorted.end());
  // For 4 matches this takes index 1, for 5 index 2.
  figures.median = sorted[(sorted.size() - 1) / 2];
  figures.at_least = std::count_if(matches.begin(), matches.end(),
                                   [&](std::int64_t m) { return m >= phrase_matches; });
  // Indices are sorted instead of the matches, so each one still leads to its phrase and its
  // chosen words. The stable sort keeps ties in the order drawn: matches of 3, 7, 7 give the order
  // 1, 2, 0.
  std::vector<std::size_t> order(matches.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return matches[a] > matches[b]; });
  // An earlier, smaller draw has left its own top phrases here.
  figures.top.clear();
  for (std::size_t i = 0; i < std::min<std::size_t>(3, order.size()); ++i) {
    figures.top.emplace_back(
        WordShaper(alphabets, phrase).Shown(phrases[order[i]], list, chosen[order[i]], code),
        matches[order[i]]);
  }
}

}  // namespace quarvex
