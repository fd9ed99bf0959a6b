#pragma once

#include <string>

#include "engine/search_host.h"
#include "engine/search_session.h"
#include "engine/variant_search.h"

namespace quarvex {

// A host for timing: a fixed depth, no progress display, never a stop.
class QuietHost final : public SearchHost {
 public:
  explicit QuietHost(SearchDepth depth) : depth_(depth) {}
  SearchDepth CheckedDepth() override { return depth_; }
  void SetProgress2Range(int) override {}
  void ProgressStep(int, int) override {}
  void ShowMessageBox(const std::string&, const std::string&, MessageIcon) override {}

 private:
  SearchDepth depth_;
};

// A 255-character English phrase (letters, blanks and punctuation).
ShortString EnglishPhrase255();

// The phrase whose Paranoic count fills a page of about 20,000 matches (~79 MB).
inline constexpr const char* kLargePagePhrase = "a<b & c";

// Prepares `session` for a count over the English alphabets (A-Z, a-z) that writes its
// page to `page_path`.
void PrepareEnglishCount(SearchSession& session, const std::string& page_path);

// A folder for the benchmark's pages, created on first use and removed at exit.
const std::string& BenchDirectory();

// The benchmarks, registered in the order in which they run and print.
void RegisterSearchBenchmarks();
void RegisterPageBenchmarks();

// The body of the child process that measures peak memory: counts kLargePagePhrase at
// the Paranoic depth into `page_path` (nothing when it is empty), writes its peak
// resident bytes to `report_path` and returns the exit status.
int RunPeakMemoryChild(const std::string& page_path, const std::string& report_path);

// The flag by which the benchmark starts itself as that child.
inline constexpr const char* kPeakChildFlag = "--quarvex-peak-memory-child";

}  // namespace quarvex
