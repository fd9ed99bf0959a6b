// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/count_texts.h"
#include "engine/search_depth.h"
#include "engine/variant_search.h"

namespace quarvex {

// The names of a count's depths, outcomes and engines as the options, CSV and JSON spell
// them; every front end takes them from here.

// A depth with the name the options, CSV and JSON give it.
struct NamedDepth {
  SearchDepth depth;
  const char* name;
};
// Every depth, shallowest first: quick, normal, hard, paranoic, numbered 1 to 4 as
// SearchDepth and the settings number them. The one table of the depths, also for the
// web page, which asks the core for it.
std::span<const NamedDepth> NamedDepths();

// "quick", "normal", "hard", "paranoic": the names of NamedDepths, in its order.
const std::vector<std::string>& DepthNames();
// The name of `depth`.
const std::string& DepthName(SearchDepth depth);
// The depth called `name`; none for a name that is not in DepthNames.
std::optional<SearchDepth> DepthNamed(std::string_view name);

// "found", "stopped" or "not_found".
const char* OutcomeName(CountOutcome outcome);
// The outcome of input refused before it was counted.
inline constexpr const char* kRefusedOutcome = "refused";

// "plain", "fast": the searchers a user may choose, the reference first.
const std::vector<std::string>& EngineNames();
// The searcher called `name`; none for a name that is not in EngineNames.
std::optional<SearchEngine> EngineNamed(std::string_view name);

}  // namespace quarvex
