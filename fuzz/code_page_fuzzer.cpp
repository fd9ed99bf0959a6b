// SPDX-License-Identifier: GPL-3.0-or-later
// The folding of a phrase and the choice of a count's code page, on arbitrary text. The
// input is four parts separated by line feeds: capitals, small letters, the `counts_as`
// value and the phrase (which may hold further line feeds). Folding keeps valid UTF-8
// valid, never adds characters and is stable on it (the folded phrase folds to itself); the
// chosen table gives every character of the texts its own byte, so that each text
// comes back from its bytes unchanged, and an own table is chosen only when
// windows-1251 cannot hold the texts and at most 128 characters need a byte.

#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "letters/letter_folding.h"
#include "platform/code_page.h"

namespace quarvex::fuzz {
namespace {

// The part of `input` up to the next line feed (all of it when there is none); advances
// `input` past it.
std::string_view NextPart(std::string_view& input) {
  const std::size_t end = input.find('\n');
  const std::string_view part = input.substr(0, end);
  input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  return part;
}

void CheckTable(const std::vector<std::string_view>& texts) {
  std::size_t needed = 0;
  const std::optional<CountCodePage> table = CountCodePage::For(texts, &needed);
  if (!table) {
    Check(needed > CountCodePage::kMaxOwnCharacters, "refused a table that fits");
    return;
  }
  Check(!table->own() || needed <= CountCodePage::kMaxOwnCharacters, "own table too big");
  bool all_utf8 = true;
  for (const std::string_view text : texts) {
    if (!IsUtf8(text)) {
      all_utf8 = false;
      continue;
    }
    const std::string bytes = table->Encode(text);
    Check(bytes.size() == CountCharacters(text), "not one byte per character");
    Check(table->Decode(bytes) == text, "a text does not come back from its bytes");
  }
  if (all_utf8 && table->own()) {
    // windows-1251 was passed over: some character must lie outside it.
    bool outside = false;
    for (const std::string_view text : texts) {
      outside = outside || FromCodePage(ToCodePage(text)) != text;
    }
    Check(outside, "an own table for text that windows-1251 holds");
  }
}

}  // namespace
}  // namespace quarvex::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace quarvex;
  using namespace quarvex::fuzz;
  std::string_view input = AsText(data, size);
  AlphabetText alphabet;
  alphabet.upper = std::string(NextPart(input));
  alphabet.lower = std::string(NextPart(input));
  alphabet.counts_as = ParseCountsAs(NextPart(input));
  const std::string_view phrase = input;

  const std::string folded = FoldPhrase(phrase, alphabet);
  // Only UTF-8 reaches a count's folding: stray bytes are kept, and a dropped mark may
  // join two of them into a character, so stability holds for UTF-8 alone.
  if (IsUtf8(phrase)) {
    Check(IsUtf8(folded), "folding made invalid UTF-8");
    Check(CountCharacters(folded) <= CountCharacters(phrase), "folding added characters");
    Check(FoldPhrase(folded, alphabet) == folded, "the folded phrase folds further");
  }
  CheckTable({alphabet.upper, alphabet.lower, folded});
  return 0;
}
