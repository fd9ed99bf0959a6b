// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/other_words.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "core/classic_words.h"
#include "core/silent_host.h"
#include "core/word_draw.h"
#include "core/word_sums.h"
#include "engine/string_variants.h"
#include "engine/sum_line.h"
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

// The words' sums of every slot under one table and weighting: [slot][word].
using SlotSums = std::vector<std::vector<WordSums>>;

// A table of the search: the string variant's alphabet laid out one way. Every counting
// variant of a table shares the words' sums.
using TableKey = std::tuple<int, std::int32_t, bool, std::int32_t>;

TableKey TableOf(const PhraseMatch& match) {
  return {match.string_variant, match.variant.Columns, match.variant.Reversed,
          match.variant.MirrorMask};
}

// What the words' totals on a line derive from beyond the table: the row step and the
// weighting. The caches made from a table's sums are keyed on the table and on this.
using TallyKey = std::tuple<TableKey, std::int64_t, bool>;

// Enough work to stay well within a second for the longer phrases' exact count.
constexpr std::uint64_t kExactWork = 20'000'000;

std::uint64_t SaturatingProduct(std::uint64_t a, std::uint64_t b) {
  if (a != 0 && b > UINT64_MAX / a) return UINT64_MAX;
  return a * b;
}

// The column and the row of each letter of a table, by its rank. Rank 0 (no letter) adds
// nothing.
struct LetterPlaces {
  std::array<std::int32_t, 256> col{}, row{};
};

LetterPlaces PlacesOf(const TableKey& key, std::size_t alphabet_size) {
  [[maybe_unused]] const auto [sv, Columns, Reversed, MirrorMask] = key;
  const auto n = static_cast<std::int32_t>(std::min(alphabet_size, kShortStringMaxLength));
  // The engine's own arithmetic: with no row step a letter's value is its column.
  LetterPlaces places;
  for (std::int32_t rank = 1; rank <= n; ++rank) {
    places.col[rank] = RankValue(rank, n, Columns, 0, 0, Reversed, MirrorMask, 0);
    places.row[rank] =
        RankValue(rank, n, Columns, 0, 0, Reversed, MirrorMask, 1) - places.col[rank];
  }
  return places;
}

// The index of the variant reaching the most candidates (the first on a tie); -1 for none.
int BestVariant(const std::vector<OtherWordsOfVariant>& variants) {
  int best = -1;
  for (std::size_t m = 0; m < variants.size(); ++m) {
    if (best < 0 || variants[m].count > variants[static_cast<std::size_t>(best)].count) {
      best = static_cast<int>(m);
    }
  }
  return best;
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
  std::array<std::pair<Fame, std::pair<std::uint32_t, std::uint32_t>>, kOtherWordsExamples> kept_{};
  std::size_t size_ = 0;
};

// Up to `kOtherWordsExamples` examples with as many first words as the pairs hold: each
// first word's best known pair (`varied`, best first), then the best known of the pairs
// left (`best`, best first). Ranked by fame alone, every example would begin with the one
// best known first word ("Волга абцуг, Волга авлос, ...").
std::vector<Candidate> VariedFirstWords(std::vector<Candidate> varied,
                                        const std::vector<Candidate>& best) {
  for (const Candidate& c : best) {
    if (varied.size() >= kOtherWordsExamples) break;
    if (std::find(varied.begin(), varied.end(), c) == varied.end()) varied.push_back(c);
  }
  return varied;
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
    OrderSecondSlot();
  }

  // Counts every match into `result` (its variants, exact, sample, reaching, best, stopped)
  // out of `candidates` candidates: first forms the words, with a progress step after each
  // slot of each string variant, then counts with a step after each match; stops at a step
  // that asks to.
  void Count(std::uint64_t candidates, std::uint64_t seed, OtherWords& result) {
    if (!FormWords()) {
      result.stopped = true;
      return;
    }
    if (steps_ != nullptr) steps_->SetProgress2Range(static_cast<int>(matches_.size()));
    result.variants.assign(matches_.size(), {});
    std::vector<bool> reached;
    if (slots_.size() == 1) reached.assign(slots_[0].size(), false);
    if (slots_.size() >= 3) Draw(seed);
    const bool exact = CountsExactly(candidates);
    result.exact = exact;
    if (!exact) result.sample = static_cast<std::int64_t>(draws_.size());
    int done = 0;
    for (const auto& [key, members] : MatchesByTable()) {
      const auto weighted = [&](std::size_t m) { return matches_[m].variant.Weighted; };
      MakeSums(key, !std::all_of(members.begin(), members.end(), weighted),
               std::any_of(members.begin(), members.end(), weighted));
      for (const std::size_t m : members) {
        CountVariant(m, candidates, exact, reached, result.variants[m]);
        ++done;
        if (steps_ != nullptr && steps_->ProgressStep(done % (kProgress1Max + 1), done)) {
          result.stopped = true;
          return;
        }
      }
    }
    if (slots_.size() == 1) result.reaching = std::count(reached.begin(), reached.end(), true);
    result.best = BestVariant(result.variants);
  }

 private:
  // The matches' indices by table, the tables in the order of their keys (which MakeSums's
  // carried rows rely on).
  std::map<TableKey, std::vector<std::size_t>> MatchesByTable() const {
    std::map<TableKey, std::vector<std::size_t>> tables;
    for (std::size_t m = 0; m < matches_.size(); ++m) tables[TableOf(matches_[m])].push_back(m);
    return tables;
  }

  // One and two words are always counted exactly; more when the work is small enough and
  // every count fits.
  bool CountsExactly(std::uint64_t candidates) {
    if (slots_.size() <= 2) return true;
    return ExactWorkOf() <= kExactWork && candidates < std::uint64_t{INT64_MAX};
  }

  // Counts match `m` into `out`, its table's sums made.
  void CountVariant(std::size_t m, std::uint64_t candidates, bool exact, std::vector<bool>& reached,
                    OtherWordsOfVariant& out) {
    const FoundVariant& v = matches_[m].variant;
    const TallyKey tally{TableOf(matches_[m]), RowStep(v.Columns, v.FirstColumn), v.Weighted};
    const std::int64_t line = v.FirstColumn + std::get<1>(tally) * v.FirstRow;
    std::vector<Candidate> examples;
    if (slots_.size() == 1) {
      examples = CountOne(tally, line, reached, &out.count);
    } else if (slots_.size() == 2) {
      examples = CountTwo(tally, line, &out.count);
    } else {
      examples = CountDrawn(tally, line, candidates, exact, &out.count);
      if (exact) out.count = CountExactly(tally, line);
    }
    for (const Candidate& c : examples) {
      out.examples.push_back(ExampleText(c, matches_[m].string_variant));
    }
  }

  // ranks_[sv][slot]: the ranks of the letters of each word of the slot, one word after
  // another, as they stand in string variant sv's phrase; W_[weighted][sv][slot][i]: the
  // word's W (WordSums), which the table's layout does not change. Takes a progress step
  // after each slot of each string variant; false when one asks to stop.
  bool FormWords() {
    const std::size_t variants = string_variants_.size();
    // For a long phrase this is a long stretch of the work: a step after each slot.
    if (steps_ != nullptr) steps_->SetProgress2Range(static_cast<int>(variants * slots_.size()));
    int formed = 0;
    ranks_.assign(variants, std::vector<std::vector<std::uint8_t>>(slots_.size()));
    for (auto& W : W_) W.assign(variants, std::vector<std::vector<std::int64_t>>(slots_.size()));
    for (std::size_t sv = 0; sv < variants; ++sv) {
      LetterTables tables = alphabets_;
      SetActiveAlphabet(tables, string_variants_[sv].Alphabet);
      for (std::size_t s = 0; s < slots_.size(); ++s) {
        // A case form reads a letter and, at a word's start, the character before it: the
        // phrase's own, no letter, which no form changes. So a word is formed with that one
        // character before it as it would be in the whole phrase, at a word's cost rather
        // than the phrase's.
        ShortString candidate = phrase_;
        const WordShaper::Span span = slots_[s].span;
        const std::size_t before = span.start == 0 ? 0 : 1;
        std::vector<std::uint8_t>& ranks = ranks_[sv][s];
        ranks.reserve(slots_[s].size() * span.length);
        for (const ShortString& word : *slots_[s].words) {
          shaper_.Put(candidate, s, word);
          const ShortString formed =
              forms_.Apply(string_variants_[sv].form,
                           candidate.substr(span.start - before, span.length + before));
          std::int64_t letters = 0, places = 0;
          for (std::size_t j = 0; j < span.length; ++j) {
            const std::uint8_t rank =
                tables.LetterRank[static_cast<unsigned char>(formed[before + j])];
            ranks.push_back(rank);
            if (rank == 0) continue;
            ++letters;
            places += static_cast<std::int64_t>(span.start + j + 1);
          }
          W_[0][sv][s].push_back(letters);
          W_[1][sv][s].push_back(places);
        }
        ++formed;
        if (steps_ != nullptr && steps_->ProgressStep(formed % (kProgress1Max + 1), formed)) {
          return false;
        }
      }
    }
    return true;
  }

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

  // Makes sums_[weighted] the words' sums under the table `key`, for the weightings asked
  // for; the other weighting keeps what it held.
  void MakeSums(const TableKey& key, bool unweighted = true, bool weighted = true) {
    const auto sv = static_cast<std::size_t>(std::get<0>(key));
    const LetterPlaces places = PlacesOf(key, string_variants_[sv].Alphabet.size());
    // A letter's row does not depend on MirrorMask, and the tables come in the order of
    // their keys: the rows' sums carry over from the table before while only the mask changed.
    const auto layout = std::tuple(std::get<0>(key), std::get<1>(key), std::get<2>(key));
    for (int w = 0; w < 2; ++w) {
      if (!(w == 0 ? unweighted : weighted)) continue;
      const bool rows_known = rows_layout_[w] == layout;
      rows_layout_[w] = layout;
      sums_table_[w] = key;
      sums_[w].resize(slots_.size());
      for (std::size_t s = 0; s < slots_.size(); ++s) {
        MakeSlotSums(w == 1, sv, s, places, rows_known, sums_[w][s]);
      }
    }
  }

  // The sums of slot `s`'s words in string variant sv's phrase. With `rows_known`, `out`
  // already holds their B under the same layout.
  void MakeSlotSums(bool weighted, std::size_t sv, std::size_t s, const LetterPlaces& places,
                    bool rows_known, std::vector<WordSums>& out) const {
    const std::size_t length = slots_[s].span.length;
    const std::vector<std::uint8_t>& ranks = ranks_[sv][s];
    const std::vector<std::int64_t>& W = W_[weighted ? 1 : 0][sv][s];
    const auto first_place = static_cast<std::int32_t>(slots_[s].span.start + 1);
    const auto weight = [&](std::size_t j) {
      return weighted ? first_place + static_cast<std::int32_t>(j) : 1;
    };
    const auto B_of = [&](const std::uint8_t* letters) {
      std::int32_t B = 0;
      for (std::size_t j = 0; j < length; ++j) B += weight(j) * places.row[letters[j]];
      return B;
    };
    out.resize(slots_[s].size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      const std::uint8_t* letters = &ranks[i * length];
      std::int32_t A = 0;
      for (std::size_t j = 0; j < length; ++j) A += weight(j) * places.col[letters[j]];
      out[i].W = W[i];
      out[i].A = A;
      if (rows_known) {
        assert(out[i].B == B_of(letters));
      } else {
        out[i].B = B_of(letters);
      }
    }
  }

  // The words' sums under `key` and a weighting, which MakeSums must have made last.
  const SlotSums& SumsOf([[maybe_unused]] const TableKey& key, bool weighted) const {
    assert(sums_table_[weighted ? 1 : 0] == key);
    return sums_[weighted ? 1 : 0];
  }

  // Whether the phrase itself, with every word listed, reaches kMatchTotal on `line`: the
  // phrase is no candidate, so the counts leave it out.
  bool OwnReaches(const SlotSums& sums, std::int64_t line, std::int64_t row_step) const {
    std::int64_t total = 0;
    for (std::size_t s = 0; s < slots_.size(); ++s) {
      if (slots_[s].own < 0) return false;
      total += sums[s][static_cast<std::size_t>(slots_[s].own)].Total(line, row_step);
    }
    return total == kMatchTotal;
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

  // One word: the words reaching kMatchTotal but the phrase's own, each marked in `reached`.
  std::vector<Candidate> CountOne(const TallyKey& tally, std::int64_t line,
                                  std::vector<bool>& reached, std::int64_t* count) const {
    const auto& [key, row_step, weighted] = tally;
    std::vector<std::uint32_t> hits = OneWordHits(SumsOf(key, weighted)[0], line, row_step);
    hits.erase(std::remove_if(hits.begin(), hits.end(),
                              [&](std::uint32_t i) { return i == slots_[0].own; }),
               hits.end());
    for (const std::uint32_t i : hits) reached[i] = true;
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

  // The second words' index by bases of a table, row step and weighting; its `shared` is
  // false when the second words' W differ. The indices of one table at a time are kept.
  const SecondWordIndex& SecondIndexOf(const TallyKey& tally) {
    const auto& [key, row_step, weighted] = tally;
    if (!second_indices_.empty() && std::get<0>(second_indices_.begin()->first) != key) {
      second_indices_.clear();
    }
    const auto [found, made] = second_indices_.try_emplace(tally);
    if (made) found->second = SharedSecondIndex(SumsOf(key, weighted)[1], second_order_, row_step);
    return found->second;
  }

  // Two words: each first word looks up the second words whose totals complete
  // kMatchTotal; examples from the best known of them.
  std::vector<Candidate> CountTwo(const TallyKey& tally, std::int64_t line, std::int64_t* count) {
    const auto& [key, row_step, weighted] = tally;
    const SlotSums& sums = SumsOf(key, weighted);
    const SecondWordIndex& shared = SecondIndexOf(tally);
    // Without a shared index, the second words by their totals on this line alone.
    const SecondWordIndex by_total =
        shared.shared ? SecondWordIndex{} : LineSecondIndex(sums[1], second_order_, line, row_step);
    // The best known pairs, and each first word's best pair: examples begin with as many
    // first words as there are (see VariedFirstWords).
    BestPairs best;
    BestPairs varied;
    const std::int64_t pairs =
        ForEachCompletingPair(sums[0], shared.shared ? shared : by_total, line, row_step,
                              [&](std::uint32_t first, IndexEntry from, IndexEntry to) {
                                OfferPairs(first, from, to, best, varied);
                              });
    *count = pairs - (OwnReaches(sums, line, row_step) ? 1 : 0);
    return VariedFirstWords(varied.Candidates(), best.Candidates());
  }

  using IndexEntry = std::vector<std::pair<std::int64_t, std::uint32_t>>::const_iterator;

  // Offers the best known pairs of `first` with the second words [from, to) of the index:
  // the first few small-letter second words and the first few names, each run in the
  // list's order, to `best`, and the better of the runs' first pairs to `varied`.
  void OfferPairs(std::uint32_t first, IndexEntry from, IndexEntry to, BestPairs& best,
                  BestPairs& varied) const {
    const Slot& second = slots_[1];
    const auto& named1 = *slots_[0].named;
    const auto& named2 = *second.named;
    const auto& lines1 = *slots_[0].line;
    const auto& lines2 = *second.line;
    const auto first_named = std::partition_point(
        from, to, [&](const auto& e) { return e.second < second_named_from_; });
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

  // The drawn phrases that reach kMatchTotal, the best known first; unless `exact` the count
  // is scaled up from them to the candidates.
  std::vector<Candidate> CountDrawn(const TallyKey& tally, std::int64_t line,
                                    std::uint64_t candidates, bool exact,
                                    std::int64_t* count) const {
    const auto& [key, row_step, weighted] = tally;
    const SlotSums& sums = SumsOf(key, weighted);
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
      if (total != kMatchTotal) continue;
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

  // The halves' tallies of a table, row step and weighting; the last made is kept, as
  // every counting variant of them then only looks up its totals.
  const HalfTallies& HalvesOf(const TallyKey& tally) {
    if (halves_key_ != tally) {
      const auto& [key, row_step, weighted] = tally;
      halves_ = MakeHalfTallies(SumsOf(key, weighted), row_step);
      halves_key_ = tally;
    }
    return halves_;
  }

  // Three words or more, exactly: the combinations of the halves reaching kMatchTotal.
  std::int64_t CountExactly(const TallyKey& tally, std::int64_t line) {
    const auto& [key, row_step, weighted] = tally;
    const std::uint64_t hits = HalvesHits(HalvesOf(tally), line, row_step);
    return static_cast<std::int64_t>(hits) -
           (OwnReaches(SumsOf(key, weighted), line, row_step) ? 1 : 0);
  }

  // The work of the exact count of three words or more: the halves' tallies of each table's
  // row steps and weightings, and a look-up per left entry for each variant.
  std::uint64_t ExactWorkOf() {
    std::map<TallyKey, std::uint64_t> variants_per_tally;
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
        const std::uint64_t distinct = WordsTally(SumsOf(key, weighted)[s], row_step).size();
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
  std::array<std::vector<std::vector<std::vector<std::int64_t>>>, 2> W_;
  // sums_[weighted]: the words' sums under the table sums_table_[weighted], their B under
  // the layout (string variant, Columns, Reversed) rows_layout_[weighted].
  std::array<SlotSums, 2> sums_;
  std::array<std::optional<TableKey>, 2> sums_table_;
  std::array<std::optional<std::tuple<int, std::int32_t, bool>>, 2> rows_layout_;
  std::vector<Candidate> draws_;
  std::vector<std::uint32_t> second_order_;
  std::uint32_t second_named_from_ = 0;
  std::optional<TallyKey> halves_key_;
  HalfTallies halves_;
  // The second words' indices of one table, by row step and weighting.
  std::map<TallyKey, SecondWordIndex> second_indices_;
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
  counter.Count(result.candidates, seed, result);
  return result;
}

}  // namespace quarvex
