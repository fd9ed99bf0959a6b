// SPDX-License-Identifier: GPL-3.0-or-later
// The checks of the command line's option values at both ends of each range: the ends
// themselves are taken, one step beyond them is refused.
#include "cli/option_checks.h"

#include <gtest/gtest.h>

#include <string>

namespace quarvex {
namespace {

const MessageTable kTexts;

// Whether `check` takes `text`.
bool Takes(const CLI::Validator& check, std::string text) { return check(text).empty(); }

TEST(OptionChecksTest, EachRangeTakesBothEndsAndRefusesOneBeyond) {
  struct Case {
    const char* label;
    CLI::Validator check;
    const char* text;
    bool taken;
  };
  // --baseline, --word-phrases: 1 to 100,000 phrases; --alphabet: files 1.abc to 100.abc.
  const Case cases[] = {
      {"phrases: none", WholeNumberCheck(1, 100000, kTexts), "0", false},
      {"phrases: one", WholeNumberCheck(1, 100000, kTexts), "1", true},
      {"phrases: the most", WholeNumberCheck(1, 100000, kTexts), "100000", true},
      {"phrases: one too many", WholeNumberCheck(1, 100000, kTexts), "100001", false},
      {"phrases: a negative range's ends", WholeNumberCheck(-3, -1, kTexts), "-1", true},
      {"phrases: below a negative range", WholeNumberCheck(-3, -1, kTexts), "-4", false},
      {"alphabet: no file 0", AlphabetCheck(kTexts), "0", false},
      {"alphabet: the first file", AlphabetCheck(kTexts), "1", true},
      {"alphabet: the last file", AlphabetCheck(kTexts), "100", true},
      {"alphabet: beyond the last", AlphabetCheck(kTexts), "101", false},
      {"seed: zero", SeedCheck(kTexts), "0", true},
      {"seed: the largest", SeedCheck(kTexts), "18446744073709551615", true},
      {"seed: one beyond", SeedCheck(kTexts), "18446744073709551616", false},
      {"sweep: as wide as may be", SweepCheck(kTexts), "1..100000", true},
      {"sweep: one total too wide", SweepCheck(kTexts), "0..100000", false},
  };
  for (const Case& c : cases) EXPECT_EQ(Takes(c.check, c.text), c.taken) << c.label;
}

}  // namespace
}  // namespace quarvex
