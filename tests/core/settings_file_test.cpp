// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/settings_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace quarvex {
namespace {

// The stored text is matched whole, not parsed as a number: "03" would parse to 3, yet it gives no
// depth. "2" gives none either, just like the empty string.
TEST(SettingsFileTest, StoredDepthComparesExactly) {
  struct Case {
    const char* value;
    std::optional<SearchDepth> expected;
  };
  for (const Case& c :
       {Case{"1", SearchDepth::kQuick}, Case{"2", std::nullopt}, Case{"3", SearchDepth::kHard},
        Case{"4", SearchDepth::kParanoic}, Case{"03", std::nullopt}, Case{"5", std::nullopt},
        Case{"", std::nullopt}}) {
    EXPECT_EQ(StoredDepth(c.value), c.expected) << c.value;
  }
}

TEST(SettingsFileTest, DepthAndLanguageRoundTripAndDefaults) {
  testing::TempDir dir;
  // With nothing written yet the setting reads as "2", which StoredDepth turns into no depth, so a
  // caller cannot tell a fresh folder from a stored 2.
  EXPECT_EQ(ReadSearchSetting(dir.path()), "2");
  EXPECT_EQ(ReadLanguageSetting(dir.path()), "");
  ASSERT_TRUE(WriteSearchSetting(dir.path(), SearchDepth::kHard).ok());
  // Written second on purpose: the depth read back below must still be "3", so this write has to
  // keep the key already there.
  ASSERT_TRUE(WriteLanguageSetting(dir.path(), "RUSSIAN").ok());
  EXPECT_EQ(ReadSearchSetting(dir.path()), "3");
  EXPECT_EQ(ReadLanguageSetting(dir.path()), "RUSSIAN");
  // The page's other words are off until switched on, and keep the other keys.
  EXPECT_FALSE(ReadOtherWordsOnPageSetting(dir.path()));
  ASSERT_TRUE(WriteOtherWordsOnPageSetting(dir.path(), true).ok());
  EXPECT_TRUE(ReadOtherWordsOnPageSetting(dir.path()));
  ASSERT_TRUE(WriteOtherWordsOnPageSetting(dir.path(), false).ok());
  EXPECT_FALSE(ReadOtherWordsOnPageSetting(dir.path()));
  EXPECT_EQ(ReadLanguageSetting(dir.path()), "RUSSIAN");
}

TEST(SettingsFileTest, KeysInAnyCaseAreRead) {
  testing::TempDir dir;
  // Section and key are both in capitals.
  dir.Write("Quarvex.ini", "[GENERAL]\nSEARCH=4\n");
  EXPECT_EQ(StoredDepth(ReadSearchSetting(dir.path())), SearchDepth::kParanoic);
}

}  // namespace
}  // namespace quarvex
