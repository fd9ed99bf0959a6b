// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/search_comparison.h"

#include <fstream>
#include <iterator>

#include "core/searched_page.h"
#include "platform/code_page.h"
#include "report/page_file.h"

namespace quarvex::testing {
namespace {

// Plays the window: answers the depth marks (the first reading and the later ones may
// differ), records everything the search shows, and presses stop at a given step.
class ScriptedHost final : public SearchHost {
 public:
  // `in_runs`: the host takes a run of steps at once where the search offers one.
  ScriptedHost(const SearchCase& c, SearchOutcome& outcome, bool in_runs = false)
      : case_(c), outcome_(outcome), in_runs_(in_runs) {}

  // The post-increment tests the count before this reading: reading one sees 0 and gets
  // first_depth, and from reading two on later_depth is answered. The total stays in the outcome,
  // so searchers that read the marks a different number of times compare as different.
  SearchDepth CheckedDepth() override {
    return outcome_.depth_readings++ == 0 ? case_.first_depth : case_.later_depth;
  }
  // Range calls share one list with the steps, so their place among the steps is compared too, not
  // just their values.
  void SetProgress2Range(int maximum) override { outcome_.events.push_back({-1, maximum}); }
  bool ProgressStep(int progress1, int progress2) override {
    outcome_.events.push_back({progress1, progress2});
    // Steps are counted from 1 and matched exactly, so a stop_at_step of 0 never fires and any
    // other value answers true at a single step.
    return ++steps_ == case_.stop_at_step;
  }
  // Replays a run through ProgressStep, so the events and the step count come out as they would
  // one by one. The result is the zero-based index of the step that pressed stop, or `count` when
  // none did: with 5 steps offered and stop due at the third, i is 2 and 2 is returned. The loop
  // still goes on to the end, so all 5 steps are recorded.
  int ProgressSteps(int progress1, int progress2, int count) override {
    // Returned before anything is recorded; otherwise the steps would appear twice once the search
    // reports them singly.
    if (!in_runs_) return kStepsOneByOne;
    int stopped_at = count;
    for (int i = 0; i < count; ++i) {
      if (ProgressStep(progress1, progress2 + i) && stopped_at == count) stopped_at = i;
      // The first bar wraps from kProgress1Max to 0, while the second moves on by one at each step
      // regardless.
      progress1 = progress1 == kProgress1Max ? 0 : progress1 + 1;
    }
    return stopped_at;
  }

 private:
  // Both are references, so the case and the outcome must outlive the host.
  const SearchCase& case_;
  SearchOutcome& outcome_;
  bool in_runs_;
  int steps_ = 0;
};

}  // namespace

namespace {

SearchSession SessionOf(const SearchCase& c) {
  SearchSession session;
  session.tables.UpperAlphabet = c.upper;
  session.tables.LowerAlphabet = c.lower;
  return session;
}

// Copies the session's results, so it must run after the search. The events and depth readings are
// not taken here, because the host writes them straight into the outcome.
void TakeCounters(const SearchSession& session, SearchOutcome& outcome) {
  outcome.variants = session.VariantCount;
  outcome.matches = session.MatchCount;
  outcome.best = session.MatchesInBestPass;
  outcome.good = session.MatchesInGoodPass;
  outcome.stopped = session.StopRequested;
}

}  // namespace

SearchOutcome RunCountOnlyCase(const SearchCase& c, bool in_runs) {
  SearchSession session = SessionOf(c);
  SearchOutcome outcome;
  ScriptedHost host(c, outcome, in_runs);
  outcome.result = SearchVariants(session, host, c.phrase, SearchEngine::kCountOnly);
  TakeCounters(session, outcome);
  return outcome;
}

SearchOutcome RunSearchCase(const SearchCase& c, SearchEngine engine, const std::string& page_path,
                            const MessageTable& messages) {
  SearchSession session = SessionOf(c);
  SearchOutcome outcome;
  ScriptedHost host(c, outcome);
  PageFile page_file(page_path);
  const SearchedPage searched =
      SearchWithPage(session, host, c.phrase, engine, messages, &page_file);
  outcome.result = searched.result;
  TakeCounters(session, outcome);
  outcome.page_status = searched.page_status;
  // Read in binary so that pages compare byte for byte. If the file can't be opened, the two
  // iterators are equal at once and `page` stays empty.
  std::ifstream page(page_path, std::ios::binary);
  outcome.page.assign(std::istreambuf_iterator<char>(page), std::istreambuf_iterator<char>());
  return outcome;
}

LetterTables AlphabetTables(const ShortString& upper, const ShortString& lower) {
  LetterTables tables;
  tables.UpperAlphabet = upper;
  tables.LowerAlphabet = lower;
  return tables;
}

LetterTables EnglishTables() {
  return AlphabetTables("ABCDEFGHIJKLMNOPQRSTUVWXYZ", "abcdefghijklmnopqrstuvwxyz");
}

LetterTables RussianTables() {
  // The literals are converted so that each of the 33 letters takes one byte instead of the two it
  // has in UTF-8. Both strings keep the same order, with Ё after Е, so a letter has the same
  // position in each.
  return AlphabetTables(ToCodePage("АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"),
                        ToCodePage("абвгдеёжзийклмнопрстуфхцчшщъыьэюя"));
}

std::vector<std::int64_t> NormalMatchesOneByOne(const ShortString& upper, const ShortString& lower,
                                                const std::vector<ShortString>& phrases,
                                                const std::string& page_path) {
  const MessageTable messages;
  std::vector<std::int64_t> matches;
  for (const ShortString& phrase : phrases) {
    // stop_at_step keeps its default of 0, so each count runs to its end. Results follow the order
    // of `phrases`, and a repeated phrase is counted again.
    const SearchCase c{upper, lower, phrase, SearchDepth::kNormal, SearchDepth::kNormal};
    matches.push_back(RunSearchCase(c, SearchEngine::kFast, page_path, messages).matches);
  }
  return matches;
}

}  // namespace quarvex::testing
