// SPDX-License-Identifier: GPL-3.0-or-later
#include "letters/letter_tables.h"

namespace quarvex {
namespace {

CaseMap MapByPosition(const ShortString& from, const ShortString& to) {
  static constexpr CaseMap kSelf = [] {
    CaseMap self{};
    for (std::size_t c = 0; c < self.size(); ++c) self[c] = static_cast<unsigned char>(c);
    return self;
  }();
  CaseMap map = kSelf;
  // Visiting from the end leaves every repeated character at its first position.
  for (std::size_t i = from.size(); i >= 1; --i) {
    const auto c = static_cast<unsigned char>(from[i - 1]);
    map[c] = i - 1 < to.size() ? static_cast<unsigned char>(to[i - 1]) : c;
  }
  return map;
}

// In place: the string variants of a count reuse one buffer.
void AssignActiveAlphabet(LetterTables& tables, const ShortString& alphabet) {
  tables.ActiveAlphabet.assign(alphabet, 0, kShortStringMaxLength);
}

}  // namespace

CaseMap UpperCaseMap(const LetterTables& tables) {
  return MapByPosition(tables.LowerAlphabet, tables.UpperAlphabet);
}

CaseMap LowerCaseMap(const LetterTables& tables) {
  return MapByPosition(tables.UpperAlphabet, tables.LowerAlphabet);
}

std::uint8_t LetterPosition(const LetterTables& tables, unsigned char c) {
  const auto found = tables.ActiveAlphabet.find(static_cast<char>(c));
  return found == ShortString::npos ? 0 : static_cast<std::uint8_t>(found + 1);
}

void BuildLetterRank(LetterTables& tables) {
  tables.LetterRank.fill(0);
  // Visiting from the end leaves every repeated character at its first position.
  for (std::size_t i = tables.ActiveAlphabet.size(); i >= 1; --i) {
    const auto c = static_cast<unsigned char>(tables.ActiveAlphabet[i - 1]);
    tables.LetterRank[c] = static_cast<std::uint8_t>(i);
  }
}

void SetActiveAlphabet(LetterTables& tables, const ShortString& alphabet) {
  AssignActiveAlphabet(tables, alphabet);
  BuildLetterRank(tables);
}

void SetActiveAlphabet(LetterTables& tables, const ShortString& alphabet,
                       const std::array<std::uint8_t, 256>& rank) {
  AssignActiveAlphabet(tables, alphabet);
  tables.LetterRank = rank;
}

}  // namespace quarvex
