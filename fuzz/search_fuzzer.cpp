// SPDX-License-Identifier: GPL-3.0-or-later
// The fast searcher against the plain one on alphabets, phrases, depths and stops made
// from the input: both must return the same, leave the same counters, drive the same
// progress steps, end the page alike and write the same bytes, byte for byte. The
// count-only searcher must return, count and step as they do.
//
// Input: one byte of options (bits 0-1 the depth at the start, bits 2-3 the depth read
// after the second pass, bits 4-5 both set for a stop), two bytes of the stop's
// progress step, then the capitals, a line break, the small letters, a line break and
// the phrase (all windows-1251 bytes). Alphabets and phrase are cut so that the plain
// search of one input takes milliseconds.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/variant_search.h"
#include "fuzz/fuzz_support.h"
#include "support/search_comparison.h"

namespace quarvex::fuzz {
namespace {

using testing::SearchCase;
using testing::SearchOutcome;

// Longest alphabets (each) and phrase per depth of the third pass: deeper passes try
// many more variants per letter.
struct Limits {
  std::size_t alphabet;
  std::size_t phrase;
};
Limits LimitsFor(SearchDepth depth) {
  switch (depth) {
    case SearchDepth::kQuick:
      return {8, 16};  // 8 + 8 letters make tables of 8 rows: every MirrorMask.
    case SearchDepth::kNormal:
      return {5, 10};
    case SearchDepth::kHard:
      return {3, 8};
    case SearchDepth::kParanoic:
      return {2, 6};
  }
  return {0, 0};
}

SearchCase Decode(std::string_view bytes) {
  SearchCase c;
  const auto options = static_cast<unsigned char>(bytes[0]);
  c.first_depth = static_cast<SearchDepth>(1 + (options & 3));
  c.later_depth = static_cast<SearchDepth>(1 + ((options >> 2) & 3));
  if ((options & 0x30) == 0x30) {
    const int step =
        static_cast<unsigned char>(bytes[1]) << 8 | static_cast<unsigned char>(bytes[2]);
    c.stop_at_step = 1 + step % (6 * 1024);  // Up to the last step of the longest search.
  }
  std::string_view rest = bytes.substr(3);
  const auto field = [&rest] {
    const std::size_t end = rest.find('\n');
    const std::string_view text = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    return text;
  };
  const Limits limits = LimitsFor(c.later_depth);
  c.upper = ShortString(field().substr(0, limits.alphabet));
  c.lower = ShortString(field().substr(0, limits.alphabet));
  c.phrase = ShortString(rest.substr(0, limits.phrase));
  return c;
}

SearchOutcome Run(const SearchCase& c, SearchEngine engine) {
  static const MessageTable messages;
  SearchOutcome outcome =
      testing::RunSearchCase(c, engine, ScratchDirectory() + "result.html", messages);
  Check(outcome.page_status.ok(), "page not written to the scratch folder");
  return outcome;
}

}  // namespace
}  // namespace quarvex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvex;
  using namespace quarvex::fuzz;
  if (size < 3) return 0;
  const SearchCase c = Decode(AsText(data, size));
  const SearchOutcome plain = Run(c, SearchEngine::kPlain);
  const SearchOutcome fast = Run(c, SearchEngine::kFast);
  Check(fast.result == plain.result, "return values differ");
  Check(fast.result == (plain.matches > 0 && !plain.stopped ? kFoundResult : 0),
        "return value does not follow the matches and the stop");
  Check(fast.variants == plain.variants && fast.matches == plain.matches &&
            fast.best == plain.best && fast.good == plain.good,
        "counters differ");
  Check(plain.best + plain.good <= plain.matches && plain.matches <= plain.variants,
        "counters out of order");
  Check(fast.stopped == plain.stopped, "stop flags differ");
  Check(fast.events == plain.events, "progress steps differ");
  Check(fast.depth_readings == plain.depth_readings, "depth read a different number of times");
  Check(fast.page_status.code() == plain.page_status.code(), "page statuses differ");
  Check(!plain.page.empty(), "no page written");
  Check(fast.page == plain.page, "pages differ");
  for (const bool in_runs : {false, true}) {
    const SearchOutcome count_only = testing::RunCountOnlyCase(c, in_runs);
    Check(count_only.result == plain.result, "count-only return value differs");
    Check(count_only.variants == plain.variants && count_only.matches == plain.matches &&
              count_only.best == plain.best && count_only.good == plain.good,
          "count-only counters differ");
    Check(count_only.stopped == plain.stopped, "count-only stop flag differs");
    Check(count_only.events == plain.events, "count-only progress steps differ");
    Check(count_only.depth_readings == plain.depth_readings,
          "count-only search read the depth a different number of times");
  }
  return 0;
}
