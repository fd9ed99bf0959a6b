// SPDX-License-Identifier: GPL-3.0-or-later
// The help page shipped beside the program tells the command line as it is: its synopsis
// names the options that quarvex-cli --help lists, and it gives every exit status.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "cli/cli_app.h"

namespace quarvex {
namespace {

std::string ReadShipped(const std::string& name) {
  std::ifstream in(std::string(QUARVEX_SOURCE_DATA_DIR) + "/" + name, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// The long options ("--name") that `text` mentions.
std::set<std::string> LongOptions(const std::string& text) {
  std::set<std::string> options;
  const std::regex option("--[a-z]+(-[a-z]+)*");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), option);
       it != std::sregex_iterator(); ++it) {
    options.insert(it->str());
  }
  return options;
}

TEST(HelpPageTest, CommandLineSectionMatchesTheProgram) {
  const std::string page = ReadShipped("Quarvex.htm");
  const std::size_t section = page.find("<h2>The command line: quarvex-cli</h2>");
  ASSERT_NE(section, std::string::npos);
  const std::size_t synopsis = page.find("<pre>quarvex-cli", section);
  ASSERT_NE(synopsis, std::string::npos);
  const std::string synopsis_text = page.substr(synopsis, page.find("</pre>", synopsis) - synopsis);

  std::ostringstream out, err;
  ASSERT_EQ(RunCli({"--help"}, out, err), 0);
  std::set<std::string> listed = LongOptions(out.str());
  listed.erase("--help");
  listed.erase("--version");
  EXPECT_EQ(LongOptions(synopsis_text), listed) << synopsis_text;

  const std::string section_text = page.substr(section, page.find("<h2", section + 1) - section);
  for (const int status :
       {kExitFound, kExitNotFound, kExitRefused, kExitPageNotWritten, kExitStopped}) {
    EXPECT_NE(section_text.find(" " + std::to_string(status) + " "), std::string::npos)
        << "exit status " << status;
  }
}

}  // namespace
}  // namespace quarvex
