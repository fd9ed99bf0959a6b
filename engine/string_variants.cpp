#include "engine/string_variants.h"

#include <algorithm>

namespace quarvex {
namespace {

ShortString Joined(const ShortString& first, const ShortString& second) {
  return (first + second).substr(0, kShortStringMaxLength);
}

ShortString Capitalised(const LetterTables& tables, const ShortString& phrase) {
  ShortString result = phrase;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const auto c = static_cast<unsigned char>(result[i]);
    result[i] = static_cast<char>(i == 0 ? ToUpperLetter(tables, c) : ToLowerLetter(tables, c));
  }
  return result;
}

ShortString TitleCased(const LetterTables& tables, const ShortString& phrase) {
  ShortString result = phrase;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const auto c = static_cast<unsigned char>(result[i]);
    // The character before is read from the new phrase, as it has just been written.
    const bool word_start = i == 0 || result[i - 1] == ' ';
    result[i] = static_cast<char>(word_start ? ToUpperLetter(tables, c) : ToLowerLetter(tables, c));
  }
  return result;
}

ShortString Mapped(const ShortString& phrase,
                   unsigned char (*map)(const LetterTables&, unsigned char),
                   const LetterTables& tables) {
  ShortString result = phrase;
  for (char& c : result) c = static_cast<char>(map(tables, static_cast<unsigned char>(c)));
  return result;
}

}  // namespace

std::vector<StringVariant> BuildStringVariants(const LetterTables& tables,
                                               const ShortString& phrase) {
  const ShortString& upper = tables.UpperAlphabet;
  const ShortString& lower = tables.LowerAlphabet;
  std::vector<StringVariant> variants = {
      {upper, Mapped(phrase, ToUpperLetter, tables)},
      {lower, Mapped(phrase, ToLowerLetter, tables)},
      {Joined(upper, lower), phrase},
      {Joined(lower, upper), phrase},
  };
  const auto add_if_new = [&variants](StringVariant candidate) {
    const bool known = std::any_of(variants.begin(), variants.end(), [&](const StringVariant& v) {
      return v.Phrase == candidate.Phrase;
    });
    if (!known) variants.push_back(std::move(candidate));
  };
  add_if_new({Joined(upper, lower), Capitalised(tables, phrase)});
  add_if_new({Joined(upper, lower), TitleCased(tables, phrase)});
  return variants;
}

}  // namespace quarvex
