// The fast searcher against the plain one on alphabets, phrases, depths and stops made
// from the input: both must return the same, leave the same counters, drive the same
// progress steps, show the same boxes and write the same page, byte for byte.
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

namespace quarvex::fuzz {
namespace {

// Plays the window: answers the depth marks (the first reading and the later ones may
// differ), records everything the search shows, and presses stop at a given step.
class Host final : public SearchHost {
 public:
  Host(SearchSession& session, SearchDepth first, SearchDepth later, int stop_at_step)
      : session_(session), first_(first), later_(later), stop_at_step_(stop_at_step) {}

  SearchDepth CheckedDepth() override { return depth_readings_++ == 0 ? first_ : later_; }
  void SetProgress2Range(int maximum) override { events_.push_back({-1, maximum}); }
  void ProgressStep(int progress1, int progress2) override {
    events_.push_back({progress1, progress2});
    if (++steps_ == stop_at_step_) session_.StopRequested = true;
  }
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      MessageIcon icon) override {
    boxes_.push_back(text + '\n' + caption + '\n' + std::to_string(static_cast<int>(icon)));
  }

  std::vector<std::pair<int, int>> events_;
  std::vector<std::string> boxes_;
  int depth_readings_ = 0;

 private:
  SearchSession& session_;
  SearchDepth first_;
  SearchDepth later_;
  int stop_at_step_;
  int steps_ = 0;
};

struct Case {
  ShortString upper;
  ShortString lower;
  ShortString phrase;
  SearchDepth first_depth = SearchDepth::kQuick;
  SearchDepth later_depth = SearchDepth::kQuick;
  int stop_at_step = 0;  // 0: never stopped
};

struct Outcome {
  int result = 0;
  std::int64_t variants = 0, matches = 0, best = 0, good = 0;
  bool stopped = false;
  std::vector<std::pair<int, int>> events;
  int depth_readings = 0;
  std::vector<std::string> boxes;
  std::string page;
};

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

Case Decode(std::string_view bytes) {
  Case c;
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

Outcome Run(const Case& c, SearchEngine engine) {
  static const MessageTable messages;
  SearchSession session;
  session.messages = &messages;
  session.tables.UpperAlphabet = c.upper;
  session.tables.LowerAlphabet = c.lower;
  session.PagePath = ScratchDirectory() + "result.html";
  Host host(session, c.first_depth, c.later_depth, c.stop_at_step);
  Outcome outcome;
  outcome.result = SearchVariants(session, host, c.phrase, engine);
  outcome.variants = session.VariantCount;
  outcome.matches = session.MatchCount;
  outcome.best = session.MatchesInBestPass;
  outcome.good = session.MatchesInGoodPass;
  outcome.stopped = session.StopRequested;
  outcome.events = std::move(host.events_);
  outcome.depth_readings = host.depth_readings_;
  outcome.boxes = std::move(host.boxes_);
  Check(session.PageStatus.ok(), "page not written to the scratch folder");
  outcome.page = ReadFile(session.PagePath);
  return outcome;
}

}  // namespace
}  // namespace quarvex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvex;
  using namespace quarvex::fuzz;
  if (size < 3) return 0;
  const Case c = Decode(AsText(data, size));
  const Outcome plain = Run(c, SearchEngine::kPlain);
  const Outcome fast = Run(c, SearchEngine::kFast);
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
  Check(fast.boxes == plain.boxes, "message boxes differ");
  Check(!plain.page.empty(), "no page written");
  Check(fast.page == plain.page, "pages differ");
  return 0;
}
