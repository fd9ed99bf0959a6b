// SPDX-License-Identifier: GPL-3.0-or-later
#include "language/message_format.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace quarvex {
namespace {

TEST(MessageFormatTest, PercentToTheNearestTenth) {
  EXPECT_EQ(PercentTenths(0.005501, "."), "0.6");
  EXPECT_EQ(PercentTenths(0.070012, ","), "7,0");
  EXPECT_EQ(PercentTenths(0.0, "."), "0.0");
  EXPECT_EQ(PercentTenths(1.0, "."), "100.0");
  EXPECT_EQ(PercentTenths(0.12345, "."), "12.3");
}

TEST(MessageFormatTest, GroupsDigitsAndFillsInOnce) {
  struct Case {
    std::int64_t number;
    const char* separator;
    const char* grouped;
  };
  const Case cases[] = {{0, ",", "0"},
                        {999, ",", "999"},
                        {1000, ",", "1,000"},
                        {1234567, ".", "1.234.567"},
                        {-1234, ",", "-1,234"},
                        {123456, "", "123456"},
                        {100000, "\u00a0", "100\u00a0000"}};
  for (const Case& c : cases) EXPECT_EQ(GroupDigits(c.number, c.separator), c.grouped) << c.number;

  // A value that holds a placeholder stays as it is; a placeholder without a value too.
  EXPECT_EQ(FillIn("%1 and %2, %3", {"%2", "x"}), "%2 and x, %3");
  EXPECT_EQ(FillIn("100% of %1", {"5"}), "100% of 5");
}

// A list reads as the sentences that name it write it: nothing for none, the item alone
// for one, ", " between each two.
TEST(MessageFormatTest, JoinsAList) {
  EXPECT_EQ(JoinedList({}), "");
  EXPECT_EQ(JoinedList({"ΛΟΓΟΣ"}), "ΛΟΓΟΣ");
  EXPECT_EQ(JoinedList({"a", "", "b, c"}), "a, , b, c");
}

}  // namespace
}  // namespace quarvex
