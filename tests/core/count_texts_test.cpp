// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/count_texts.h"

#include <gtest/gtest.h>

namespace quarvex {
namespace {

// Runs the length rules through a table of texts, then checks the bytes of one accepted phrase.
// One character is too short but a blank plus a letter passes, so a blank counts towards the
// length; 255 characters pass and 256 do not.
TEST(CountTextsTest, PhraseChecks) {
  struct Case {
    const char* label;
    std::string text;
    PhraseCheck expected;
  };
  const Case cases[] = {
      {"255 characters", std::string(255, 'a'), PhraseCheck::kOk},
      {"256 characters", std::string(256, 'a'), PhraseCheck::kTooLong},
      {"255 Cyrillic",
       [] {
         // Each ж takes two bytes in UTF-8, so this text is 510 bytes long but only 255
         // characters. It passes only if the limit is applied to characters, not to input bytes.
         std::string s;
         for (int i = 0; i < 255; ++i) s += "ж";
         return s;
       }(),
       PhraseCheck::kOk},
      {"empty", "", PhraseCheck::kEmpty},
      {"one character", "W", PhraseCheck::kTooShort},
      {"blank and letter", " a", PhraseCheck::kOk},
  };
  for (const Case& c : cases) {
    ShortString phrase;
    EXPECT_EQ(CheckPhrase(c.text, &phrase), c.expected) << c.label;
  }
  ShortString phrase;
  // The phrase comes back with one byte per letter, in Windows-1251: С is D1, л EB, о EE, в E2 and
  // о EE again.
  ASSERT_EQ(CheckPhrase("Слово", &phrase), PhraseCheck::kOk);
  EXPECT_EQ(phrase, "\xD1\xEB\xEE\xE2\xEE");
}

TEST(CountTextsTest, OutcomeBoxes) {
  const MessageTable messages;
  const MessageBoxText found =
      OutcomeBox(messages, CountOutcome::kFound, 3, 1250, "/opt/quarvex/result.html");
  EXPECT_EQ(found.caption, "Found 3 correspondence(-s):;  Time spent: 1250 ms");
  EXPECT_EQ(found.text, "Found coding variants were placed into file \"/opt/quarvex/result.html\"");
  EXPECT_EQ(found.icon, MessageIcon::kInformation);
  // A page that could not be written: the same caption, and the text says so.
  const MessageBoxText unwritten = OutcomeBox(messages, CountOutcome::kFound, 3, 1250,
                                              "/opt/quarvex/result.html", /*page_written=*/false);
  EXPECT_EQ(unwritten.caption, found.caption);
  EXPECT_EQ(unwritten.text,
            "Found coding variants could NOT be placed into file \"/opt/quarvex/result.html\"");
  EXPECT_EQ(unwritten.icon, MessageIcon::kInformation);
  // The web page's download is not called a file.
  const MessageBoxText downloaded =
      OutcomeBox(messages, CountOutcome::kFound, 3, 1250, "result.html", true, /*downloaded=*/true);
  EXPECT_EQ(downloaded.caption, found.caption);
  EXPECT_EQ(downloaded.text,
            "Found coding variants were placed into the downloaded page \"result.html\"");
  // With page_written false and downloaded true the failure wins, and the wording goes back to
  // calling the page a file.
  EXPECT_EQ(OutcomeBox(messages, CountOutcome::kFound, 3, 1250, "result.html", false, true).text,
            "Found coding variants could NOT be placed into file \"result.html\"");
  // A stopped search leaves the count and time out of its caption, even though 3 matches are
  // passed in.
  const MessageBoxText stopped = OutcomeBox(messages, CountOutcome::kStopped, 3, 0, "");
  EXPECT_EQ(stopped.caption, "Search was not complete");
  EXPECT_EQ(stopped.icon, MessageIcon::kWarning);
  EXPECT_EQ(OutcomeBox(messages, CountOutcome::kNotFound, 0, 0, "").caption,
            "Correspondence was NOT found");
  EXPECT_EQ(PhraseCheckBox(messages, PhraseCheck::kEmpty).caption, "Нечего проверять");
  EXPECT_EQ(PhraseCheckBox(messages, PhraseCheck::kTooLong).icon, MessageIcon::kNone);
  EXPECT_EQ(AlphabetErrorBox(messages).caption, "Error");
}

// The question before a big page opens gives its size in MB (2^20 bytes) to one decimal,
// rounded, as the web page's offer does.
TEST(CountTextsTest, BigPageQuestionGivesTheSizeInMegabytes) {
  MessageTable messages;
  struct Case {
    const char* label;
    std::int64_t bytes;
    const char* size;
  };
  // One MB is 1048576 bytes, so 10.05 MB is 10538188.8 bytes: 10538189 is the first whole size
  // shown as 10.1, and 10538188 still shows 10.0.
  const Case cases[] = {
      {"just above the limit", kBigPageBytes + 1, "10.0"},
      {"ten and a half", 11010048, "10.5"},
      {"rounded up at .05", 10538189, "10.1"},
      {"rounded down below .05", 10538188, "10.0"},
      {"35 MB", 36700160, "35.0"},
  };
  for (const Case& c : cases) {
    const MessageBoxText box = BigPageQuestion(messages, c.bytes);
    EXPECT_EQ(box.text, std::string("The result page is ") + c.size +
                            " MB and may take long to show. Open it now?")
        << c.label;
    EXPECT_EQ(box.caption, "Quarvex") << c.label;
  }
  // The first case above moves with the constant, so only this literal, 10 * 1048576, notices a
  // changed limit.
  EXPECT_EQ(kBigPageBytes, 10485760) << "the web page's 10 MB";
}

}  // namespace
}  // namespace quarvex
