// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace quarvex {

// The four search depths, as the window's depth marks and the settings file number them.
enum class SearchDepth { kQuick = 1, kNormal = 2, kHard = 3, kParanoic = 4 };

}  // namespace quarvex
