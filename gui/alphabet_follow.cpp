// SPDX-License-Identifier: GPL-3.0-or-later
#include "gui/alphabet_follow.h"

#include "core/alphabet_choice.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

// True at the first character of the folded phrase that the alphabet lists; an empty phrase gives
// false.
bool ListsAnyOf(const AlphabetText& alphabet, std::string_view phrase) {
  const std::string counted = FoldPhrase(phrase, alphabet);
  for (std::size_t pos = 0; pos < counted.size();) {
    // NextCodePoint advances pos, so the loop header has no step.
    if (ListsLetter(alphabet, NextCodePoint(counted, pos))) return true;
  }
  return false;
}

}  // namespace

int FollowedAlphabetIndex(const std::vector<AlphabetText>& alphabets, std::string_view phrase,
                          int preferred_index) {
  const int index = BestCoveringAlphabetIndex(alphabets, phrase, true, preferred_index);
  // The sign is tested before the cast, which would turn -1 into a huge subscript.
  if (index < 0 || !ListsAnyOf(alphabets[static_cast<std::size_t>(index)], phrase)) return -1;
  return index;
}

}  // namespace quarvex
