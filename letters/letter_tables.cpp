#include "letters/letter_tables.h"

namespace quarvex {
namespace {

unsigned char MapByPosition(const ShortString& from, const ShortString& to, unsigned char c) {
  const auto found = from.find(static_cast<char>(c));
  if (found == ShortString::npos || found >= to.size()) return c;
  return static_cast<unsigned char>(to[found]);
}

}  // namespace

unsigned char ToUpperLetter(const LetterTables& tables, unsigned char c) {
  return MapByPosition(tables.LowerAlphabet, tables.UpperAlphabet, c);
}

unsigned char ToLowerLetter(const LetterTables& tables, unsigned char c) {
  return MapByPosition(tables.UpperAlphabet, tables.LowerAlphabet, c);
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
  // In place: the string variants of a count reuse one buffer.
  tables.ActiveAlphabet.assign(alphabet, 0, kShortStringMaxLength);
  BuildLetterRank(tables);
}

}  // namespace quarvex
