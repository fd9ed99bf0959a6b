#include "bench_support.h"

#include <stdlib.h>

#include <filesystem>

namespace quarvex {

ShortString EnglishPhrase255() {
  const ShortString text =
      "It was the best of times, it was the worst of times, it was the age of wisdom, it was "
      "the age of foolishness, it was the epoch of belief, it was the epoch of incredulity, it "
      "was the season of Light, it was the season of Darkness, it was the spring of hope, it "
      "was the winter of despair.";
  return text.substr(0, kShortStringMaxLength);
}

void PrepareEnglishCount(SearchSession& session) {
  session.tables.UpperAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  session.tables.LowerAlphabet = "abcdefghijklmnopqrstuvwxyz";
  session.StopRequested = false;
}

const std::string& BenchDirectory() {
  static const std::string directory = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "quarvex_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  static const struct Remover {
    ~Remover() { std::filesystem::remove_all(directory); }
  } remover;
  return directory;
}

}  // namespace quarvex
