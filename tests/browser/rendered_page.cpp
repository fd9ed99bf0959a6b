// SPDX-License-Identifier: GPL-3.0-or-later
#include "browser/rendered_page.h"

#include <filesystem>
#include <fstream>

#include "browser/chromium_run.h"

namespace quarvex::testing {
namespace {

// Loads a result page in headless Chromium and returns what the browser made of it. A harness page
// written beside it opens it in an iframe, and its script gathers charset, phrases, counts,
// anchors and tables into JSON inside a pre element. ReadRenderedPage runs the browser with its
// DOM dumped to stdout, cuts the JSON out and parses it. A failed step leaves its reason in
// page.error.
constexpr const char* kHarnessName = "browser-harness.html";
// Both markers must match the pre element in HarnessPage as the browser writes it back out.
constexpr std::string_view kSummaryStart = "<pre id=\"summary\">";
constexpr std::string_view kSummaryEnd = "</pre>";

// The iframe is made by the script, so its load handler is in place before it can fire.
// The summary escapes '<', '>', '&' and every non-ASCII character, so the dumped DOM
// carries it byte for byte with no entity or encoding to undo.
std::string HarnessPage(const std::string& page_name) {
  // The page name goes unescaped into a single-quoted script string, so it must contain no quote
  // or backslash; it resolves relative to the harness. Tables before the first named anchor count
  // under the tier with an empty name. The selector for stated_matches picks the number of
  // matches, because in PageHead the number of variants sits inside an extra i element. Section
  // numbers are the digits at the end of the red text, so "Variant 12" gives 12.
  return R"(<!DOCTYPE html><html><head><meta charset="utf-8"></head><body>
<pre id="summary">pending</pre>
<script>
function Summary(d) {
  const texts = (selector) => [...d.querySelectorAll(selector)].map(e => e.textContent);
  const section_phrases = new Set();
  for (const e of d.querySelectorAll('font[color=blue]')) {
    if (!e.closest('h2')) section_phrases.add(e.textContent);
  }
  const tiers = [{anchor: '', sections: 0}];
  for (const e of d.querySelectorAll('a[name], table')) {
    if (e.tagName === 'A') tiers.push({anchor: e.getAttribute('name'), sections: 0});
    else tiers[tiers.length - 1].sections++;
  }
  const stated = d.querySelector('center > big > b');
  return {
    charset: d.characterSet,
    title: d.title,
    heading_phrases: texts('h2 font[color=blue]'),
    section_phrases: [...section_phrases],
    stated_matches: stated ? stated.textContent : null,
    section_numbers: texts('font[color=red] > b').map(t => Number(t.match(/(-?\d+)\s*$/)?.[1])),
    links: [...d.querySelectorAll('a[href^="#"]')].map(a => ({
      href: a.getAttribute('href'),
      count: a.querySelector('font[color=red]')?.textContent ?? null,
    })),
    anchors: [...d.querySelectorAll('[name], [id]')].flatMap(
        e => [e.getAttribute('name'), e.getAttribute('id')].filter(v => v !== null)),
    tiers: tiers,
    cell_letters: [...new Set(texts('td big'))].sort().join(''),
  };
}
const frame = document.createElement('iframe');
frame.onload = () => {
  let summary;
  try {
    summary = Summary(frame.contentDocument);
  } catch (e) {
    summary = {harness_error: String(e)};
  }
  document.getElementById('summary').textContent = JSON.stringify(summary).replace(
      /[<>&\u0080-\uffff]/g, c => '\\u' + c.charCodeAt(0).toString(16).padStart(4, '0'));
};
frame.src = ')" +
         page_name + R"(';
document.body.appendChild(frame);
</script></body></html>
)";
}

}  // namespace

RenderedPage ReadRenderedPage(const std::string& chromium, const std::string& dir,
                              const std::string& page_name, std::chrono::milliseconds timeout) {
  RenderedPage page;
  // The temporary stream closes at the end of this statement, so the harness is written out before
  // the browser starts. dir must end with a slash, since names are joined to it directly.
  std::ofstream(dir + kHarnessName, std::ios::binary) << HarnessPage(page_name);
  const std::string profile = dir + "browser-profile";
  std::filesystem::create_directory(profile);

  std::vector<std::string> args = HeadlessChromiumArgs(chromium, profile);
  args.push_back("--dump-dom");
  // dir must be absolute to form a valid file URL.
  args.push_back("file://" + dir + kHarnessName);
  const ProcessRun run = RunProcess(args, dir, timeout);
  // Stored before the checks, so that a failed run also carries the browser's messages.
  page.browser_log = run.err;
  if (!run.started) {
    page.error = run.error;
    return page;
  }
  if (run.timed_out) {
    page.error = "Chromium did not finish within " + std::to_string(timeout.count()) + " ms";
    return page;
  }
  if (run.exit_code != 0) {
    page.error = "Chromium ended with status " + std::to_string(run.exit_code);
    return page;
  }
  const std::size_t start = run.out.find(kSummaryStart);
  // If start was not found, searching from npos finds nothing either, so the check below covers
  // both cases.
  const std::size_t end = run.out.find(kSummaryEnd, start);
  if (start == std::string::npos || end == std::string::npos) {
    page.error = "no summary in the dumped DOM:\n" + run.out.substr(0, 2000);
    return page;
  }
  const std::string text =
      run.out.substr(start + kSummaryStart.size(), end - start - kSummaryStart.size());
  // With exceptions off, bad JSON gives a discarded value. That happens when the script never
  // replaced the initial word "pending".
  page.dom = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (page.dom.is_discarded() || !page.dom.is_object()) {
    page.error = "the harness left no summary: " + text.substr(0, 2000);
  } else if (page.dom.contains("harness_error")) {
    // The script reports its own exceptions this way, for instance when the iframe's document is
    // not accessible to it.
    page.error = "the harness could not read the page: " + page.dom["harness_error"].dump();
  }
  return page;
}

}  // namespace quarvex::testing
