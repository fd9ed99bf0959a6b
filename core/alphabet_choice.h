// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "letters/letter_folding.h"
#include "letters/letter_tables.h"
#include "platform/code_page.h"

namespace quarvex {

// The alphabet that suits `phrase` (8-bit, as the count takes it) when none is chosen:
// of the alphabet files 1.abc up to the first missing number, the one whose letters,
// capital or small, hold the most of the phrase's characters (counted with repeats);
// on a tie `preferred_index` when it is among the best (the alphabet the interface
// language preselects, PreferredAlphabetIndex), else the lowest number. Files without
// letters are passed over. Returns the list index (file number - 1), -1 when no file has
// letters.
int BestCoveringAlphabetIndex(const std::string& directory, const ShortString& phrase,
                              int preferred_index = -1);

// The same choice among alphabets already read (LoadAlphabetFiles).
int BestCoveringAlphabetIndex(const std::vector<LetterTables>& alphabets, const ShortString& phrase,
                              int preferred_index = -1);

// The same choice among alphabets kept as UTF-8 (LoadAlphabetTexts), for the phrase as
// typed (UTF-8): each alphabet is scored on the phrase as it would count it, folded
// (FoldPhrase) when `fold`, else as typed; of alphabets that count as many characters, the
// one that lists more of them as typed wins (Ñ goes to an alphabet with Ñ before one that
// counts it as N), and only a tie of both goes to `preferred_index` or the lower number.
// Unreadable alphabets are passed over too.
int BestCoveringAlphabetIndex(const std::vector<AlphabetText>& alphabets, std::string_view phrase,
                              bool fold, int preferred_index = -1);

// The list index of the alphabet that interface `language` preselects among the files of
// `directory` (PreselectedAlphabetIndex over the names in that language): the one that
// wins a tie of BestCoveringAlphabetIndex. -1 when the language preselects none.
int PreferredAlphabetIndex(const std::string& directory, const std::string& language);

}  // namespace quarvex
