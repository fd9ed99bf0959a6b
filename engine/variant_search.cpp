#include "engine/variant_search.h"

#include "engine/fast_block_searcher.h"
#include "engine/match_count_searcher.h"
#include "engine/plain_block_searcher.h"
#include "engine/string_variants.h"

namespace quarvex {
namespace {

constexpr int kMirrorMasks = 256;
constexpr std::int32_t kDeepPassHigh = 10;
constexpr std::int32_t kDeepPassLow = -3;

// The two progress bars as the search drives them.
class Progress {
 public:
  explicit Progress(SearchHost& host) : host_(host) {}
  // Advances both bars; a stop requested at the step holds for the rest of the search.
  void Step(SearchSession& session) {
    progress1_ = progress1_ == kProgress1Max ? 0 : progress1_ + 1;
    ++progress2_;
    if (host_.ProgressStep(progress1_, progress2_)) session.StopRequested = true;
  }

 private:
  SearchHost& host_;
  int progress1_ = 0;
  int progress2_ = 0;
};

void ResetCounters(SearchSession& session) {
  session.MatchCount = 0;
  session.MatchesInBestPass = 0;
  session.MatchesInGoodPass = 0;
  session.VariantCount = 0;
}

void RunForwardPass(SearchSession& session, BlockSearcher& searcher, Progress& progress,
                    const std::vector<StringVariant>& variants, int tier) {
  for (const StringVariant& variant : variants) {
    SetActiveAlphabet(session.tables, variant.Alphabet);
    searcher.BeginStringVariant(session, variant.Phrase);
    for (std::int32_t mask = 0; mask < kMirrorMasks; ++mask) {
      searcher.SearchForwardBlock(session, variant.Phrase, tier, mask);
      progress.Step(session);
    }
  }
}

void RunBackwardPass(SearchSession& session, BlockSearcher& searcher, Progress& progress,
                     const std::vector<StringVariant>& variants, std::int32_t high,
                     std::int32_t low) {
  for (const StringVariant& variant : variants) {
    SetActiveAlphabet(session.tables, variant.Alphabet);
    searcher.BeginStringVariant(session, variant.Phrase);
    for (std::int32_t mask = 0; mask < kMirrorMasks; ++mask) {
      for (const bool reversed : {false, true}) {
        searcher.SearchBackwardBlock(session, variant.Phrase, mask, reversed, high, low);
        progress.Step(session);
      }
    }
  }
}

}  // namespace

std::unique_ptr<BlockSearcher> MakeSearcher(SearchEngine engine) {
  if (engine == SearchEngine::kPlain) return std::make_unique<PlainBlockSearcher>();
  if (engine == SearchEngine::kCountOnly) return std::make_unique<MatchCountSearcher>();
  return std::make_unique<FastBlockSearcher>();
}

int Progress2Maximum(int slots, SearchDepth depth) {
  return depth == SearchDepth::kQuick ? slots * 512 : slots * 1024;
}

int RunSearchPasses(SearchSession& session, SearchHost& host, const ShortString& phrase,
                    BlockSearcher& searcher) {
  const ShortString S = phrase.substr(0, kShortStringMaxLength);
  ResetCounters(session);
  const std::vector<StringVariant> variants = BuildStringVariants(session.tables, S);
  const auto slots = static_cast<int>(variants.size());
  host.SetProgress2Range(Progress2Maximum(slots, host.CheckedDepth()));

  Progress progress(host);
  RunForwardPass(session, searcher, progress, variants, 1);
  session.MatchesInBestPass = session.MatchCount;
  RunForwardPass(session, searcher, progress, variants, 2);
  session.MatchesInGoodPass = session.MatchCount - session.MatchesInBestPass;

  // The depth is read again here: a change made during the first two passes counts.
  const SearchDepth depth = host.CheckedDepth();
  if (depth != SearchDepth::kQuick) {
    const std::int32_t factor =
        depth == SearchDepth::kParanoic ? 8 : (depth == SearchDepth::kHard ? 4 : 1);
    RunBackwardPass(session, searcher, progress, variants, kDeepPassHigh * factor,
                    kDeepPassLow * factor);
  }
  return slots;
}

int SearchVariants(SearchSession& session, SearchHost& host, const ShortString& phrase,
                   SearchEngine engine) {
  const std::unique_ptr<BlockSearcher> searcher = MakeSearcher(engine);
  RunSearchPasses(session, host, phrase, *searcher);
  if (session.StopRequested || session.MatchCount == 0) return 0;
  return kFoundResult;
}

}  // namespace quarvex
