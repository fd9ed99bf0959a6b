// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's entry point.

#include <benchmark/benchmark.h>

#include "bench_support.h"

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quarvex::RegisterSearchBenchmarks();
  quarvex::RegisterPageBenchmarks();
  quarvex::RegisterSkepticBenchmarks();
  quarvex::RegisterWordsBenchmarks();
  quarvex::RegisterOtherWordsBenchmarks();
  quarvex::RegisterVerdictBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
