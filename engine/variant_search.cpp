// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/variant_search.h"

#include <array>
#include <cstdint>

#include "engine/fast_block_searcher.h"
#include "engine/match_count_searcher.h"
#include "engine/pass_spans.h"
#include "engine/plain_block_searcher.h"
#include "engine/string_variants.h"

namespace quarvex {
namespace {

constexpr int kMirrorMasks = 256;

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
  // `count` steps in a row, taken by the host at once: the index of the first that
  // requested a stop, or `count`; the caller sets the stop. SearchHost::kStepsOneByOne,
  // with no step taken, when the host takes its steps only one by one.
  int Steps(int count) {
    const int first1 = progress1_ == kProgress1Max ? 0 : progress1_ + 1;
    const int stopped_at = host_.ProgressSteps(first1, progress2_ + 1, count);
    if (stopped_at == SearchHost::kStepsOneByOne) return stopped_at;
    progress1_ = (first1 + count - 1) % (kProgress1Max + 1);
    progress2_ += count;
    return stopped_at;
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

// For a searcher whose blocks only add up figures (StepsBeforeBlocks): takes the `blocks`
// steps of a string variant's pass at once and then has search_first(count) search the
// blocks that a step after each would have let run, those up to the step that heard the
// stop. Returns false, with nothing done, when the host takes its steps one by one.
template <typename SearchFirst>
bool StepsThenBlocks(SearchSession& session, Progress& progress, int blocks,
                     const SearchFirst& search_first) {
  const int stopped_at = progress.Steps(blocks);
  if (stopped_at == SearchHost::kStepsOneByOne) return false;
  // Stopped already: the blocks would test nothing.
  if (!session.StopRequested) search_first(std::min(blocks, stopped_at + 1));
  if (stopped_at < blocks) session.StopRequested = true;
  return true;
}

// A string variant with the letter ranks of its alphabet, made once for all the passes
// rather than again in each: for a short phrase they are a good part of its setup.
struct RankedVariant {
  const StringVariant* variant;
  std::array<std::uint8_t, 256> rank;
};

std::vector<RankedVariant> Ranked(LetterTables& tables,
                                  const std::vector<StringVariant>& variants) {
  std::vector<RankedVariant> ranked;
  ranked.reserve(variants.size());
  for (const StringVariant& variant : variants) {
    SetActiveAlphabet(tables, variant.Alphabet);
    ranked.push_back({&variant, tables.LetterRank});
  }
  return ranked;
}

// Installs the alphabet of `ranked` with the ranks already made.
const StringVariant& Activate(LetterTables& tables, const RankedVariant& ranked) {
  SetActiveAlphabet(tables, ranked.variant->Alphabet, ranked.rank);
  return *ranked.variant;
}

void RunForwardPass(SearchSession& session, BlockSearcher& searcher, Progress& progress,
                    const std::vector<RankedVariant>& variants, int tier) {
  for (const RankedVariant& ranked : variants) {
    const StringVariant& variant = Activate(session.tables, ranked);
    searcher.BeginStringVariant(session, variant.Phrase);
    if (searcher.StepsBeforeBlocks() &&
        StepsThenBlocks(session, progress, kMirrorMasks, [&](int count) {
          searcher.SearchForwardBlocks(session, variant.Phrase, tier, count);
        })) {
      continue;
    }
    for (std::int32_t mask = 0; mask < kMirrorMasks; ++mask) {
      searcher.SearchForwardBlock(session, variant.Phrase, tier, mask);
      progress.Step(session);
    }
  }
}

void RunBackwardPass(SearchSession& session, BlockSearcher& searcher, Progress& progress,
                     const std::vector<RankedVariant>& variants, std::int32_t high,
                     std::int32_t low) {
  for (const RankedVariant& ranked : variants) {
    const StringVariant& variant = Activate(session.tables, ranked);
    searcher.BeginStringVariant(session, variant.Phrase);
    if (searcher.StepsBeforeBlocks() &&
        StepsThenBlocks(session, progress, 2 * kMirrorMasks, [&](int count) {
          searcher.SearchBackwardBlocks(session, variant.Phrase, high, low, count);
        })) {
      continue;
    }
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
  const std::vector<StringVariant> string_variants = BuildStringVariants(session.tables, S);
  const std::vector<RankedVariant> variants = Ranked(session.tables, string_variants);
  const auto slots = static_cast<int>(variants.size());
  const SearchDepth first_depth = host.CheckedDepth();
  host.SetProgress2Range(Progress2Maximum(slots, first_depth));
  searcher.BeginSearch(first_depth);

  Progress progress(host);
  RunForwardPass(session, searcher, progress, variants, 1);
  session.MatchesInBestPass = session.MatchCount;
  RunForwardPass(session, searcher, progress, variants, 2);
  session.MatchesInGoodPass = session.MatchCount - session.MatchesInBestPass;

  // The depth is read again here: a change made during the first two passes counts.
  const SearchDepth depth = host.CheckedDepth();
  if (depth != SearchDepth::kQuick) {
    const auto [high, low] = DeepPassBounds(depth);
    RunBackwardPass(session, searcher, progress, variants, high, low);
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
