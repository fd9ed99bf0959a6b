#pragma once

#include <string>
#include <vector>

#include "letters/letter_tables.h"
#include "platform/code_page.h"

namespace quarvex {

// The alphabet that suits `phrase` (8-bit, as the count takes it) when none is chosen:
// of the alphabet files 1.abc up to the first missing number, the one whose letters,
// capital or small, hold the most of the phrase's characters (counted with repeats);
// on a tie the lowest number. Files without letters are passed over. Returns the list
// index (file number - 1), -1 when no file has letters.
int BestCoveringAlphabetIndex(const std::string& directory, const ShortString& phrase);

// The same choice among alphabets already read (LoadAlphabetFiles).
int BestCoveringAlphabetIndex(const std::vector<LetterTables>& alphabets,
                              const ShortString& phrase);

}  // namespace quarvex
