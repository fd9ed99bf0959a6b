// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string_view>
#include <vector>

#include "letters/letter_folding.h"

namespace quarvex {

// The alphabet list's entry for `phrase` (UTF-8, as typed) while the list follows the
// phrase: the one a count with no alphabet chosen would take (BestCoveringAlphabetIndex
// over `alphabets`, the phrase folded for each), or -1 when that one lists none of the
// phrase's characters, so that a phrase without letters keeps the entry shown. On a tie
// `preferred_index` (the entry the interface language preselects, or -1) wins.
int FollowedAlphabetIndex(const std::vector<AlphabetText>& alphabets, std::string_view phrase,
                          int preferred_index);

}  // namespace quarvex
