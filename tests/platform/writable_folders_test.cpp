// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/writable_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>
#include <string>

#include "support/temp_dir.h"

namespace quarvex {
namespace {

// Tests the choice of the folders for settings and page, and the helpers that probe and make
// folders. The choice runs over a table of cases, with lambdas in place of the real environment
// and disk, so it depends on neither the machine nor the user. The other tests work on real
// folders in a temporary directory and set or read their mode bits.
struct FoldersCase {
  const char* label;
  bool program_writable;
  std::map<std::string, std::string> environment;
  WritableFolders expected;
};

TEST(WritableFoldersTest, ProgramFolderWhenWritableElseTheUsersOwn) {
  const std::string program = "/usr/lib/quarvex/";
  const FoldersCase cases[] = {
      {"portable folder keeps everything beside the program",
       true,
       {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/x/config"}},
       {program, program}},
      {"system install, XDG unset: the defaults under HOME",
       false,
       {{"HOME", "/home/ann"}},
       {"/home/ann/.config/quarvex/", "/home/ann/.local/share/quarvex/"}},
      {"system install, XDG set",
       false,
       {{"HOME", "/home/ann"}, {"XDG_CONFIG_HOME", "/x/config/"}, {"XDG_DATA_HOME", "/x/data"}},
       {"/x/config/quarvex/", "/x/data/quarvex/"}},
      {"relative XDG values count as unset",
       false,
       {{"HOME", "/home/ann/"}, {"XDG_CONFIG_HOME", "config"}, {"XDG_DATA_HOME", ""}},
       {"/home/ann/.config/quarvex/", "/home/ann/.local/share/quarvex/"}},
      {"no HOME but XDG: each as far as it goes",
       false,
       {{"XDG_DATA_HOME", "/x/data"}},
       {program, "/x/data/quarvex/"}},
      {"neither HOME nor XDG: the program folder, whose writes then fail",
       false,
       {},
       {program, program}},
  };
  for (const FoldersCase& c : cases) {
    std::string probed;
    const WritableFolders folders = ChooseWritableFolders(
        program,
        [&](const char* name) -> const char* {
          // Gives nullptr for a name that is not set, as getenv does, so an unset variable stays
          // distinct from an empty one such as XDG_DATA_HOME "". The pointer refers into the
          // case's map, which outlives the call.
          const auto it = c.environment.find(name);
          return it == c.environment.end() ? nullptr : it->second.c_str();
        },
        [&](const std::string& folder) {
          // Notes which folder was probed. If the probe were skipped, probed would stay empty and
          // the first check below would fail.
          probed = folder;
          return c.program_writable;
        });
    EXPECT_EQ(probed, program) << c.label;
    EXPECT_EQ(folders.settings, c.expected.settings) << c.label;
    EXPECT_EQ(folders.page, c.expected.page) << c.label;
  }
}

// FolderWritable(folder) as this process sees it or, run as root (who writes whatever the
// mode says), as the unprivileged user nobody sees it, in a child process.
bool WritableForAUser(const std::string& folder) {
  if (geteuid() != 0) return FolderWritable(folder);
  constexpr uid_t kNobody = 65534;
  // Root cannot take its identity back after setuid, so only a child gives it up; the parent still
  // needs it for the later chmod calls.
  const pid_t child = fork();
  if (child == 0) {
    // The group goes first: after setuid the process may no longer change it. _exit ends the child
    // without running the exit handlers copied from the test program.
    if (setgid(kNobody) != 0 || setuid(kNobody) != 0) _exit(2);
    _exit(FolderWritable(folder) ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // Exit code 2 is kept apart from 1, or a failed change of user would pass for a read-only
  // folder.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not run as nobody";
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(WritableFoldersTest, ProbeTellsAWritableFolderFromAReadOnlyOne) {
  testing::TempDir dir;
  EXPECT_TRUE(FolderWritable(dir.path()));
  EXPECT_FALSE(FolderWritable(dir.path() + "missing/"));
  EXPECT_FALSE(FolderWritable("/usr/lib/")) << "the system's folders, even for root";
  // Read-only for everyone, then writable for everyone, as a user sees it.
  ASSERT_EQ(chmod(dir.path().c_str(), 0555), 0);
  EXPECT_FALSE(WritableForAUser(dir.path()));
  ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);
  EXPECT_TRUE(WritableForAUser(dir.path()));
  chmod(dir.path().c_str(), 0755);
}

TEST(WritableFoldersTest, MakeFoldersCreatesTheMissingLevelsPrivately) {
  testing::TempDir dir;
  const std::string folder = dir.path() + "home/.config/quarvex/";
  ASSERT_TRUE(MakeFolders(folder).ok());
  struct stat info;
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  EXPECT_TRUE(S_ISDIR(info.st_mode));
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  EXPECT_TRUE(MakeFolders(folder).ok()) << "an existing folder is fine";
  EXPECT_TRUE(MakeFolders(dir.path() + "home/.config/quarvex").ok()) << "without its separator";

  // A plain file stands where a folder is needed. The status names the whole folder asked for, not
  // the level that failed.
  dir.Write("file", "x");
  const Status status = MakeFolders(dir.path() + "file/quarvex/");
  EXPECT_FALSE(status.ok());
  EXPECT_EQ(status.path(), dir.path() + "file/quarvex/");
  EXPECT_FALSE(status.reason().empty());
}

}  // namespace
}  // namespace quarvex
