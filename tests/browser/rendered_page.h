// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

namespace quarvex::testing {

// What a browser made of a result page.
struct RenderedPage {
  // Empty when the page was read; otherwise what went wrong.
  std::string error;
  // The browser's stderr, to show when a check fails.
  std::string browser_log;
  // Read from the rendered DOM of the page (all texts as the browser decoded them):
  //   charset, title: the document's character set and title;
  //   heading_phrases: texts of the phrase in the page heading;
  //   section_phrases: the distinct texts of the phrase in the match sections;
  //   stated_matches: the match count the heading states, as text;
  //   section_numbers: the number of each match section ("... # N"), in page order;
  //   links: {href, count} of every in-page link (href starting with '#');
  //   anchors: every name= and id= in the page;
  //   tiers: {anchor, sections} in page order: the letter tables after each named anchor
  //          (anchor "" for those before the first);
  //   cell_letters: the distinct letters of all letter tables, sorted, joined.
  nlohmann::json dom;
};

// Loads `page_name` from the folder `dir` (ending in a separator) in headless `chromium`
// and reads its DOM. A harness page written beside it loads the page in an iframe and
// leaves a JSON summary in its own DOM, which Chromium prints with --dump-dom. The
// browser's profile is a fresh folder inside `dir`; a browser that has not finished
// after `timeout` is killed and reported as an error.
RenderedPage ReadRenderedPage(const std::string& chromium, const std::string& dir,
                              const std::string& page_name, std::chrono::milliseconds timeout);

}  // namespace quarvex::testing
