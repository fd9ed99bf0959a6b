// The page of a count with about 20,000 matches (kLargePagePhrase, English alphabets,
// Paranoic depth): writing it against copying as many bytes to a file, the whole count
// that builds and writes it, and the peak memory of that count in a fresh process.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <vector>

#include "bench/bench_support.h"
#include "report/report_document.h"

extern char** environ;

namespace quarvex {
namespace {

// The large count, run once: its session holds the finished ReportBody.
const SearchSession& LargeCount() {
  static const SearchSession session = [] {
    SearchSession counted;
    PrepareEnglishCount(counted, BenchDirectory() + "/large.html");
    QuietHost host(SearchDepth::kParanoic);
    SearchVariants(counted, host, kLargePagePhrase);
    return counted;
  }();
  return session;
}

std::size_t LargePageBytes() {
  return static_cast<std::size_t>(std::filesystem::file_size(LargeCount().PagePath));
}

// Median seconds of copying the page's bytes, for the ratios of the other rows.
std::vector<double> copy_seconds;

double MedianCopySeconds() {
  std::vector<double> sorted = copy_seconds;
  std::sort(sorted.begin(), sorted.end());
  return sorted.empty() ? 0 : sorted[sorted.size() / 2];
}

void SetPageCounters(benchmark::State& state, double seconds) {
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * LargePageBytes()));
  state.counters["page_MB"] = static_cast<double>(LargePageBytes()) / 1e6;
  if (const double copy = MedianCopySeconds(); copy > 0) state.counters["x_copy"] = seconds / copy;
}

// Writes `bytes` to a new file with the same system calls as the page writer.
void CopyToFile(const std::string& path, const std::string& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  std::size_t done = 0;
  while (fd >= 0 && done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written <= 0) break;
    done += static_cast<std::size_t>(written);
  }
  if (fd >= 0) ::close(fd);
}

template <typename Body>
double TimedLoop(benchmark::State& state, Body body) {
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    body();
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  return seconds / static_cast<double>(state.iterations());
}

void CopyBytesBenchmark(benchmark::State& state) {
  const std::string bytes(LargePageBytes(), 'x');
  const std::string path = BenchDirectory() + "/copy.html";
  const double seconds = TimedLoop(state, [&] { CopyToFile(path, bytes); });
  copy_seconds.push_back(seconds);
  SetPageCounters(state, seconds);
}

void WritePageBenchmark(benchmark::State& state) {
  const SearchSession& counted = LargeCount();
  const std::string path = BenchDirectory() + "/write.html";
  const double seconds = TimedLoop(state, [&] {
    benchmark::DoNotOptimize(WriteReport(path, *counted.messages, kLargePagePhrase,
                                         counted.Counts(), counted.report.ReportBody));
  });
  SetPageCounters(state, seconds);
}

void CountLargePage(SearchSession& session) {
  PrepareEnglishCount(session, BenchDirectory() + "/count.html");
  QuietHost host(SearchDepth::kParanoic);
  benchmark::DoNotOptimize(SearchVariants(session, host, kLargePagePhrase));
}

// The count itself: the fast search, every match section and the page. `warm` reuses a
// session whose ReportBody already had the room, as the window's next count does; cold,
// every page of the 79 MB body is fresh memory that the system must fault in.
void CountAndWritePageBenchmark(benchmark::State& state, bool warm) {
  SearchSession session;
  if (warm) CountLargePage(session);
  const double seconds = TimedLoop(state, [&] {
    if (!warm) session = SearchSession();
    CountLargePage(session);
  });
  state.counters["matches"] = static_cast<double>(session.MatchCount);
  SetPageCounters(state, seconds);
}

// Peak resident memory of a fresh process (started from this binary) that does the count
// and writes the page; with an empty path, of one that does nothing. The child reports
// its own high-water mark (VmHWM): ru_maxrss would carry over this process's through exec.
std::int64_t ChildPeakBytes(const std::string& page_path) {
  const std::string report = BenchDirectory() + "/peak.txt";
  std::filesystem::remove(report);
  std::vector<std::string> args = {"quarvex_bench", kPeakChildFlag, page_path, report};
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
  std::ifstream in(report);
  std::int64_t peak = -1;
  in >> peak;
  return peak;
}

// This process's peak resident memory in bytes, from /proc/self/status; -1 if unknown.
std::int64_t OwnPeakBytes() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;  // in kB
  }
  return -1;
}

void PeakMemoryBenchmark(benchmark::State& state) {
  const std::string page = BenchDirectory() + "/peak.html";
  std::int64_t peak = 0, idle = 0;
  for (auto _ : state) {
    peak = ChildPeakBytes(page);
    idle = ChildPeakBytes("");
  }
  if (peak < 0 || idle < 0) {
    state.SkipWithError("the child process failed");
    return;
  }
  const auto page_bytes = static_cast<double>(std::filesystem::file_size(page));
  state.counters["page_MB"] = page_bytes / 1e6;
  state.counters["peak_MB"] = static_cast<double>(peak) / 1e6;
  state.counters["idle_MB"] = static_cast<double>(idle) / 1e6;
  state.counters["x_page"] = static_cast<double>(peak) / page_bytes;
}

}  // namespace

int RunPeakMemoryChild(const std::string& page_path, const std::string& report_path) {
  bool ok = true;
  if (!page_path.empty()) {  // empty: the idle process, what any run of this binary costs
    SearchSession session;
    PrepareEnglishCount(session, page_path);
    QuietHost host(SearchDepth::kParanoic);
    SearchVariants(session, host, kLargePagePhrase);
    ok = session.PageStatus.ok() && session.MatchCount > 0;
  }
  std::ofstream(report_path) << OwnPeakBytes() << "\n";
  return ok ? 0 : 1;
}

void RegisterPageBenchmarks() {
  benchmark::RegisterBenchmark("page/copy_bytes", CopyBytesBenchmark)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  benchmark::RegisterBenchmark("page/write_report", WritePageBenchmark)
      ->Unit(benchmark::kMillisecond)
      ->Repetitions(5)
      ->ReportAggregatesOnly(true);
  for (const bool warm : {false, true}) {
    benchmark::RegisterBenchmark(warm ? "page/count_and_write/warm" : "page/count_and_write/cold",
                                 CountAndWritePageBenchmark, warm)
        ->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ReportAggregatesOnly(true);
  }
  benchmark::RegisterBenchmark("page/peak_memory", PeakMemoryBenchmark)
      ->Unit(benchmark::kMillisecond)
      ->Iterations(1);
}

}  // namespace quarvex
