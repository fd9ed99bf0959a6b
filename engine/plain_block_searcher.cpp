// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plain_block_searcher.h"

#include "engine/sum_check.h"

namespace quarvex {
namespace {

void TestAndCount(SearchSession& session, std::int32_t Columns, std::int32_t FirstColumn,
                  std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask,
                  std::string_view phrase, bool Weighted, int Tier) {
  ++session.VariantCount;
  if (TestVariant(session, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, phrase, Weighted,
                  Tier)) {
    ++session.MatchCount;
  }
}

}  // namespace

void PlainBlockSearcher::BeginStringVariant(SearchSession&, std::string_view) {}

void PlainBlockSearcher::SearchForwardBlock(SearchSession& session, std::string_view phrase,
                                            int Tier, std::int32_t MirrorMask) {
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
            TestAndCount(session, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, phrase,
                         Weighted, Tier);
          }
        }
      }
    }
  }
}

void PlainBlockSearcher::SearchBackwardBlock(SearchSession& session, std::string_view phrase,
                                             std::int32_t MirrorMask, bool Reversed,
                                             std::int32_t high, std::int32_t low) {
  const auto n = static_cast<std::int32_t>(session.tables.ActiveAlphabet.size());
  for (std::int32_t Columns = 1; Columns <= n; ++Columns) {
    if (!CombinationTried(n, Columns, Reversed, MirrorMask)) continue;
    for (std::int32_t FirstColumn = high; FirstColumn >= low; --FirstColumn) {
      for (std::int32_t FirstRow = high; FirstRow >= low; --FirstRow) {
        if (session.StopRequested) break;
        if (FirstColumn >= 0 && FirstRow >= 0) continue;
        for (const bool Weighted : {false, true}) {
          TestAndCount(session, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, phrase,
                       Weighted, 3);
        }
      }
    }
  }
}

}  // namespace quarvex
