// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/count_names.h"

namespace quarvex {
namespace {

// In the order of SearchDepth, from kQuick = 1 on.
const std::vector<std::string> kDepthNames = {"quick", "normal", "hard", "paranoic"};
// In the order of SearchEngine, from kPlain = 0 on; the count-only searcher is no choice.
const std::vector<std::string> kEngineNames = {"plain", "fast"};

}  // namespace

const std::vector<std::string>& DepthNames() { return kDepthNames; }

const std::string& DepthName(SearchDepth depth) {
  const int index = static_cast<int>(depth) - static_cast<int>(SearchDepth::kQuick);
  const bool known = index >= 0 && index < static_cast<int>(kDepthNames.size());
  return kDepthNames[known ? static_cast<std::size_t>(index) : 1];
}

std::optional<SearchDepth> DepthNamed(std::string_view name) {
  for (std::size_t i = 0; i < kDepthNames.size(); ++i) {
    if (kDepthNames[i] == name) {
      return static_cast<SearchDepth>(static_cast<int>(SearchDepth::kQuick) + static_cast<int>(i));
    }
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
  return "not_found";
}

const std::vector<std::string>& EngineNames() { return kEngineNames; }

std::optional<SearchEngine> EngineNamed(std::string_view name) {
  for (std::size_t i = 0; i < kEngineNames.size(); ++i) {
    if (kEngineNames[i] == name) return static_cast<SearchEngine>(i);
  }
  return std::nullopt;
}

}  // namespace quarvex
