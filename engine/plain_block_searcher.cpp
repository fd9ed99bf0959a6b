// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/plain_block_searcher.h"

#include "engine/plain_loops.h"
#include "engine/sum_check.h"

namespace quarvex {
namespace {

// Searches a block by trying its variants one at a time. The loops in plain_loops.h choose the
// variants and call back a lambda, which passes each one to TestAndCount with the block's phrase
// and MirrorMask. The totals live in the session, so the searcher itself carries nothing from one
// block to the next.
void TestAndCount(SearchSession& session, std::int32_t Columns, std::int32_t FirstColumn,
                  std::int32_t FirstRow, bool Reversed, std::int32_t MirrorMask,
                  std::string_view phrase, bool Weighted, int Tier) {
  ++session.VariantCount;
  if (TestVariant(session, Columns, FirstColumn, FirstRow, Reversed, MirrorMask, phrase, Weighted,
                  Tier)) {
    // Raised only after TestVariant has returned, so the match being tested is not yet counted
    // here during that call.
    ++session.MatchCount;
  }
}

}  // namespace

void PlainBlockSearcher::BeginStringVariant(SearchSession&, std::string_view) {}

void PlainBlockSearcher::SearchForwardBlock(SearchSession& session, std::string_view phrase,
                                            int Tier, std::int32_t MirrorMask) {
  ForEachForwardVariant(session, Tier, MirrorMask,
                        [&](std::int32_t Columns, std::int32_t FirstColumn, std::int32_t FirstRow,
                            bool Reversed, bool Weighted) {
                          TestAndCount(session, Columns, FirstColumn, FirstRow, Reversed,
                                       MirrorMask, phrase, Weighted, Tier);
                        });
}

void PlainBlockSearcher::SearchBackwardBlock(SearchSession& session, std::string_view phrase,
                                             std::int32_t MirrorMask, bool Reversed,
                                             std::int32_t high, std::int32_t low) {
  // The loop hands back the Reversed it was given, so the lambda leaves that parameter unnamed and
  // uses the block's own. A stop is checked once per pair, so both weightings of a pair already
  // begun are still tested and counted.
  ForEachBackwardVariant(session, MirrorMask, Reversed, high, low,
                         [&](std::int32_t Columns, std::int32_t FirstColumn, std::int32_t FirstRow,
                             bool, bool Weighted) {
                           TestAndCount(session, Columns, FirstColumn, FirstRow, Reversed,
                                        MirrorMask, phrase, Weighted, 3);
                         });
}

}  // namespace quarvex
