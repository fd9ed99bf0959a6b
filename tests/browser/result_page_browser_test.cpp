// SPDX-License-Identifier: GPL-3.0-or-later
// The result page as a browser shows it: quarvex-cli writes the page into a temporary
// program folder, headless Chromium renders it, and the checks read the rendered DOM.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>

#include "browser/chromium_run.h"
#include "browser/rendered_page.h"
#include "cli/cli_app.h"
#include "language/message_table.h"
#include "platform/program_directory.h"
#include "report/page_stream.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

using nlohmann::json;

constexpr std::chrono::seconds kBrowserTimeout{60};

class ResultPageInBrowserTest : public ::testing::Test {
 protected:
  void SetUp() override {
    chromium_ = testing::FindChromium();
    if (chromium_.empty()) {
      constexpr const char* kMissing =
          "Chromium is not installed: no /usr/bin/chromium and no chromium on PATH "
          "(or QUARVEX_CHROMIUM names no executable file)";
      // On CI every test must run: a missing browser fails there.
      const char* ci = std::getenv("CI");
      if (ci != nullptr && std::string(ci) == "true") FAIL() << kMissing;
      GTEST_SKIP() << kMissing;
    }
    for (const char* name : {"1.abc", "2.abc", "ENGLISH.lng", "RUSSIAN.lng"}) {
      std::filesystem::copy_file(std::string(QUARVEX_SOURCE_DATA_DIR) + "/" + name,
                                 dir_.path() + name);
    }
  }
  void TearDown() override {
    if (HasFailure() && !page_.browser_log.empty()) {
      std::cerr << "Chromium's stderr:\n" << page_.browser_log << "\n";
    }
  }

  // Counts with quarvex-cli in the program folder, then renders the page it wrote.
  // Returns the command line's JSON figures; the rendered DOM is in page_.dom.
  json CountAndRender(std::vector<std::string> args) {
    args.insert(args.begin(), {"--dir", dir_.path(), "--json"});
    std::ostringstream out, err;
    EXPECT_EQ(RunCli(args, out, err), kExitFound) << err.str();
    page_ = testing::ReadRenderedPage(chromium_, dir_.path(), "result.html", kBrowserTimeout);
    EXPECT_EQ(page_.error, "");
    page_bytes_ = dir_.Read("result.html").size();
    return json::parse(out.str(), nullptr, false);
  }

  // The heading shows the phrase exactly as typed; every section shows one of its
  // letter-case forms `section_forms`.
  void ExpectPhraseShown(const std::string& phrase, const std::set<std::string>& section_forms) {
    EXPECT_EQ(page_.dom["charset"], json("windows-1251"));
    EXPECT_EQ(page_.dom["heading_phrases"], json::array({phrase}));
    const auto shown = page_.dom["section_phrases"].get<std::set<std::string>>();
    EXPECT_FALSE(shown.empty());
    for (const std::string& text : shown) {
      EXPECT_TRUE(section_forms.count(text)) << "a section shows the phrase as \"" << text << "\"";
    }
  }

  // The stated match count, the numbered sections, the tier links' counts and the
  // letter tables under each tier anchor all agree with each other and with the
  // command line's figures; every in-page link reaches an anchor in the page, and each
  // tier anchor stands once (a page written in pieces must not repeat a heading).
  void ExpectSectionsAndLinksAgree(const json& figures) {
    const json& dom = page_.dom;
    const std::int64_t matches = figures["matches"];
    EXPECT_EQ(dom["stated_matches"], json(std::to_string(matches)));
    std::vector<std::int64_t> expected_numbers(matches);
    for (std::int64_t i = 0; i < matches; ++i) expected_numbers[i] = i + 1;
    EXPECT_EQ(dom["section_numbers"].get<std::vector<std::int64_t>>(), expected_numbers)
        << "match sections numbered 1 to " << matches << " in page order";

    std::map<std::string, std::int64_t> sections_under;
    std::map<std::string, int> headings;
    for (const json& tier : dom["tiers"]) {
      sections_under[tier["anchor"]] += tier["sections"].get<int>();
      ++headings[tier["anchor"]];
    }
    EXPECT_EQ(sections_under[""], 0) << "sections before the first tier heading";
    for (const auto& [anchor, times] : headings) {
      EXPECT_EQ(times, 1) << "the tier anchor \"" << anchor << "\" stands " << times << " times";
    }

    const std::map<std::string, std::int64_t> expected_links = {
        {"#best", figures["best"]}, {"#good", figures["good"]}, {"#lo", figures["rest"]}};
    const auto anchors = dom["anchors"].get<std::set<std::string>>();
    std::int64_t linked_sections = 0;
    for (const json& link : dom["links"]) {
      const std::string href = link["href"];
      const std::string anchor = href.substr(1);
      EXPECT_TRUE(anchors.count(anchor)) << href << " reaches no anchor";
      ASSERT_TRUE(expected_links.count(href)) << "unexpected link " << href;
      EXPECT_EQ(link["count"], json(std::to_string(expected_links.at(href)))) << href;
      EXPECT_EQ(sections_under[anchor], expected_links.at(href)) << "sections under " << href;
      linked_sections += sections_under[anchor];
    }
    EXPECT_EQ(linked_sections, matches) << "every section lies under a linked tier";
  }

  std::string chromium_;
  testing::TempDir dir_;
  testing::RenderedPage page_;
  std::size_t page_bytes_ = 0;
};

TEST_F(ResultPageInBrowserTest, CyrillicPhraseAndTextsAreDecodedFromWindows1251) {
  const json figures =
      CountAndRender({"--depth", "quick", "--alphabet", "2", "--language", "RUSSIAN", "Россия"});
  ASSERT_FALSE(HasFailure()) << "no page to check";
  ExpectPhraseShown("Россия", {"Россия", "РОССИЯ", "россия"});
  EXPECT_EQ(page_.dom["title"], json("Число 666"));
  EXPECT_EQ(page_.dom["cell_letters"],
            json("ЁАБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯабвгдежзийклмнопрстуфхцчшщъыьэюяё"));
  EXPECT_EQ(page_.dom["links"].size(), 2u) << "quick depth has no third tier";
  EXPECT_GT(page_bytes_, PageStream::kFlushBytes) << "the page is written in several pieces";
  ExpectSectionsAndLinksAgree(figures);
}

TEST_F(ResultPageInBrowserTest, MarkupCharactersInThePhraseShowAsTypedOnAPageWithAllTiers) {
  const json figures = CountAndRender(
      {"--depth", "normal", "--alphabet", "1", "--language", "ENGLISH", "a<b & \"c\""});
  ASSERT_FALSE(HasFailure()) << "no page to check";
  ExpectPhraseShown("a<b & \"c\"", {"a<b & \"c\"", "A<B & \"C\"", "A<b & \"c\""});
  EXPECT_EQ(page_.dom["title"], json("Number 666"));
  EXPECT_EQ(page_.dom["cell_letters"],
            json("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
  ASSERT_GT(figures["rest"].get<int>(), 0) << "the phrase must reach the third tier";
  EXPECT_EQ(page_.dom["links"].size(), 3u);
  EXPECT_GT(page_bytes_, PageStream::kFlushBytes) << "the page is written in several pieces";
  ExpectSectionsAndLinksAgree(figures);
}

}  // namespace
}  // namespace quarvex
