// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cassert>
#include <cstdint>

namespace quarvex {

// Calls visit(subset) once for every subset of the bits of `set` (0 and `set` included),
// in ascending order: subtracting `set` and masking by it counts up through the set's bits
// alone, as if they were adjacent. Requires set >= 0.
template <typename Visit>
inline void ForEachSubmask(std::int32_t set, const Visit& visit) {
  assert(set >= 0);
  std::int32_t subset = 0;
  do {
    visit(subset);
    subset = (subset - set) & set;
  } while (subset != 0);
}

}  // namespace quarvex
