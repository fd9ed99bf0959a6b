// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/count_names.h"

#include <iterator>

namespace quarvex {
namespace {

// DepthName uses a position in this table as an index into kDepthNames, and NamedDepths hands the
// table out in this order, so a new depth belongs at its rank.
constexpr NamedDepth kNamedDepths[] = {
    {SearchDepth::kQuick, "quick"},
    {SearchDepth::kNormal, "normal"},
    {SearchDepth::kHard, "hard"},
    {SearchDepth::kParanoic, "paranoic"},
};
// Built from the table, so the two cannot drift apart. It holds strings because DepthName returns
// a reference, which needs an object that outlives the call.
const std::vector<std::string> kDepthNames = [] {
  std::vector<std::string> names;
  for (const NamedDepth& entry : kNamedDepths) names.emplace_back(entry.name);
  return names;
}();
// In the order of SearchEngine, from kPlain = 0 on; the count-only searcher is no choice.
const std::vector<std::string> kEngineNames = {"plain", "fast"};

}  // namespace

std::span<const NamedDepth> NamedDepths() { return kNamedDepths; }

const std::vector<std::string>& DepthNames() { return kDepthNames; }

const std::string& DepthName(SearchDepth depth) {
  for (std::size_t i = 0; i < std::size(kNamedDepths); ++i) {
    if (kNamedDepths[i].depth == depth) return kDepthNames[i];
  }
  // Calls itself once at most, since the table holds kNormal; without that row this would never
  // end.
  return DepthName(SearchDepth::kNormal);  // what an unknown depth counts as
}

std::optional<SearchDepth> DepthNamed(std::string_view name) {
  for (const NamedDepth& entry : kNamedDepths) {
    if (entry.name == name) return entry.depth;
  }
  return std::nullopt;
}

const char* OutcomeName(CountOutcome outcome) {
  switch (outcome) {
    case CountOutcome::kFound:
      return "found";
    case CountOutcome::kStopped:
      return "stopped";
    case CountOutcome::kNotFound:
      break;
  }
  // Reached by kNotFound and by a value outside the enum, so the result is never null.
  return "not_found";
}

const std::vector<std::string>& EngineNames() { return kEngineNames; }

std::optional<SearchEngine> EngineNamed(std::string_view name) {
  for (std::size_t i = 0; i < kEngineNames.size(); ++i) {
    // The position is the enum's value: "fast" at index 1 becomes SearchEngine 1.
    if (kEngineNames[i] == name) return static_cast<SearchEngine>(i);
  }
  return std::nullopt;
}

}  // namespace quarvex
