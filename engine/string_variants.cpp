// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/string_variants.h"

#include <algorithm>

namespace quarvex {
namespace {

// Turns one phrase into the short list of alphabet and phrase pairs it is to be read in.
// BuildStringVariants makes one CaseForms, so both case maps are derived a single time, then
// offers each pair in a fixed order and keeps it only if it adds something to the entries already
// kept. That order matters, since of two equal entries the earlier one stays. The helpers above it
// work byte by byte on copies and leave their arguments as they were.
ShortString Joined(const ShortString& first, const ShortString& second) {
  ShortString joined;
  joined.reserve(std::min(first.size() + second.size(), kShortStringMaxLength));
  joined.append(first, 0, kShortStringMaxLength);
  // The second string gets only the room the first has left: 200 and 100 characters under a limit
  // of 255 keep 55 of the second.
  joined.append(second, 0, kShortStringMaxLength - joined.size());
  return joined;
}

ShortString Capitalised(const CaseMap& upper, const CaseMap& lower, const ShortString& phrase) {
  ShortString result = phrase;
  for (std::size_t i = 0; i < result.size(); ++i) {
    // Without the cast a byte above 127 would be a negative index wherever char is signed.
    const auto c = static_cast<unsigned char>(result[i]);
    result[i] = static_cast<char>(i == 0 ? upper[c] : lower[c]);
  }
  return result;
}

ShortString TitleCased(const CaseMap& upper, const CaseMap& lower, const ShortString& phrase) {
  ShortString result = phrase;
  for (std::size_t i = 0; i < result.size(); ++i) {
    const auto c = static_cast<unsigned char>(result[i]);
    // The character before is read from the new phrase, as it has just been written.
    const bool word_start = i == 0 || result[i - 1] == ' ';
    // Only a space opens a word, so a letter after a hyphen goes through the lower map.
    result[i] = static_cast<char>(word_start ? upper[c] : lower[c]);
  }
  return result;
}

ShortString Mapped(const ShortString& phrase, const CaseMap& map) {
  ShortString result = phrase;
  for (char& c : result) c = static_cast<char>(map[static_cast<unsigned char>(c)]);
  return result;
}

}  // namespace

CaseForms::CaseForms(const LetterTables& tables)
    : to_upper_(UpperCaseMap(tables)), to_lower_(LowerCaseMap(tables)) {}

ShortString CaseForms::Apply(CaseForm form, const ShortString& phrase) const {
  switch (form) {
    case CaseForm::kUpper:
      return Mapped(phrase, to_upper_);
    case CaseForm::kLower:
      return Mapped(phrase, to_lower_);
    case CaseForm::kAsGiven:
      return phrase;
    case CaseForm::kCapitalised:
      return Capitalised(to_upper_, to_lower_, phrase);
    case CaseForm::kTitleCased:
      return TitleCased(to_upper_, to_lower_, phrase);
  }
  // Each enumerator returns above, so this serves only a value outside them.
  return phrase;
}

std::vector<StringVariant> BuildStringVariants(const LetterTables& tables,
                                               const ShortString& phrase) {
  const ShortString& upper = tables.UpperAlphabet;
  const ShortString& lower = tables.LowerAlphabet;
  // Made once for all the phrase's string variants.
  const CaseForms forms(tables);
  const ShortString upper_lower = Joined(upper, lower);
  std::vector<StringVariant> variants;
  variants.reserve(6);
  // An entry equal to an earlier one would find the same numberings again: without small
  // letters (or with small letters equal to the capitals) the case forms coincide.
  const auto add_unless_repeated = [&](ShortString alphabet, CaseForm form) {
    ShortString case_form = forms.Apply(form, phrase);
    const bool repeated = std::any_of(
        variants.begin(), variants.end(),
        [&](const StringVariant& v) { return v.Alphabet == alphabet && v.Phrase == case_form; });
    // The moves come after the comparison, which still reads both strings.
    if (!repeated) variants.push_back({std::move(alphabet), std::move(case_form), form});
  };
  add_unless_repeated(upper, CaseForm::kUpper);
  add_unless_repeated(lower, CaseForm::kLower);
  add_unless_repeated(upper_lower, CaseForm::kAsGiven);
  add_unless_repeated(Joined(lower, upper), CaseForm::kAsGiven);
  // Compares the phrase alone, whatever alphabet the earlier entry has. With plain Latin alphabets
  // "ab cd" gains both "Ab cd" and "Ab Cd", while "abc" gains "Abc" once, because its title-cased
  // form is the same.
  const auto add_if_new = [&](CaseForm form) {
    ShortString candidate = forms.Apply(form, phrase);
    const bool known = std::any_of(variants.begin(), variants.end(),
                                   [&](const StringVariant& v) { return v.Phrase == candidate; });
    if (!known) variants.push_back({upper_lower, std::move(candidate), form});
  };
  add_if_new(CaseForm::kCapitalised);
  add_if_new(CaseForm::kTitleCased);
  return variants;
}

}  // namespace quarvex
