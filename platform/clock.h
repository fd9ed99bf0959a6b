// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace quarvex {

// Milliseconds from a fixed, steady point; only differences are meaningful.
std::int64_t MillisecondClock();

}  // namespace quarvex
