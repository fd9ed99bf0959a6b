// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstddef>

#include "engine/search_host.h"

namespace quarvex {

struct CountReport;

// Work of a count beside its search (the other words) that takes progress steps of its own.
class AsideWork {
 public:
  virtual ~AsideWork() = default;
  // Does the work, showing its progress and hearing the stop at `steps`' progress steps.
  // `steps` lives as long as the call; its depth is not read.
  virtual void Run(SearchHost& steps) = 0;
};

// The host of a count: the search host, told also when the count proper begins and when
// it is done, and the one source of the count's stop. A stop is heard at the progress
// steps; work that the host lets run on threads of their own asks StopRequested instead.
class CountHost : public SearchHost {
 public:
  // The phrase has passed its checks and the count begins: the window shows its stop
  // button and records the phrase in its history. The alphabet is loaded next.
  virtual void CountBegins() {}

  // The count is done as far as its search and page go (or refused): `report` holds its
  // figures and boxes. The sweep and the baseline, when asked for, follow; a stop during
  // them then turns the outcome to stopped. A front end that shows the outcome before
  // the figures shows it now.
  virtual void CountDone(const CountReport& report) { (void)report; }

  // How many threads the host's side work may use. A baseline's random phrases: with 1,
  // one after another on the calling thread with this host (its depth, its progress
  // steps and its stop); with any other number (0: one per core), on that many threads of
  // their own at the depth the host marks when they start. A list's rows: always on
  // threads of their own, this many (0: one per core). Counts on threads of their own
  // hear the stop through StopRequested.
  virtual unsigned Threads() { return 1; }

  // The baseline counts its random phrase `phrase` (0, 1, ...) next, on this host (with
  // Threads() == 1); the steps that follow are that phrase's.
  virtual void PhraseBegins(std::size_t phrase) { (void)phrase; }

  // Runs `work` to its end before returning. The default runs it here, on this host. A host
  // whose thread must stay free (a window's) runs it on another thread, handing it a host
  // of that thread whose steps move the same bars and hear the same stop.
  virtual void RunAside(AsideWork& work) { work.Run(*this); }

  // Whether the stop button was pressed. Asked from the threads of Threads(), so it must
  // be safe to call from any thread; a host of one thread may leave it false.
  virtual bool StopRequested() { return false; }
};

}  // namespace quarvex
