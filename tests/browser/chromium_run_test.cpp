// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/chromium_run.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace quarvex::testing {
namespace {

// The switches alone, so this runs where no Chromium is installed.
TEST(HeadlessChromiumArgsTest, RunsHeadlessWithItsOwnProfileAndSharedMemoryOutOfDevShm) {
  const std::vector<std::string> args = HeadlessChromiumArgs("/opt/chromium", "/tmp/profile");
  ASSERT_FALSE(args.empty());
  EXPECT_EQ(args.front(), "/opt/chromium");
  const auto has = [&](const std::string& arg) {
    return std::find(args.begin() + 1, args.end(), arg) != args.end();
  };
  for (const char* arg :
       {"--headless", "--user-data-dir=/tmp/profile", "--disable-dev-shm-usage"}) {
    EXPECT_TRUE(has(arg)) << arg;
  }
}

}  // namespace
}  // namespace quarvex::testing
