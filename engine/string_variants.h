// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "letters/letter_tables.h"

namespace quarvex {

// How a string variant's phrase is made from the phrase given.
enum class CaseForm { kUpper, kLower, kAsGiven, kCapitalised, kTitleCased };

// One case form of the phrase with the alphabet it is read in.
struct StringVariant {
  ShortString Alphabet;
  ShortString Phrase;
  CaseForm form = CaseForm::kAsGiven;
};

// The case maps of one pair of alphabets, to put any phrase in a case form.
class CaseForms {
 public:
  explicit CaseForms(const LetterTables& tables);
  // `phrase` in `form`: every letter mapped to its capital or small letter, as given, only
  // its first character a capital, or each word's first character a capital.
  ShortString Apply(CaseForm form, const ShortString& phrase) const;

 private:
  CaseMap to_upper_;
  CaseMap to_lower_;
};

// The string variants of `phrase`, in search order: capitals under UpperAlphabet, small
// letters under LowerAlphabet, the phrase as given under Upper+Lower and under
// Lower+Upper (each joined alphabet cut to 255), then, when its phrase is new, the
// capitalised and the title-cased phrase under Upper+Lower. An entry whose alphabet and
// phrase both equal an earlier one's is left out. Between 1 and 6 entries.
std::vector<StringVariant> BuildStringVariants(const LetterTables& tables,
                                               const ShortString& phrase);

}  // namespace quarvex
