// SPDX-License-Identifier: GPL-3.0-or-later
// The word lists of a run: one kept per alphabet and code page.
#include "core/word_list.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/code_page.h"
#include "support/search_comparison.h"

namespace quarvex {
namespace {

// The same alphabet in windows-1251 and in a table of the count's own (a phrase with a
// character windows-1251 lacks) takes other bytes, and so do the words of its list.
TEST(WordListsTest, KeepsAListPerCodePage) {
  const std::string upper = "ЗВЕРЬ", lower = "зверь";
  const std::optional<CountCodePage> own_code = CountCodePage::For({upper, lower, "Зверь 中"});
  ASSERT_TRUE(own_code && own_code->own());
  const CountCodePage windows_1251;
  WordLists lists("own.txt", "зверь\nверь\n");
  for (const CountCodePage* code : {&windows_1251, &*own_code, &windows_1251}) {
    SCOPED_TRACE(code->own() ? "own table" : "windows-1251");
    const LetterTables alphabet = testing::AlphabetTables(code->Encode(upper), code->Encode(lower));
    const WordLists::Found found = lists.For(0, alphabet, *code);
    ASSERT_NE(found.list, nullptr);
    EXPECT_EQ(found.list->OfLength(5), std::vector<ShortString>{code->Encode("зверь")});
  }
}

}  // namespace
}  // namespace quarvex
