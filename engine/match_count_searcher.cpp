#include "engine/match_count_searcher.h"

#include <bit>
#include <optional>

#include "engine/sum_line.h"

namespace quarvex {
namespace {

// The masks CombinationTried admits for a shape are always 0 up to a limit: this limit.
std::int32_t MasksTried(std::int32_t n, std::int32_t Columns, bool Reversed) {
  if (Columns == n && Reversed) return 0;
  if (Columns == 1) return 1;
  const std::int32_t rows = (n + Columns - 1) / Columns;
  return rows % 32 >= 8 ? 256 : 1 << (rows % 32);
}

}  // namespace

void MatchCountSearcher::BeginStringVariant(SearchSession& session, std::string_view phrase) {
  tabulated_tier_ = 0;
  const ShortString& alphabet = session.tables.ActiveAlphabet;
  for (current_ = 0; current_ < reduced_.size(); ++current_) {
    if (reduced_[current_].alphabet == alphabet && reduced_[current_].phrase == phrase) return;
  }
  reduced_.push_back(Reduce(session, phrase));
}

MatchCountSearcher::Reduced MatchCountSearcher::Reduce(SearchSession& session,
                                                       std::string_view phrase) {
  Reduced reduced;
  reduced.alphabet = session.tables.ActiveAlphabet;
  reduced.phrase = ShortString(phrase);
  FastBlockSearcher sums;
  sums.BeginStringVariant(session, phrase);
  const std::int32_t n = sums.AlphabetLength();
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const bool Reversed : {false, true}) {
      const std::int32_t masks = MasksTried(n, Columns, Reversed);
      for (std::int32_t mask = 0; mask < masks; ++mask) ++reduced.shapes[mask][Reversed ? 1 : 0];
      for (const bool Weighted : {false, true}) {
        AddCandidates(sums.Sums(Columns, Reversed, Weighted), Columns, Reversed, masks,
                      reduced.candidates);
      }
    }
  }
  return reduced;
}

void MatchCountSearcher::AddCandidates(const FastBlockSearcher::WeightedSums& sums,
                                       std::int32_t Columns, bool Reversed, std::int32_t masks,
                                       std::vector<Candidate>& out) {
  if (sums.W == 0 || masks == 0) return;  // no letter: every sum is 0
  const std::int64_t W = sums.W;
  // A for every mask, and A mod W, each from the mask without its lowest bit, so that the
  // test below needs no division per mask.
  std::array<std::int64_t, kMasks> mirrored_a, a_mod;
  std::array<std::int64_t, FastBlockSearcher::kMaskBits> mirror_mod;
  for (int bit = 0; bit < FastBlockSearcher::kMaskBits; ++bit) {
    mirror_mod[bit] = FloorMod(sums.mirror[bit], W);
  }
  mirrored_a[0] = sums.A;
  a_mod[0] = FloorMod(sums.A, W);
  for (int mask = 1; mask < masks; ++mask) {
    const int parent = mask & (mask - 1);
    const int bit = std::countr_zero(static_cast<unsigned>(mask));
    mirrored_a[mask] = mirrored_a[parent] + sums.mirror[bit];
    a_mod[mask] = a_mod[parent] + mirror_mod[bit];
    if (a_mod[mask] >= W) a_mod[mask] -= W;
  }
  for (const std::int64_t row_step : kRowSteps) {
    // The sum reaches kMatchTotal only when W divides kMatchTotal - row_step*B - A. A mod W
    // per mask rules out almost every mask without a division; the rest solve their line.
    const std::int64_t rest_mod = FloorMod(kMatchTotal - row_step * sums.B, W);
    for (std::int32_t mask = 0; mask < masks; ++mask) {
      if (a_mod[mask] != rest_mod) continue;
      if (const auto line = SumLine(W, mirrored_a[mask], sums.B, row_step).LineOf(kMatchTotal)) {
        out.push_back({*line, Columns, static_cast<std::int32_t>(row_step), mask, Reversed});
      }
    }
  }
}

void MatchCountSearcher::SearchForwardBlock(SearchSession& session, std::string_view, int Tier,
                                            std::int32_t MirrorMask) {
  // The stop flag only changes between blocks: a block begun after it tests nothing.
  if (session.StopRequested) return;
  if (tabulated_tier_ != Tier) {
    Tabulate(PassSpans(Tier));
    tabulated_tier_ = Tier;
  }
  for (const int reversed : {0, 1}) {
    session.VariantCount += tests_[MirrorMask][reversed];
    session.MatchCount += matches_[MirrorMask][reversed];
  }
}

void MatchCountSearcher::SearchBackwardBlock(SearchSession& session, std::string_view,
                                             std::int32_t MirrorMask, bool Reversed,
                                             std::int32_t high, std::int32_t low) {
  if (session.StopRequested) return;
  if (tabulated_tier_ != 3 || tabulated_high_ != high || tabulated_low_ != low) {
    Tabulate(PassSpans(3, high, low));
    tabulated_tier_ = 3;
    tabulated_high_ = high;
    tabulated_low_ = low;
  }
  session.VariantCount += tests_[MirrorMask][Reversed ? 1 : 0];
  session.MatchCount += matches_[MirrorMask][Reversed ? 1 : 0];
}

void MatchCountSearcher::Tabulate(const std::vector<RowSpan>& spans) {
  const Reduced& reduced = reduced_[current_];
  const std::int64_t tests_per_shape = TestsPerShape(spans);
  for (int mask = 0; mask < kMasks; ++mask) {
    for (const int reversed : {0, 1}) {
      tests_[mask][reversed] = reduced.shapes[mask][reversed] * tests_per_shape;
      matches_[mask][reversed] = 0;
    }
  }
  const PassGrid grid(spans);
  for (const Candidate& c : reduced.candidates) {
    std::int64_t& matches = matches_[c.MirrorMask][c.Reversed ? 1 : 0];
    for (const IntSpan& piece : RowStepColumns(c.Columns, c.row_step, grid.Columns())) {
      matches += c.row_step == 10 ? grid.PairsOnLine<10>(c.line, piece)
                                  : grid.PairsOnLine<100>(c.line, piece);
    }
  }
}

}  // namespace quarvex
