// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "engine/search_host.h"
#include "engine/search_session.h"
#include "engine/variant_search.h"
#include "platform/code_page.h"

namespace quarvex {

// A host for timing: a fixed depth, no progress display, never a stop.
class QuietHost final : public SearchHost {
 public:
  explicit QuietHost(SearchDepth depth) : depth_(depth) {}
  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int) override {}
  bool ProgressStep(int, int) override { return false; }

 private:
  SearchDepth depth_;
};

// A 255-character English phrase (letters, blanks and punctuation).
ShortString EnglishPhrase255();

// The phrase whose Paranoic count fills a page of about 20,000 matches (~79 MB).
inline constexpr const char* kLargePagePhrase = "a<b & c";

// A 255-character Greek phrase (UTF-8; letters with accents, blanks and punctuation).
std::string GreekPhrase255();

// Prepares `session` for a search over the English alphabets (A-Z, a-z).
void PrepareEnglishCount(SearchSession& session);

// A folder for the benchmark's pages, created on first use and removed at exit.
const std::string& BenchDirectory();

// The benchmarks, registered in the order in which they run and print.
void RegisterSearchBenchmarks();
void RegisterPageBenchmarks();
void RegisterSkepticBenchmarks();
void RegisterWordsBenchmarks();
void RegisterOtherWordsBenchmarks();
void RegisterVerdictBenchmarks();

}  // namespace quarvex
