// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace quarvex {

// Runs `body` once per iteration of `state` and returns the mean wall-clock seconds of
// one run, for rows that print their own ratios beside Google Benchmark's figures.
template <typename Body>
double SecondsPerIteration(benchmark::State& state, Body body) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return seconds / static_cast<double>(state.iterations());
}

}  // namespace quarvex
