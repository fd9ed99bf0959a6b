#include "support/search_comparison.h"

#include <fstream>
#include <iterator>

namespace quarvex::testing {
namespace {

// Plays the window: answers the depth marks (the first reading and the later ones may
// differ), records everything the search shows, and presses stop at a given step.
class ScriptedHost final : public SearchHost {
 public:
  ScriptedHost(SearchSession& session, const SearchCase& c, SearchOutcome& outcome)
      : session_(session), case_(c), outcome_(outcome) {}

  SearchDepth CheckedDepth() override {
    return outcome_.depth_readings++ == 0 ? case_.first_depth : case_.later_depth;
  }
  void SetProgress2Range(int maximum) override { outcome_.events.push_back({-1, maximum}); }
  void ProgressStep(int progress1, int progress2) override {
    outcome_.events.push_back({progress1, progress2});
    if (++steps_ == case_.stop_at_step) session_.StopRequested = true;
  }
  void ShowMessageBox(const std::string& text, const std::string& caption,
                      MessageIcon icon) override {
    outcome_.boxes.push_back(text + '\n' + caption + '\n' + std::to_string(static_cast<int>(icon)));
  }

 private:
  SearchSession& session_;
  const SearchCase& case_;
  SearchOutcome& outcome_;
  int steps_ = 0;
};

}  // namespace

SearchOutcome RunSearchCase(const SearchCase& c, SearchEngine engine, const std::string& page_path,
                            const MessageTable& messages) {
  SearchSession session;
  session.messages = &messages;
  session.tables.UpperAlphabet = c.upper;
  session.tables.LowerAlphabet = c.lower;
  session.PagePath = page_path;
  SearchOutcome outcome;
  ScriptedHost host(session, c, outcome);
  outcome.result = SearchVariants(session, host, c.phrase, engine);
  outcome.variants = session.VariantCount;
  outcome.matches = session.MatchCount;
  outcome.best = session.MatchesInBestPass;
  outcome.good = session.MatchesInGoodPass;
  outcome.stopped = session.StopRequested;
  outcome.page_status = session.PageStatus;
  std::ifstream page(page_path, std::ios::binary);
  outcome.page.assign(std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>());
  return outcome;
}

}  // namespace quarvex::testing
