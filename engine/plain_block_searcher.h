// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/block_searcher.h"

namespace quarvex {

// The reference searcher: the loops tried one variant at a time, each through TestVariant.
class PlainBlockSearcher final : public BlockSearcher {
 public:
  void BeginStringVariant(SearchSession& session, std::string_view phrase) override;
  void SearchForwardBlock(SearchSession& session, std::string_view phrase, int Tier,
                          std::int32_t MirrorMask) override;
  void SearchBackwardBlock(SearchSession& session, std::string_view phrase, std::int32_t MirrorMask,
                           bool Reversed, std::int32_t high, std::int32_t low) override;
};

}  // namespace quarvex
