// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/clock.h"

#include <chrono>

namespace quarvex {

std::int64_t MillisecondClock() {
  // steady_clock, not system_clock: a clock change while counting must not show up
  // as a negative or huge duration.
  const auto since_start = std::chrono::steady_clock::now().time_since_epoch();
  return std::chrono::duration_cast<std::chrono::milliseconds>(since_start).count();
}

}  // namespace quarvex
