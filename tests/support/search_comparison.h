// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/search_host.h"
#include "engine/search_session.h"
#include "engine/variant_search.h"
#include "language/message_table.h"
#include "platform/status.h"

namespace quarvex::testing {

// One search to run with each searcher: the alphabets, the phrase, the depth marked at
// the start and the one read from the second reading on, and the progress step at which
// stop is pressed (0: never).
struct SearchCase {
  ShortString upper;
  ShortString lower;
  ShortString phrase;
  SearchDepth first_depth = SearchDepth::kQuick;
  SearchDepth later_depth = SearchDepth::kQuick;
  int stop_at_step = 0;
};

// Everything a search leaves behind that the two searchers must agree on.
struct SearchOutcome {
  int result = 0;
  std::int64_t variants = 0, matches = 0, best = 0, good = 0;
  bool stopped = false;
  // SetProgress2Range calls as {-1, maximum}, progress steps as {progress1, progress2}.
  std::vector<std::pair<int, int>> events;
  int depth_readings = 0;
  std::string page;
  Status page_status;
};

// Runs `c` with `engine` in a fresh session over `messages`, writing the page to
// `page_path`, and returns what it left behind (the page as read back from there).
SearchOutcome RunSearchCase(const SearchCase& c, SearchEngine engine, const std::string& page_path,
                            const MessageTable& messages);

// Runs `c` with the count-only searcher (which writes no page) in a fresh session and
// returns what it left behind; `page` stays empty. With `in_runs` the host takes each run
// of steps the search offers at once (as a host that shows nothing does), else one by one.
SearchOutcome RunCountOnlyCase(const SearchCase& c, bool in_runs);

// Letter tables of just the two alphabets, as the draws of random and word phrases take them.
LetterTables AlphabetTables(const ShortString& upper, const ShortString& lower);
// The English alphabet's tables, and the Russian one's in windows-1251.
LetterTables EnglishTables();
LetterTables RussianTables();

// The match count of each phrase over `upper` and `lower` at Normal, counted one by one
// with the page-writing searcher (pages to `page_path`): what figures drawn from those
// phrases must agree with.
std::vector<std::int64_t> NormalMatchesOneByOne(const ShortString& upper, const ShortString& lower,
                                                const std::vector<ShortString>& phrases,
                                                const std::string& page_path);

}  // namespace quarvex::testing
