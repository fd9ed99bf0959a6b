// SPDX-License-Identifier: GPL-3.0-or-later
// The command line in every shipped language: each line of a count speaks the language
// it was asked for, none stays in English.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "support/shipped_data.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

const std::string& kShipped = testing::kShippedDataFolder;

struct Printed {
  std::vector<std::string> lines;  // standard output, line by line
  std::string progress;            // standard error: the progress line
};

// One count in the shipped folder, with every line a count can print on success: the
// alphabet chosen, the phrase as counted (ò is in no alphabet), the outcome, the sweep
// table and the verdict. The page goes to a scratch folder.
Printed CountIn(const std::string& language) {
  const testing::TempDir scratch;
  std::ostringstream out;
  std::ostringstream err;
  CliHooks hooks;
  hooks.show_progress = 1;
  const int status = RunCli({"--dir", kShipped, "--language", language, "--depth", "quick",
                             "--sweep", "1..999", "--output", scratch.path() + "page.html", "Wòrd"},
                            out, err, hooks);
  EXPECT_EQ(status, kExitFound) << language << ": " << err.str();
  Printed printed;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) printed.lines.push_back(line);
  printed.progress = err.str();
  return printed;
}

TEST(CliLanguagesTest, NoLineOfACountStaysInEnglish) {
  const Printed english = CountIn("ENGLISH");
  ASSERT_EQ(english.lines.size(), 10u) << "alphabet, counted as, box (2), sweep (5), verdict";
  EXPECT_EQ(english.lines[0], "Alphabet: English, chosen for the phrase's letters");
  EXPECT_EQ(english.lines[1], "Counted as: Word");
  EXPECT_NE(english.progress.find("\rCounting... 100%"), std::string::npos);
  for (const std::string& language : testing::ShippedLanguages()) {
    if (language == "ENGLISH") continue;
    const Printed printed = CountIn(language);
    ASSERT_EQ(printed.lines.size(), english.lines.size()) << language;
    for (std::size_t i = 0; i < printed.lines.size(); ++i) {
      EXPECT_NE(printed.lines[i], english.lines[i]) << language << " line " << i;
    }
    EXPECT_EQ(printed.progress.find("Counting"), std::string::npos) << language;
    EXPECT_NE(printed.progress.find("100"), std::string::npos) << language;
    // The alphabet goes by its name, not by its file.
    EXPECT_EQ(printed.lines[0].find(".abc"), std::string::npos) << printed.lines[0];
  }
}

// What the command line says on standard error after a count speaks the language too:
// a sweep without --output writes no page, and says so.
TEST(CliLanguagesTest, NoLineOfStandardErrorStaysInEnglish) {
  const auto error_of = [](const std::string& language) {
    std::ostringstream out;
    std::ostringstream err;
    RunCli({"--dir", kShipped, "--language", language, "--depth", "quick", "--sweep", "600..700",
            "Word"},
           out, err);
    return err.str();
  };
  const std::string english = error_of("ENGLISH");
  EXPECT_EQ(english,
            "quarvex-cli: no page was written: with --sweep the page is written only when "
            "--output FILE is given\n");
  for (const std::string& language : testing::ShippedLanguages()) {
    if (language == "ENGLISH") continue;
    const std::string error = error_of(language);
    EXPECT_EQ(error.rfind("quarvex-cli: ", 0), 0u) << language << ": " << error;
    EXPECT_NE(error, english) << language;
    EXPECT_NE(error.find("--output"), std::string::npos) << "the option keeps its name: " << error;
  }
}

}  // namespace
}  // namespace quarvex
