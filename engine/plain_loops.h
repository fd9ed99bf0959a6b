// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

#include "engine/block_searcher.h"
#include "engine/search_session.h"

namespace quarvex {

// The plain searcher's loops over one block, written once for whatever visits each
// variant: the reference searcher tests it, a test tallies its total. The fast searchers
// lay the same passes out as PassSpans and are checked against these loops.

// Calls visit(Columns, FirstColumn, FirstRow, Reversed, Weighted) for every variant of
// pass `Tier` (1 or 2) under `MirrorMask`, in the order the search tries them; none once
// session.StopRequested is set.
template <typename Visit>
void ForEachForwardVariant(const SearchSession& session, int Tier, std::int32_t MirrorMask,
                           const Visit& visit) {
  const auto n = static_cast<std::int32_t>(session.tables.ActiveAlphabet.size());
  const std::int32_t high = Tier == 1 ? kBestPassHigh : kGoodPassHigh;
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    for (const bool Reversed : {false, true}) {
      if (!CombinationTried(n, Columns, Reversed, MirrorMask)) continue;
      for (std::int32_t FirstColumn = 0; FirstColumn <= high; ++FirstColumn) {
        for (std::int32_t FirstRow = 0; FirstRow <= high; ++FirstRow) {
          if (Tier == 2 && FirstColumn <= kBestPassHigh && FirstRow <= kBestPassHigh) continue;
          for (const bool Weighted : {false, true}) {
            if (session.StopRequested) break;
            visit(Columns, FirstColumn, FirstRow, Reversed, Weighted);
          }
        }
      }
    }
  }
}

// The same for the third pass between `high` and `low` (pairs with a negative member
// only), under `MirrorMask` with `Reversed` as given.
template <typename Visit>
void ForEachBackwardVariant(const SearchSession& session, std::int32_t MirrorMask, bool Reversed,
                            std::int32_t high, std::int32_t low, const Visit& visit) {
  const auto n = static_cast<std::int32_t>(session.tables.ActiveAlphabet.size());
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    if (!CombinationTried(n, Columns, Reversed, MirrorMask)) continue;
    for (std::int32_t FirstColumn = high; FirstColumn >= low; --FirstColumn) {
      for (std::int32_t FirstRow = high; FirstRow >= low; --FirstRow) {
        if (session.StopRequested) break;
        if (FirstColumn >= 0 && FirstRow >= 0) continue;
        for (const bool Weighted : {false, true}) {
          visit(Columns, FirstColumn, FirstRow, Reversed, Weighted);
        }
      }
    }
  }
}

}  // namespace quarvex
