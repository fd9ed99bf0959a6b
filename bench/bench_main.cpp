// The benchmark's entry point. Started with kPeakChildFlag it is instead the fresh child
// process whose peak memory the page benchmark measures.

#include <benchmark/benchmark.h>

#include <cstring>

#include "bench/bench_support.h"

int main(int argc, char** argv) {
  if (argc == 4 && std::strcmp(argv[1], quarvex::kPeakChildFlag) == 0) {
    return quarvex::RunPeakMemoryChild(argv[2], argv[3]);
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  quarvex::RegisterSearchBenchmarks();
  quarvex::RegisterPageBenchmarks();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
