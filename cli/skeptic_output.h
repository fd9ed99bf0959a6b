#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/baseline.h"
#include "core/skeptic_run.h"
#include "engine/total_sweep.h"
#include "language/message_table.h"

namespace quarvex {

// Adds the sweep to a JSON report: "sweep": {"from", "to", "counts"} and, when 666 lies
// in the range, "rank" (1 + the number of totals reached more often).
void AddSweepJson(nlohmann::json& report, const TotalRange& range,
                  const std::vector<std::int64_t>& counts);

// Adds "baseline": {"phrases", "seed", "min", "median", "p90", "max", "at_least"}.
void AddBaselineJson(nlohmann::json& report, const BaselineFigures& figures);

// Prints the sweep as a short table: 666's count, the median count of the range, the
// five most reached totals and 666's rank.
void PrintSweepTable(std::ostream& out, const TotalRange& range,
                     const std::vector<std::int64_t>& counts);

// Adds the sweep over `range` (when given) and the baseline of `skeptic` to a count's
// JSON report, unless a stop cut them short.
void AddSkepticJson(nlohmann::json& report, const std::optional<TotalRange>& range,
                    const SkepticReport& skeptic);

// Prints the sweep table over `range` (when given) and the baseline sentence of
// `skeptic`, unless a stop cut them short.
void PrintSkepticText(std::ostream& out, const MessageTable& messages,
                      const std::optional<TotalRange>& range, const SkepticReport& skeptic);

// One CSV field: quoted (inner quotes doubled) when it holds a comma, a quote, CR or LF.
std::string CsvField(std::string_view text);

}  // namespace quarvex
