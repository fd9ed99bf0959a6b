// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/other_words.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "core/classic_words.h"
#include "core/silent_host.h"
#include "core/word_draw.h"
#include "engine/string_variants.h"
#include "engine/variant_search.h"
#include "letters/letter_values.h"
#include "platform/seeded_random.h"

namespace quarvex {
namespace {

// Hands each match on with the string variant it was found in.
class MatchCollector final : public MatchSink {
 public:
  MatchCollector(const std::vector<StringVariant>& variants, std::vector<PhraseMatch>& matches)
      : variants_(variants), matches_(matches) {}

  void OnMatch(const LetterTables& tables, std::string_view phrase,
               const FoundVariant& match) override {
    int index = 0;
    while (static_cast<std::size_t>(index) + 1 < variants_.size() &&
           !(variants_[static_cast<std::size_t>(index)].Alphabet == tables.ActiveAlphabet &&
             variants_[static_cast<std::size_t>(index)].Phrase == phrase)) {
      ++index;
    }
    matches_.push_back({index, match});
  }

 private:
  const std::vector<StringVariant>& variants_;
  std::vector<PhraseMatch>& matches_;
};

// Another host's bars and stop at a depth of its own: the search for the phrase's variants
// runs at the count's depth whatever the host marks meanwhile.
class StepsAtDepth final : public SearchHost {
 public:
  StepsAtDepth(SearchDepth depth, SearchHost& steps) : depth_(depth), steps_(steps) {}

  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int maximum) override { steps_.SetProgress2Range(maximum); }
  bool ProgressStep(int progress1, int progress2) override {
    return steps_.ProgressStep(progress1, progress2);
  }
  int ProgressSteps(int progress1, int progress2, int count) override {
    return steps_.ProgressSteps(progress1, progress2, count);
  }

 private:
  SearchDepth depth_;
  SearchHost& steps_;
};

// A word's sums under one table and weighting. Each letter's value is line + col + row_step *
// row with line = FirstColumn + row_step * FirstRow, so the word adds up to
//   line * coef + cols + row_step * rows
// where coef counts its letters (weighted: their positions in the phrase) and cols and rows
// sum the columns and rows of its letters (weighted: each times its position).
struct WordSums {
  std::int64_t coef = 0;
  std::int64_t cols = 0;
  std::int64_t rows = 0;

  std::int64_t Total(std::int64_t line, std::int64_t row_step) const {
    return line * coef + cols + row_step * rows;
  }
};

// One word of the phrase with the list's words that may take its place.
struct Slot {
  WordShaper::Span span;
  const std::vector<ShortString>* words = nullptr;
  const std::vector<unsigned char>* named = nullptr;
  const std::vector<std::uint32_t>* line = nullptr;
  // The phrase's own word in the list, or -1.
  std::int64_t own = -1;
  // The list the words come from, which spells them for the examples.
  const WordList* list = nullptr;

  std::size_t size() const { return words->size(); }
};

// A candidate: one word index per slot.
using Candidate = std::vector<std::uint32_t>;

// A table of the search: the string variant's alphabet laid out one way. Every counting
// variant of a table shares the words' sums.
using TableKey = std::tuple<int, std::int32_t, bool, std::int32_t>;

TableKey TableOf(const PhraseMatch& match) {
  return {match.string_variant, match.variant.Columns, match.variant.Reversed,
          match.variant.MirrorMask};
}

// A (coef, base) pair packed into one key: coef above bit 40. Bases stay far below 2^40 for
// phrases of 255 bytes, so the sum of two keys is the key of the sums.
constexpr int kCoefShift = 40;
constexpr std::uint64_t kBaseMask = (std::uint64_t{1} << kCoefShift) - 1;
using Tally = std::unordered_map<std::uint64_t, std::uint64_t>;

// Enough work to stay well within a second for the longer phrases' exact count.
constexpr std::uint64_t kExactWork = 20'000'000;

std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > UINT64_MAX / a) return UINT64_MAX;
  return a * b;
}

class OtherWordsCounter {
 public:
  OtherWordsCounter(const LetterTables& alphabets, const ShortString& phrase,
                    const std::vector<PhraseMatch>& matches, const CountCodePage& code,
                    std::vector<Slot> slots, SearchHost* steps)
      : alphabets_(alphabets),
        phrase_(phrase),
        matches_(matches),
        code_(code),
        string_variants_(BuildStringVariants(alphabets, phrase)),
        forms_(alphabets),
        shaper_(alphabets, phrase),
        slots_(std::move(slots)),
        steps_(steps) {
    FormWords();
  }

  // Counts every match, with a progress step after each; stops at a step that asks to.
  void Count(OtherWords& result, std::uint64_t seed) {
    if (steps_ != nullptr) steps_->SetProgress2Range(static_cast<int>(matches_.size()));
    int done = 0;
    result.variants.assign(matches_.size(), {});
    std::vector<bool> reached;
    if (slots_.size() == 1) reached.assign(slots_[0].size(), false);
    const bool sampled = slots_.size() >= 3;
    if (sampled) Draw(seed);
    bool exact = slots_.size() <= 2 || ExactWorkOf() <= kExactWork;
    if (exact && slots_.size() >= 3 && result.candidates >= std::uint64_t{INT64_MAX}) {
      exact = false;
    }
    result.exact = exact;
    if (!exact) result.sample = static_cast<std::int64_t>(draws_.size());

    std::map<TableKey, std::vector<std::size_t>> tables;
    for (std::size_t m = 0; m < matches_.size(); ++m) tables[TableOf(matches_[m])].push_back(m);
    for (const auto& [key, members] : tables) {
      const auto weighted = [&](std::size_t m) { return matches_[m].variant.Weighted; };
      MakeSums(key, !std::all_of(members.begin(), members.end(), weighted),
               std::any_of(members.begin(), members.end(), weighted));
      for (const std::size_t m : members) {
        const FoundVariant& v = matches_[m].variant;
        const std::int64_t row_step = RowStep(v.Columns, v.FirstColumn);
        const std::int64_t line = v.FirstColumn + row_step * v.FirstRow;
        const std::vector<std::vector<WordSums>>& sums = sums_[v.Weighted ? 1 : 0];
        OtherWordsOfVariant& out = result.variants[m];
        std::vector<Candidate> examples;
        if (slots_.size() == 1) {
          examples = CountOne(sums[0], line, row_step, &out.count, reached);
        } else if (slots_.size() == 2) {
          examples = CountTwo(sums, line, row_step, v.Weighted, key, &out.count);
        } else {
          examples = CountDrawn(sums, line, row_step, result.candidates, exact, &out.count);
          if (exact) out.count = CountExactly(sums, line, row_step, v.Weighted, key);
        }
        for (const Candidate& c : examples) {
          out.examples.push_back(ExampleText(c, matches_[m].string_variant));
        }
        ++done;
        if (steps_ != nullptr && steps_->ProgressStep(done % (kProgress1Max + 1), done)) {
          result.stopped = true;
          return;
        }
      }
    }
    if (slots_.size() == 1) result.reaching = std::count(reached.begin(), reached.end(), true);
    for (std::size_t m = 0; m < result.variants.size(); ++m) {
      if (result.best < 0 ||
          result.variants[m].count > result.variants[static_cast<std::size_t>(result.best)].count) {
        result.best = static_cast<int>(m);
      }
    }
  }

 private:
  // ranks_[sv][slot]: the ranks of the letters of each word of the slot, one word after
  // another, as they stand in string variant sv's phrase; coefs_[weighted][sv][slot][i]: the
  // word's coef (WordSums), which the table's layout does not change.
  void FormWords() {
    const std::size_t variants = string_variants_.size();
    ranks_.assign(variants, std::vector<std::vector<std::uint8_t>>(slots_.size()));
    for (auto& coefs : coefs_) {
      coefs.assign(variants, std::vector<std::vector<std::int64_t>>(slots_.size()));
    }
    for (std::size_t sv = 0; sv < variants; ++sv) {
      LetterTables tables = alphabets_;
      SetActiveAlphabet(tables, string_variants_[sv].Alphabet);
      for (std::size_t s = 0; s < slots_.size(); ++s) {
        // The case forms look at neighbouring characters (a word's start), so each word is
        // put in the whole phrase before the form is taken.
        ShortString candidate = phrase_;
        const WordShaper::Span span = slots_[s].span;
        std::vector<std::uint8_t>& ranks = ranks_[sv][s];
        ranks.reserve(slots_[s].size() * span.length);
        for (const ShortString& word : *slots_[s].words) {
          shaper_.Put(candidate, s, word);
          const ShortString formed = forms_.Apply(string_variants_[sv].form, candidate);
          std::int64_t letters = 0, places = 0;
          for (std::size_t j = 0; j < span.length; ++j) {
            const std::uint8_t rank =
                tables.LetterRank[static_cast<unsigned char>(formed[span.start + j])];
            ranks.push_back(rank);
            if (rank == 0) continue;
            ++letters;
            places += static_cast<std::int64_t>(span.start + j + 1);
          }
          coefs_[0][sv][s].push_back(letters);
          coefs_[1][sv][s].push_back(places);
        }
      }
    }
  }

  // sums_[weighted][slot][i] under the table `key`, for the weightings asked for.
  void MakeSums(const TableKey& key, bool unweighted = true, bool weighted = true) {
    const auto [sv_index, Columns, Reversed, MirrorMask] = key;
    const auto sv = static_cast<std::size_t>(sv_index);
    const auto n = static_cast<std::int32_t>(
        std::min(string_variants_[sv].Alphabet.size(), kShortStringMaxLength));
    // The column and the row of each letter, by its rank, from the engine's own arithmetic:
    // with no row step a letter's value is its column. Rank 0 (no letter) adds nothing.
    std::array<std::int32_t, 256> col{}, row{};
    for (std::int32_t rank = 1; rank <= n; ++rank) {
      col[rank] = RankValue(rank, n, Columns, 0, 0, Reversed, MirrorMask, 0);
      row[rank] = RankValue(rank, n, Columns, 0, 0, Reversed, MirrorMask, 1) - col[rank];
    }
    // A letter's row does not depend on MirrorMask, and the tables come in the order of
    // their keys: the rows' sums carry over from the table before while only the mask changed.
    const auto layout = std::tuple(sv_index, Columns, Reversed);
    for (int w = 0; w < 2; ++w) {
      if (!(w == 0 ? unweighted : weighted)) continue;
      const bool rows_known = rows_layout_[w] == layout;
      rows_layout_[w] = layout;
      sums_[w].resize(slots_.size());
      for (std::size_t s = 0; s < slots_.size(); ++s) {
        const std::size_t length = slots_[s].span.length;
        const std::vector<std::uint8_t>& ranks = ranks_[sv][s];
        const std::vector<std::int64_t>& coefs = coefs_[w][sv][s];
        std::vector<WordSums>& out = sums_[w][s];
        out.resize(slots_[s].size());
        const auto first_place = static_cast<std::int32_t>(slots_[s].span.start + 1);
        for (std::size_t i = 0; i < out.size(); ++i) {
          const std::uint8_t* letters = &ranks[i * length];
          std::int32_t cols = 0;
          if (w == 0) {
            for (std::size_t j = 0; j < length; ++j) cols += col[letters[j]];
          } else {
            for (std::size_t j = 0; j < length; ++j) {
              cols += (first_place + static_cast<std::int32_t>(j)) * col[letters[j]];
            }
          }
          out[i].coef = coefs[i];
          out[i].cols = cols;
          if (rows_known) continue;
          std::int32_t rows = 0;
          for (std::size_t j = 0; j < length; ++j) {
            rows += (w == 0 ? 1 : first_place + static_cast<std::int32_t>(j)) * row[letters[j]];
          }
          out[i].rows = rows;
        }
      }
    }
  }

  WordFame FameOf(const Candidate& c, std::uint64_t order) const {
    unsigned char named = 0;
    std::size_t length = 0;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
      named = std::max(named, (*slots_[s].named)[c[s]]);
      length += slots_[s].span.length;
    }
    return {named, length, order};
  }

  bool IsOwn(const Candidate& c) const {
    for (std::size_t s = 0; s < slots_.size(); ++s) {
      if (slots_[s].own != static_cast<std::int64_t>(c[s])) return false;
    }
    return true;
  }

  std::vector<Candidate> CountOne(const std::vector<WordSums>& sums, std::int64_t line,
                                  std::int64_t row_step, std::int64_t* count,
                                  std::vector<bool>& reached) const {
    std::vector<std::uint32_t> hits;
    for (std::size_t i = 0; i < sums.size(); ++i) {
      if (sums[i].Total(line, row_step) != 666 || static_cast<std::int64_t>(i) == slots_[0].own) {
        continue;
      }
      reached[i] = true;
      hits.push_back(static_cast<std::uint32_t>(i));
    }
    *count = static_cast<std::int64_t>(hits.size());
    const auto& named = *slots_[0].named;
    const auto& lines = *slots_[0].line;
    const std::size_t length = slots_[0].span.length;
    std::vector<Candidate> shown;
    for (const std::uint32_t i : BestKnown(
             std::move(hits), [&](std::uint32_t i) { return WordFame(named[i], length, lines[i]); },
             kOtherWordsExamples)) {
      shown.push_back({i});
    }
    return shown;
  }

  // The second words by the part of their totals that a table's lines leave alone, and within
  // it in the order examples prefer them. When every second word has the same coef, a line
  // shifts all their totals alike, so one index serves every counting variant of a table,
  // row step and weighting; `shared` is false otherwise.
  struct SecondIndex {
    bool shared = false;
    std::int64_t coef = 0;
    std::vector<std::pair<std::int64_t, std::uint32_t>> by_base;
  };

  const SecondIndex& SecondIndexOf(const std::vector<WordSums>& sums, std::int64_t row_step,
                                   bool weighted, const TableKey& key) {
    if (!second_table_ || *second_table_ != key) {
      second_indices_.clear();
      second_table_ = key;
    }
    const auto [found, made] = second_indices_.try_emplace(std::pair(row_step, weighted));
    SecondIndex& index = found->second;
    if (!made) return index;
    index.shared = std::all_of(sums.begin(), sums.end(),
                               [&](const WordSums& w) { return w.coef == sums.front().coef; });
    if (!index.shared || sums.empty()) return index;
    index.coef = sums.front().coef;
    index.by_base.resize(sums.size());
    for (std::size_t r = 0; r < sums.size(); ++r) {
      const WordSums& w = sums[second_order_[r]];
      index.by_base[r] = {w.cols + row_step * w.rows, static_cast<std::uint32_t>(r)};
    }
    std::sort(index.by_base.begin(), index.by_base.end());
    return index;
  }

  // The `kOtherWordsExamples` best known of the pairs offered, best first. Pairs are offered
  // in no particular order; no two of them are known equally well, as no two words of a
  // list share a line.
  class BestPairs {
   public:
    using Fame = std::pair<unsigned char, std::uint64_t>;

    // Keeps `pair` if it is among the best known so far; returns whether it was.
    bool Offer(const Fame& fame, std::uint32_t first, std::uint32_t second) {
      if (size_ == kept_.size() && !(fame < kept_.back().first)) return false;
      std::size_t at = std::min(size_, kept_.size() - 1);
      kept_[at] = {fame, {first, second}};
      for (; at > 0 && kept_[at].first < kept_[at - 1].first; --at) {
        std::swap(kept_[at], kept_[at - 1]);
      }
      size_ = std::min(size_ + 1, kept_.size());
      return true;
    }

    std::vector<Candidate> Candidates() const {
      std::vector<Candidate> out;
      for (std::size_t k = 0; k < size_; ++k) {
        out.push_back({kept_[k].second.first, kept_[k].second.second});
      }
      return out;
    }

   private:
    std::array<std::pair<Fame, std::pair<std::uint32_t, std::uint32_t>>, kOtherWordsExamples>
        kept_{};
    std::size_t size_ = 0;
  };

  // Two words: each first word looks up the second words whose totals complete 666.
  std::vector<Candidate> CountTwo(const std::vector<std::vector<WordSums>>& sums, std::int64_t line,
                                  std::int64_t row_step, bool weighted, const TableKey& key,
                                  std::int64_t* count) {
    const Slot& second = slots_[1];
    const SecondIndex& index = SecondIndexOf(sums[1], row_step, weighted, key);
    // Without a shared index, the second words by their totals under this variant alone.
    std::vector<std::pair<std::int64_t, std::uint32_t>> by_total;
    if (!index.shared) {
      by_total.resize(second.size());
      for (std::size_t r = 0; r < second.size(); ++r) {
        const std::uint32_t i = second_order_[r];
        by_total[r] = {sums[1][i].Total(line, row_step), static_cast<std::uint32_t>(r)};
      }
      std::sort(by_total.begin(), by_total.end());
    }
    const auto& by_key = index.shared ? index.by_base : by_total;
    // What the line adds to every second word's total, which the shared index leaves out.
    const std::int64_t second_line = index.shared ? line * index.coef : 0;
    const auto& named1 = *slots_[0].named;
    const auto& named2 = *second.named;
    const auto& lines1 = *slots_[0].line;
    const auto& lines2 = *second.line;
    std::int64_t hits = 0;
    // The best known pairs, and each first word's best pair: examples begin with as many
    // first words as there are (see VariedFirstWords).
    BestPairs best;
    BestPairs varied;
    for (std::size_t i = 0; i < slots_[0].size(); ++i) {
      const std::int64_t wanted = 666 - sums[0][i].Total(line, row_step) - second_line;
      const auto [from, to] =
          std::equal_range(by_key.begin(), by_key.end(), std::pair(wanted, std::uint32_t{0}),
                           [](const auto& a, const auto& b) { return a.first < b.first; });
      if (from == to) continue;
      hits += to - from;
      // The best known pairs with this first word: the first few small-letter second words
      // and the first few names, each run in the list's order.
      const auto first_named = std::partition_point(
          from, to, [&](const auto& e) { return e.second < second_named_from_; });
      const auto first = static_cast<std::uint32_t>(i);
      // This first word's best known pair: the better of its runs' first pairs.
      std::optional<std::pair<BestPairs::Fame, std::uint32_t>> first_best;
      for (const auto& run : {std::pair(from, first_named), std::pair(first_named, to)}) {
        std::size_t taken = 0;
        for (auto e = run.first; e != run.second && taken < kOtherWordsExamples; ++e) {
          const std::uint32_t j = second_order_[e->second];
          if (slots_[0].own == first && second.own == j) continue;
          const BestPairs::Fame fame{std::max(named1[first], named2[j]),
                                     (std::uint64_t{lines1[first]} << 32) | lines2[j]};
          if (taken == 0 && (!first_best || fame < first_best->first)) first_best = {fame, j};
          ++taken;
          // A run keeps its words' kind and follows the list: the rest of it is known less.
          if (!best.Offer(fame, first, j)) break;
        }
      }
      if (first_best) varied.Offer(first_best->first, first, first_best->second);
    }
    const bool own_hits =
        second.own >= 0 && slots_[0].own >= 0 &&
        sums[0][static_cast<std::size_t>(slots_[0].own)].Total(line, row_step) +
                sums[1][static_cast<std::size_t>(second.own)].Total(line, row_step) ==
            666;
    *count = hits - (own_hits ? 1 : 0);
    return VariedFirstWords(varied.Candidates(), best.Candidates());
  }

  // Up to `kOtherWordsExamples` examples with as many first words as the pairs hold: each
  // first word's best known pair (`varied`, best first), then the best known of the pairs
  // left (`best`, best first). Ranked by fame alone, every example would begin with the one
  // best known first word ("Волга абцуг, Волга авлос, ...").
  static std::vector<Candidate> VariedFirstWords(std::vector<Candidate> varied,
                                                 const std::vector<Candidate>& best) {
    for (const Candidate& c : best) {
      if (varied.size() >= kOtherWordsExamples) break;
      if (std::find(varied.begin(), varied.end(), c) == varied.end()) varied.push_back(c);
    }
    return varied;
  }

  // The drawn phrases that reach 666, the best known first; with `estimate` the count is
  // scaled up from them to the candidates.
  std::vector<Candidate> CountDrawn(const std::vector<std::vector<WordSums>>& sums,
                                    std::int64_t line, std::int64_t row_step,
                                    std::uint64_t candidates, bool exact,
                                    std::int64_t* count) const {
    std::vector<std::vector<std::int64_t>> totals(slots_.size());
    for (std::size_t s = 0; s < slots_.size(); ++s) {
      totals[s].reserve(sums[s].size());
      for (const WordSums& w : sums[s]) totals[s].push_back(w.Total(line, row_step));
    }
    std::int64_t hits = 0;
    std::vector<std::uint32_t> hit_draws;
    for (std::size_t d = 0; d < draws_.size(); ++d) {
      std::int64_t total = 0;
      for (std::size_t s = 0; s < slots_.size(); ++s) total += totals[s][draws_[d][s]];
      if (total != 666) continue;
      ++hits;
      hit_draws.push_back(static_cast<std::uint32_t>(d));
    }
    if (!exact) {
      const double share = draws_.empty() ? 0.0 : static_cast<double>(hits) / draws_.size();
      *count = std::llround(std::min(share * static_cast<double>(candidates), 9.0e18));
    }
    std::vector<Candidate> shown;
    // A phrase drawn twice is one example; ranked by its first draw.
    std::map<Candidate, std::uint32_t> first_draw;
    for (const std::uint32_t d : hit_draws) first_draw.emplace(draws_[d], d);
    for (const auto& [c, d] : first_draw) shown.push_back(c);
    return BestKnown(
        std::move(shown), [&](const Candidate& c) { return FameOf(c, first_draw.at(c)); },
        kOtherWordsExamples);
  }

  // The tally of (coef, base) over the words of slot `s`: how many words share each.
  Tally SlotTally(const std::vector<WordSums>& sums, std::int64_t row_step) const {
    Tally tally;
    for (const WordSums& w : sums) {
      const auto base = static_cast<std::uint64_t>(w.cols + row_step * w.rows);
      ++tally[(static_cast<std::uint64_t>(w.coef) << kCoefShift) | base];
    }
    return tally;
  }

  static Tally Combined(const Tally& a, const Tally& b) {
    Tally out;
    for (const auto& [ka, ca] : a) {
      for (const auto& [kb, cb] : b) out[ka + kb] += ca * cb;
    }
    return out;
  }

  // The tallies of the first and second half of the slots, made once per table, row step and
  // weighting: every counting variant of them then only looks up its totals.
  struct Halves {
    Tally left, right;
    std::vector<std::uint64_t> right_coefs;
  };

  const Halves& HalvesOf(const std::vector<std::vector<WordSums>>& sums, std::int64_t row_step,
                         bool weighted, const TableKey& key) {
    const auto id = std::tuple(key, row_step, weighted);
    if (halves_key_ && *halves_key_ == id) return halves_;
    halves_key_ = id;
    const std::size_t half = slots_.size() / 2;
    halves_ = {};
    halves_.left = SlotTally(sums[0], row_step);
    for (std::size_t s = 1; s < half; ++s) {
      halves_.left = Combined(halves_.left, SlotTally(sums[s], row_step));
    }
    halves_.right = SlotTally(sums[half], row_step);
    for (std::size_t s = half + 1; s < slots_.size(); ++s) {
      halves_.right = Combined(halves_.right, SlotTally(sums[s], row_step));
    }
    std::unordered_set<std::uint64_t> coefs;
    for (const auto& [k, c] : halves_.right) coefs.insert(k >> kCoefShift);
    halves_.right_coefs.assign(coefs.begin(), coefs.end());
    return halves_;
  }

  std::int64_t CountExactly(const std::vector<std::vector<WordSums>>& sums, std::int64_t line,
                            std::int64_t row_step, bool weighted, const TableKey& key) {
    const Halves& halves = HalvesOf(sums, row_step, weighted, key);
    std::uint64_t hits = 0;
    for (const auto& [kl, cl] : halves.left) {
      const auto coef_left = static_cast<std::int64_t>(kl >> kCoefShift);
      const auto base_left = static_cast<std::int64_t>(kl & kBaseMask);
      for (const std::uint64_t coef_right : halves.right_coefs) {
        const std::int64_t base =
            666 - line * (coef_left + static_cast<std::int64_t>(coef_right)) - base_left;
        if (base < 0 || static_cast<std::uint64_t>(base) > kBaseMask) continue;
        const auto found =
            halves.right.find((coef_right << kCoefShift) | static_cast<std::uint64_t>(base));
        if (found != halves.right.end()) hits += cl * found->second;
      }
    }
    bool own_hits = true;
    std::int64_t own_total = 0;
    for (std::size_t s = 0; s < slots_.size() && own_hits; ++s) {
      own_hits = slots_[s].own >= 0;
      if (own_hits)
        own_total += sums[s][static_cast<std::size_t>(slots_[s].own)].Total(line, row_step);
    }
    return static_cast<std::int64_t>(hits) - (own_hits && own_total == 666 ? 1 : 0);
  }

  // The work of the exact count of three words or more: the halves' tallies of each table's
  // row steps and weightings, and a look-up per left entry for each variant.
  std::uint64_t ExactWorkOf() {
    std::map<std::tuple<TableKey, std::int64_t, bool>, std::uint64_t> variants_per_tally;
    for (const PhraseMatch& m : matches_) {
      ++variants_per_tally[{TableOf(m), RowStep(m.variant.Columns, m.variant.FirstColumn),
                            m.variant.Weighted}];
    }
    std::uint64_t work = 0;
    std::optional<TableKey> made;
    const std::size_t half = slots_.size() / 2;
    for (const auto& [id, variants] : variants_per_tally) {
      const auto& [key, row_step, weighted] = id;
      if (!made || *made != key) {
        MakeSums(key);
        made = key;
      }
      std::uint64_t left = 1, right = 1;
      for (std::size_t s = 0; s < slots_.size(); ++s) {
        const std::uint64_t distinct = SlotTally(sums_[weighted ? 1 : 0][s], row_step).size();
        (s < half ? left : right) = SaturatingProduct(s < half ? left : right, distinct);
      }
      work = std::min(UINT64_MAX - 1, work + left + right);
      work = std::min(UINT64_MAX - 1, work + SaturatingProduct(variants, left));
      if (work > kExactWork) break;
    }
    return work;
  }

  void Draw(std::uint64_t seed) {
    SeededRandom random(seed);
    draws_.reserve(static_cast<std::size_t>(kOtherWordsDraws));
    for (std::int64_t d = 0; d < kOtherWordsDraws; ++d) {
      Candidate c(slots_.size());
      for (std::size_t s = 0; s < slots_.size(); ++s) {
        c[s] = static_cast<std::uint32_t>(random.Below(slots_[s].size()));
      }
      // The phrase itself is no candidate.
      if (!IsOwn(c)) draws_.push_back(std::move(c));
    }
  }

  std::string ExampleText(const Candidate& c, int string_variant) const {
    ShortString text = phrase_;
    for (std::size_t s = 0; s < slots_.size(); ++s) shaper_.Put(text, s, (*slots_[s].words)[c[s]]);
    // Each word as the list writes it, in the case the counting variant read it in.
    return shaper_.Shown(
        forms_.Apply(string_variants_[static_cast<std::size_t>(string_variant)].form, text),
        *slots_.front().list, c, code_);
  }

 public:
  // The second slot's words in the order examples prefer them, and where the names begin.
  void OrderSecondSlot() {
    if (slots_.size() != 2) return;
    const Slot& second = slots_[1];
    second_order_.resize(second.size());
    for (std::size_t i = 0; i < second.size(); ++i)
      second_order_[i] = static_cast<std::uint32_t>(i);
    std::sort(second_order_.begin(), second_order_.end(), [&](std::uint32_t a, std::uint32_t b) {
      return std::pair((*second.named)[a], (*second.line)[a]) <
             std::pair((*second.named)[b], (*second.line)[b]);
    });
    second_named_from_ = static_cast<std::uint32_t>(
        std::partition_point(second_order_.begin(), second_order_.end(),
                             [&](std::uint32_t i) { return (*second.named)[i] == 0; }) -
        second_order_.begin());
  }

 private:
  const LetterTables& alphabets_;
  const ShortString& phrase_;
  const std::vector<PhraseMatch>& matches_;
  const CountCodePage& code_;
  std::vector<StringVariant> string_variants_;
  CaseForms forms_;
  WordShaper shaper_;
  std::vector<Slot> slots_;
  SearchHost* steps_;
  std::vector<std::vector<std::vector<std::uint8_t>>> ranks_;
  std::array<std::vector<std::vector<std::vector<std::int64_t>>>, 2> coefs_;
  std::array<std::vector<std::vector<WordSums>>, 2> sums_;
  // The layout (string variant, Columns, Reversed) whose rows sums_[weighted] holds.
  std::array<std::optional<std::tuple<int, std::int32_t, bool>>, 2> rows_layout_;
  std::vector<Candidate> draws_;
  std::vector<std::uint32_t> second_order_;
  std::uint32_t second_named_from_ = 0;
  std::optional<std::tuple<TableKey, std::int64_t, bool>> halves_key_;
  Halves halves_;
  // The second words' indices of the table second_table_, by row step and weighting.
  std::optional<TableKey> second_table_;
  std::map<std::pair<std::int64_t, bool>, SecondIndex> second_indices_;
};

}  // namespace

std::vector<PhraseMatch> FindPhraseMatches(const LetterTables& alphabets, const ShortString& phrase,
                                           SearchDepth depth, SearchHost* steps, bool* stopped) {
  const ShortString searched = phrase.substr(0, kShortStringMaxLength);
  const std::vector<StringVariant> variants = BuildStringVariants(alphabets, searched);
  std::vector<PhraseMatch> matches;
  MatchCollector collector(variants, matches);
  SearchSession session;
  session.tables.UpperAlphabet = alphabets.UpperAlphabet;
  session.tables.LowerAlphabet = alphabets.LowerAlphabet;
  session.matches = &collector;
  SilentHost silent(depth);
  StepsAtDepth stepping(depth, steps != nullptr ? *steps : silent);
  SearchVariants(session, stepping, searched, SearchEngine::kFast);
  if (stopped != nullptr) *stopped = session.StopRequested;
  return matches;
}

OtherWords CountOtherWords(const LetterTables& alphabets, const WordList& list,
                           std::string list_name, const ShortString& phrase,
                           const std::vector<PhraseMatch>& matches, const CountCodePage& code,
                           std::uint64_t seed, SearchHost* steps) {
  OtherWords result;
  result.list = std::move(list_name);
  const ShortString counted = phrase.substr(0, kShortStringMaxLength);
  const WordShaper shaper(alphabets, counted);
  std::vector<Slot> slots;
  result.candidates = 1;
  bool own_listed = true;
  for (std::size_t s = 0; s < shaper.words().size(); ++s) {
    const WordShaper::Span span = shaper.words()[s];
    result.shape.push_back(span.length);
    const std::vector<ShortString>& words = list.OfLength(span.length);
    if (words.empty()) {
      result.left_out = WordsLeftOut::kNoWordLength;
      result.missing_length = span.length;
      result.candidates = 0;
      return result;
    }
    Slot slot{span, &words, &list.named[span.length], &list.line[span.length]};
    const ShortString own = shaper.ListForm(s);
    const auto found = std::lower_bound(words.begin(), words.end(), own);
    if (found != words.end() && *found == own) slot.own = found - words.begin();
    slot.list = &list;
    own_listed = own_listed && slot.own >= 0;
    result.candidates = SaturatingProduct(result.candidates, words.size());
    slots.push_back(slot);
  }
  if (slots.empty()) {
    result.candidates = 0;
    return result;
  }
  if (own_listed && result.candidates != UINT64_MAX) --result.candidates;
  OtherWordsCounter counter(alphabets, counted, matches, code, std::move(slots), steps);
  counter.OrderSecondSlot();
  counter.Count(result, seed);
  return result;
}

}  // namespace quarvex
