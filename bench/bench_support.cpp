// SPDX-License-Identifier: GPL-3.0-or-later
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

std::string GreekPhrase255() {
  // Long enough to be cut: the first 255 characters count.
  const std::string text =
      "Ὧδε ἡ σοφία ἐστίν. ὁ ἔχων νοῦν ψηφισάτω τὸν ἀριθμὸν τοῦ θηρίου, ἀριθμὸς γὰρ ἀνθρώπου "
      "ἐστί, καὶ ὁ ἀριθμὸς αὐτοῦ ἑξακόσιοι ἑξήκοντα ἕξ. Καὶ εἶδον, καὶ ἰδοὺ τὸ ἀρνίον ἑστὸς "
      "ἐπὶ τὸ ὄρος Σιών, καὶ μετ᾽ αὐτοῦ ἑκατὸν τεσσεράκοντα τέσσαρες χιλιάδες ἔχουσαι τὸ ὄνομα "
      "αὐτοῦ καὶ τὸ ὄνομα τοῦ πατρὸς αὐτοῦ γεγραμμένον ἐπὶ τῶν μετώπων αὐτῶν.";
  std::size_t characters = 0, end = 0;
  for (; end < text.size() && characters < kShortStringMaxLength; ++end) {
    if ((static_cast<unsigned char>(text[end]) & 0xC0) != 0x80) ++characters;
  }
  while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
  return text.substr(0, end);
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
