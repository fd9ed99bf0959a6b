// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/search_trace.h"

namespace quarvex {
// Records what one search reads from its host and plays it back to a second search. Both hosts
// number the progress steps from 1 by counting calls, so the replay fits only a search that makes
// the same calls in the same order. The texts in force at the start are stored here as step 0, so
// the list is never empty.
TracingHost::TracingHost(SearchHost& host, const MessageTable& messages)
    : host_(host), messages_(messages) {
  trace_.texts.emplace_back(0, messages);
}

SearchDepth TracingHost::CheckedDepth() {
  trace_.depths.push_back(host_.CheckedDepth());
  return trace_.depths.back();
}

bool TracingHost::ProgressStep(int progress1, int progress2) {
  ++steps_;
  const bool stop = host_.ProgressStep(progress1, progress2);
  // The language may change while events are processed during the step.
  if (messages_ != trace_.texts.back().second) trace_.texts.emplace_back(steps_, messages_);
  // Only the first stop is kept.
  if (stop && trace_.stop_step == 0) trace_.stop_step = steps_;
  return stop;
}

SearchDepth RetracingHost::CheckedDepth() {
  if (depth_reads_ < trace_.depths.size()) return trace_.depths[depth_reads_++];
  // Reads beyond the recorded ones repeat the last depth.
  return trace_.depths.empty() ? SearchDepth::kNormal : trace_.depths.back();
}

bool RetracingHost::ProgressStep(int, int) {
  ++steps_;
  // Entry 0 is not announced: next_texts_ starts at 1.
  if (next_texts_ < trace_.texts.size() && trace_.texts[next_texts_].first == steps_) {
    on_texts_(trace_.texts[next_texts_++].second);
  }
  // A recorded stop decides alone; `live_` is then not asked.
  if (trace_.stop_step != 0) return steps_ >= trace_.stop_step;
  if (!stopped_by_host_ && live_ != nullptr) stopped_by_host_ = live_->PageStep();
  return stopped_by_host_;
}

}  // namespace quarvex
