// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <utility>
#include <vector>

#include "engine/search_host.h"
#include "language/message_table.h"

namespace quarvex {

// What a search read from its host: the depth readings in order, the step at which a
// stop came, and the texts in force from each step on. A second search of the same
// phrase that follows it finds the same matches with the same texts.
struct SearchTrace {
  std::vector<SearchDepth> depths;
  // The progress step (1, 2, ...) at which a stop was requested; 0 for none.
  int stop_step = 0;
  // (step, texts): the texts in force after that step, from step 0 on.
  std::vector<std::pair<int, MessageTable>> texts;
};

// Passes a search through to the real host and writes down what the search read.
class TracingHost final : public SearchHost {
 public:
  // `host` and `messages` (the live texts the host may change) must outlive this.
  TracingHost(SearchHost& host, const MessageTable& messages);

  SearchDepth CheckedDepth() override;
  void SetProgress2Range(int maximum) override { host_.SetProgress2Range(maximum); }
  bool ProgressStep(int progress1, int progress2) override;

  const SearchTrace& trace() const { return trace_; }

 private:
  SearchHost& host_;
  const MessageTable& messages_;
  SearchTrace trace_;
  int steps_ = 0;
};

// Replays a trace without showing anything: the same depths, the stop at the same step,
// and a call of `on_texts` whenever the texts changed at a step. When the traced search
// was not stopped and `live` is given, each step asks it (PageStep) whether a stop came
// meanwhile; from one that did on, the replay tests no further variant.
class RetracingHost final : public SearchHost {
 public:
  // `trace` and `live` (may be null) must outlive this; `on_texts` receives each table of
  // the trace in turn.
  template <typename OnTexts>
  RetracingHost(const SearchTrace& trace, OnTexts on_texts, SearchHost* live = nullptr)
      : trace_(trace), on_texts_(std::move(on_texts)), live_(live) {}

  SearchDepth CheckedDepth() override;
  void SetProgress2Range(int) override {}
  bool ProgressStep(int progress1, int progress2) override;

  // Whether `live` stopped the replay.
  bool StoppedByHost() const { return stopped_by_host_; }

 private:
  const SearchTrace& trace_;
  std::function<void(const MessageTable&)> on_texts_;
  SearchHost* live_;
  std::size_t depth_reads_ = 0;
  std::size_t next_texts_ = 1;
  int steps_ = 0;
  bool stopped_by_host_ = false;
};

}  // namespace quarvex
