// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/search_depth.h"
#include "engine/search_session.h"

namespace quarvex {

// Bounds of FirstColumn and FirstRow in the first two passes.
inline constexpr std::int32_t kBestPassHigh = 1;
inline constexpr std::int32_t kGoodPassHigh = 10;

// Tests the counting variants that lie between two progress steps of a search. The
// search driver installs each string variant's alphabet, calls these in loop order and
// does the progress steps; a searcher tests variants, counts them in VariantCount and
// MatchCount, and tests nothing once StopRequested is set. Two searchers exist: the
// plain one, which tries every variant, and the fast one, which must give exactly the
// same counters and report.
class BlockSearcher {
 public:
  virtual ~BlockSearcher() = default;

  // The search begins at `depth`, as marked at its start (it may change before the third
  // pass). A hint: a searcher that works a pass out ahead may work out this depth's.
  virtual void BeginSearch(SearchDepth depth) { (void)depth; }

  // Whether the searcher's blocks only add up what BeginStringVariant worked out, so the
  // driver may take a string variant's progress steps first, in one run, and then search
  // the blocks up to the step that heard a stop. No block then runs between two steps.
  virtual bool StepsBeforeBlocks() const { return false; }

  // A string variant starts; ActiveAlphabet and LetterRank are already installed.
  virtual void BeginStringVariant(SearchSession& session, std::string_view phrase) = 0;

  // Pass 1 (Tier 1: FirstColumn and FirstRow 0..1) or pass 2 (Tier 2: 0..10 without the
  // pairs of pass 1), for one MirrorMask: every Columns, Reversed, pair and Weighted.
  virtual void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                                  std::int32_t MirrorMask) = 0;

  // Pass 3 (Tier 3) for one MirrorMask and Reversed: every Columns, then FirstColumn and
  // FirstRow from `high` down to `low`, only pairs with a negative member, and Weighted.
  virtual void SearchBackwardBlock(SearchSession& session, std::string_view phrase,
                                   std::int32_t MirrorMask, bool Reversed, std::int32_t high,
                                   std::int32_t low) = 0;

  // The first `count` blocks of the string variant's first or second pass (MirrorMask 0
  // to count - 1) with no step between them, as SearchForwardBlock one after another.
  virtual void SearchForwardBlocks(SearchSession& session, std::string_view phrase, int Tier,
                                   int count) {
    for (std::int32_t mask = 0; mask < count; ++mask) {
      SearchForwardBlock(session, phrase, Tier, mask);
    }
  }
  // The first `count` blocks of the string variant's third pass (MirrorMask by MirrorMask,
  // Reversed false before true) with no step between them, as SearchBackwardBlock.
  virtual void SearchBackwardBlocks(SearchSession& session, std::string_view phrase,
                                    std::int32_t high, std::int32_t low, int count) {
    for (int block = 0; block < count; ++block) {
      SearchBackwardBlock(session, phrase, block / 2, block % 2 == 1, high, low);
    }
  }
};

// Whether (MirrorMask, Columns, Reversed) is tried at all for an alphabet of n letters:
// Columns 1 takes MirrorMask 0 only, Columns n is not reversed, and MirrorMask must
// have no bit at or above the row count (the shift count taken modulo 32).
inline bool CombinationTried(std::int32_t n, std::int32_t Columns, bool Reversed,
                             std::int32_t MirrorMask) {
  if (Columns == 1 && MirrorMask != 0) return false;
  if (Columns == n && Reversed) return false;
  const std::int32_t rows = (n + Columns - 1) / Columns;
  return (static_cast<std::uint32_t>(MirrorMask) >> (rows % 32)) == 0;
}

}  // namespace quarvex
