// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>

#include "engine/block_searcher.h"
#include "engine/search_host.h"
#include "engine/search_session.h"
#include "engine/sum_line.h"
#include "platform/code_page.h"

namespace quarvex {

// What SearchVariants returns when it found a match and was not stopped: the total it
// looks for, as the original program returned it.
inline constexpr int kFoundResult = static_cast<int>(kMatchTotal);

// Which searcher tests the variants; both give the same counters and the same page.
// kPlain tries every variant one by one and is the reference; kFast solves for the
// matches and counts the rest.
// kCountOnly gives the same counters and hands no match on: for counts without a page.
enum class SearchEngine { kPlain, kFast, kCountOnly };

// A new searcher of the given kind, owned by the caller.
std::unique_ptr<BlockSearcher> MakeSearcher(SearchEngine engine = SearchEngine::kFast);

// Searches every string variant and counting variant of `phrase` at the depth `host`
// marks, counting matches per pass into `session` and handing each match to
// session.matches, and drives the progress bars through `host` (one step per
// MirrorMask, or per MirrorMask and Reversed in the third pass). Returns kFoundResult
// when at least one variant matched and StopRequested was not set at the end, 0
// otherwise. Requires UpperAlphabet and LowerAlphabet loaded and StopRequested cleared.
int SearchVariants(SearchSession& session, SearchHost& host, const ShortString& phrase,
                   SearchEngine engine = SearchEngine::kFast);

// The passes of SearchVariants without the page: installs each string variant of
// `phrase` and hands its blocks to `searcher` at the depth `host` marks (read at the
// start and when the second pass ends), with the same progress steps, and sets
// MatchesInBestPass and MatchesInGoodPass from what the searcher counts. Resets the
// session's counters and report first. Returns the number of string variants.
int RunSearchPasses(SearchSession& session, SearchHost& host, const ShortString& phrase,
                    BlockSearcher& searcher);

// The maximum of the second progress bar for `slots` string variants at `depth`.
int Progress2Maximum(int slots, SearchDepth depth);

}  // namespace quarvex
