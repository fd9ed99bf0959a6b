// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/program_directory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

namespace quarvex {
namespace {

// Checks where the program looks for its own files and what counts as an existing file. The first
// test uses the running test binary as its witness; the second builds a file, a link and a
// directory in a temporary directory that is removed afterwards.
class ProgramDirectoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/quarvex_dir_test_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string dir_;
};

TEST_F(ProgramDirectoryTest, DefaultIsTheDirectoryOfTheRunningProgram) {
  const std::string directory = ProgramDirectory();
  // This has to stop the test on an empty string, since back() is undefined for one.
  ASSERT_FALSE(directory.empty());
  // The closing slash lets a file name be appended directly, as the next check does.
  EXPECT_EQ(directory.back(), '/');
  // The test binary itself lies in that directory.
  EXPECT_TRUE(RegularFileExists(directory + program_invocation_short_name)) << directory;
}

TEST_F(ProgramDirectoryTest, RegularFileExists) {
  const std::string file = dir_ + "/settings.ini";
  std::ofstream(file) << "[General]\n";
  const std::string link = dir_ + "/link.ini";
  ASSERT_EQ(symlink(file.c_str(), link.c_str()), 0) << errno;
  std::filesystem::create_directory(dir_ + "/sub");

  EXPECT_TRUE(RegularFileExists(file));
  EXPECT_TRUE(RegularFileExists(link)) << "a link to a file is a file";
  EXPECT_FALSE(RegularFileExists(dir_ + "/sub")) << "directory";
  EXPECT_FALSE(RegularFileExists(dir_ + "/missing.ini"));
  EXPECT_FALSE(RegularFileExists(""));
}

}  // namespace
}  // namespace quarvex
