// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/block_searcher.h"
#include "engine/pass_spans.h"

namespace quarvex {

// A count-only searcher: the same VariantCount and MatchCount as the other searchers,
// no sections. A phrase sum FirstColumn*W + A + RowStep*(FirstRow*W + B) is 666 only on
// the line (666 - RowStep*B - A) / W, and how many of a pass's pairs lie on a line is
// looked up in a table made once per pass. A MirrorMask changes only A, and only through
// the rows it mirrors that hold a letter of the phrase: so per table shape the masks over
// those rows are tried one by one when they are few (a rotation tells whether W divides),
// or else split into two halves whose sums are matched by remainder mod W. Each string
// variant is reduced this way, once for all passes, to its matches per pass, MirrorMask
// and Reversed; the blocks add up what was worked out, so a stop between blocks counts
// exactly what the other searchers count. A shape that holds every letter in its first
// row is a few look-ups, one that holds them in two rows reads its rows from running
// sums, and string variants that lay out the same letters at the same places share their
// shapes.
class MatchCountSearcher final : public BlockSearcher {
 public:
  MatchCountSearcher();
  ~MatchCountSearcher() override;

  void BeginSearch(SearchDepth depth) override;
  bool StepsBeforeBlocks() const override { return true; }
  void BeginStringVariant(SearchSession& session, std::string_view phrase) override;
  void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                          std::int32_t MirrorMask) override;
  void SearchBackwardBlock(SearchSession& session, std::string_view phrase, std::int32_t MirrorMask,
                           bool Reversed, std::int32_t high, std::int32_t low) override;
  void SearchForwardBlocks(SearchSession& session, std::string_view phrase, int Tier,
                           int count) override;
  void SearchBackwardBlocks(SearchSession& session, std::string_view phrase, std::int32_t high,
                            std::int32_t low, int count) override;

  // Only MirrorMask bits 0..7 exist (MirrorMask runs to 255), so only rows whose number
  // mod 32 is below 8 are mirrored.
  static constexpr int kMaskBits = 8;
  static constexpr int kMasks = 1 << kMaskBits;

  // A phrase as the sums see it: each letter's rank with how often it occurs and the sum
  // of its 1-based positions, ranks ascending, and the alphabet's length. Two string
  // variants with the same one (a phrase in capitals under the capitals, in small letters
  // under the small letters) have the same counts.
  struct Letters {
    std::int32_t n = 0;
    std::vector<std::array<std::int64_t, 3>> ranks;  // rank, occurrences, position sum
    bool operator==(const Letters&) const = default;
  };
  static Letters LettersOf(const LetterTables& tables, std::string_view phrase);

 private:
  // Inside, `pass` is a pass's index, 0..2 (Tier - 1), and `backward` a layout as an
  // index, 1 when Reversed.
  struct PassTable;
  // Matches of one table shape and weighting under every MirrorMask that has exactly the
  // bits of `mask` among the bits of `mask | still` (the others below the shape's limit
  // are free): `pairs` each, in pass `pass`.
  struct Hit {
    std::int32_t mask;
    std::int32_t still;
    std::int64_t pairs;
    int pass;
    int backward;
  };
  // What a string variant is reduced to.
  struct Reduced {
    Letters letters;
    // Per Reversed: how many shapes (Columns) try every MirrorMask of at most this many
    // bits, 0..8 (MirrorMask 0 has none).
    std::array<std::array<std::int64_t, 2>, kMaskBits + 1> shapes_within{};
    std::vector<Hit> hits;
    std::array<std::int64_t, 3> matches{};  // per pass, all blocks
    std::array<std::int64_t, 2> shapes{};   // per Reversed, summed over every MirrorMask
    // The third pass's bounds its hits are for; none: no hit of the third pass is known.
    std::optional<std::pair<std::int32_t, std::int32_t>> deep_bounds;
    // The third pass's bounds at the search's start (the first and second passes' hits
    // come from their table).
    std::optional<std::pair<std::int32_t, std::int32_t>> first_deep_bounds;
    // Whether `hits` holds every hit. A search that asks for its blocks all at once needs
    // only `matches`, so the hits are kept only when a block is asked for on its own.
    bool hits_kept = false;

    // Per pass, the matches per MirrorMask and Reversed, made from `hits` when a search
    // asks for its blocks one by one.
    std::array<std::unique_ptr<std::array<std::array<std::int64_t, 2>, kMasks>>, 3> by_mask;

    // The shapes that try (MirrorMask, Reversed).
    std::int64_t Shapes(std::int32_t MirrorMask, int backward) const;
    // The matches of pass `pass` in the blocks that `in_blocks(mask, backward)`
    // admits.
    template <typename InBlocks>
    std::int64_t Matches(int pass, const InBlocks& in_blocks);
    // The matches of pass `pass` in the block of (MirrorMask, Reversed).
    std::int64_t MatchesInBlock(int pass, std::int32_t MirrorMask, int backward);
    // Works `hits` out when they are not kept yet.
    void KeepHits();
  };

  // A letter's place in the alphabet as laid out (0-based), with its weights.
  struct Laid {
    std::uint32_t index;
    std::array<std::int64_t, 2> weight;  // occurrences, position sum
    bool operator==(const Laid&) const = default;
  };
  // What one table shape found under both weightings, without hits. Left unset until
  // found: a phrase has up to 255 shapes per layout, most of them never looked up again.
  struct ShapeFound {
    std::uint8_t occupied;  // the rows (mod 32) below 8 that hold a letter, as mask bits
    std::uint8_t bits;      // how many mask bits the shape tried
    std::array<std::uint8_t, 2> moving;                // per weighting: how many mask bits moved A
    std::array<std::array<std::int64_t, 3>, 2> pairs;  // per weighting and pass
  };
  // The shapes of one phrase laid out one way, by Columns. Other string variants lay out
  // the same letters at the same places (the phrase in small letters under the small
  // letters, forward, and under the small letters before the capitals), and a shape's
  // sums depend only on the places and Columns, so those take over what was found.
  struct LaidFound {
    const PassTable* table;
    std::vector<Laid> laid;
    std::int32_t columns;  // the shapes kept: Columns 1..columns
    std::unique_ptr<ShapeFound[]> by_columns;
    std::bitset<256> known;  // by Columns
  };

  struct ShapeWalk;

  // Adds the matches of `letters` in the passes `first_pass` to
  // `last_pass` of `table` to `reduced` (and their hits when `keep_hits`), and sets its shapes.
  // Shapes found before in `laid_found` are taken over, and new ones kept there (none:
  // nothing kept).
  static void Reduce(const Letters& letters, const PassTable& table, int first_pass, int last_pass,
                     bool keep_hits, Reduced& reduced, std::vector<LaidFound>* laid_found);
  // The table of the passes' pairs per line, the third pass's with the bounds `deep`
  // (none: no third pass), made once per process.
  static const PassTable& TableOf(std::optional<std::pair<std::int32_t, std::int32_t>> deep);
  // Tests per shape of the pass, cached.
  std::int64_t TestsPerShapeOf(int Tier, std::int32_t high, std::int32_t low);
  // Makes the current string variant's third-pass hits those of (high, low).
  void PrepareDeepPass(std::int32_t high, std::int32_t low);

  // The third pass's bounds that the depth marked at the start gives; none for Quick.
  std::optional<std::pair<std::int32_t, std::int32_t>> expected_deep_;
  // What the shapes of the string variants met in this search found.
  std::vector<LaidFound> laid_found_;
  // The different letters of the string variants met in this search.
  std::vector<std::unique_ptr<Reduced>> reduced_;
  // The string variants met so far and what each was reduced to.
  struct Visited {
    ShortString alphabet;
    ShortString phrase;
    Reduced* reduced;
  };
  std::vector<Visited> visited_;
  Reduced* current_ = nullptr;
  std::array<std::int64_t, 3> tests_per_shape_{};
  std::pair<std::int32_t, std::int32_t> tests_deep_bounds_{0, 0};
  bool tests_deep_known_ = false;
};

}  // namespace quarvex
