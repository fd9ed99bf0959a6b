// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classic_figures.h"

#include <cstring>

#include "core/alphabet_files.h"
#include "core/program_folder.h"
#include "language/message_format.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"

namespace quarvex {
namespace {

// The message text whose key is `key` (without regard to case); `fallback` when none is.
std::string MessageNamed(const MessageTable& messages, const std::string& key,
                         const std::string& fallback) {
  for (const MessageEntry& entry : MessageEntries()) {
    // The first matching key wins. entry.text points to a member of MessageTable, so one list of
    // entries serves the table of any language.
    if (strcasecmp(entry.key, key.c_str()) == 0) return messages.*entry.text;
  }
  return fallback;
}

}  // namespace

// Members are built in the order the class declares them, and alphabet_ stands before ciphers_
// there. That order must stay, since ciphers_ is made from alphabet_.
ClassicCiphers::ClassicCiphers(const ProgramFolder& folder,
                               const std::vector<ScriptCiphers>& scripts, int alphabet_index)
    : alphabet_(folder.Alphabet(alphabet_index)), ciphers_(CiphersForAlphabet(scripts, alphabet_)) {
  std::string bytes;
  left_out_ = folder.ReadWordList(alphabet_index, &list_name_, &bytes);
  // Only a list that was read is parsed. Otherwise words_ stays empty and left_out_ holds the
  // reason, which Figures passes on instead of words.
  if (left_out_ == WordsLeftOut::kNone) words_ = ParseCipherWordList(bytes, alphabet_);
  // One slot per cipher, so that Figures can use the same index for ciphers_ and values_. An empty
  // slot means not worked out yet.
  values_.resize(ciphers_.size());
}

// Fills values_ as it goes and takes no lock, so two calls on one object must not overlap.
ClassicFigures ClassicCiphers::Figures(std::string_view phrase, const MessageTable& messages) {
  ClassicFigures figures;
  figures.list = list_name_;
  figures.words_left_out = left_out_;
  // The key depends on the alphabet alone, so one serves every cipher. It keeps the phrase from
  // being reported as a match for itself.
  const std::string key = WordKey(phrase, alphabet_);
  for (std::size_t i = 0; i < ciphers_.size(); ++i) {
    const CipherTable& cipher = ciphers_[i];
    ClassicCipherFigures one;
    one.name = cipher.name;
    one.title = MessageNamed(messages, cipher.message, cipher.name);
    one.reading = ReadWithCipher(phrase, cipher, alphabet_);
    if (left_out_ == WordsLeftOut::kNone) {
      // A list without words leaves the slot empty, and the next phrase then repeats a pass over
      // nothing.
      if (values_[i].empty()) values_[i] = WordValues(words_, cipher, alphabet_);
      one.words = FindWordsWithValue(words_, values_[i], one.reading.value, key);
    }
    figures.ciphers.push_back(std::move(one));
  }
  return figures;
}

// Gives one text per cipher, in the order of figures.ciphers; ClassicWorkerJson pairs the two by
// index.
std::vector<ClassicCipherText> ClassicTexts(const MessageTable& messages,
                                            const ClassicFigures& figures, bool isolated) {
  const auto number = [&](std::int64_t n) { return GroupDigits(n, messages.mDigitGroupSeparator); };
  std::vector<ClassicCipherText> texts;
  for (const ClassicCipherFigures& cipher : figures.ciphers) {
    ClassicCipherText text;
    text.title = cipher.title;
    text.breakdown = CipherBreakdown(cipher.reading, isolated);
    text.is_666 = cipher.reading.value == 666;
    if (cipher.reading.unvalued_letters) text.zero_note = messages.mClassicZeroLetters;
    // Three outcomes: a list that was left out leaves text.words empty, a list searched in vain
    // says that no word matches, and otherwise the count and examples are given.
    if (const std::optional<WordsWithValue>& words = cipher.words) {
      const std::string value = number(cipher.reading.value);
      if (words->count == 0) {
        text.words = FillIn(messages.mClassicNoWord, {figures.list, value});
      } else {
        std::vector<std::string> examples;
        for (const std::string& word : words->examples) {
          examples.push_back(isolated ? IsolatedText(word) : word);
        }
        // The count covers every match, while the examples are the few that FindWordsWithValue
        // kept: with 12 matches and its default limit of 5, the text says 12 and names 5.
        text.words = FillIn(messages.mClassicWords,
                            {number(words->count), figures.list, value, JoinedList(examples)});
      }
    }
    texts.push_back(std::move(text));
  }
  return texts;
}

std::string ClassicWordsLeftOutText(const MessageTable& messages, const ClassicFigures& figures) {
  switch (figures.words_left_out) {
    case WordsLeftOut::kNoList:
      return messages.mClassicNoList;
    // Both reasons concern a list that has a name, so they share the message that gives it.
    case WordsLeftOut::kUnreadable:
    case WordsLeftOut::kNoWordLength:
      return FillIn(messages.mClassicUnreadable, {figures.list});
    case WordsLeftOut::kNone:
      break;
  }
  return {};
}

std::vector<std::string> ClassicLines(const MessageTable& messages, const ClassicFigures& figures,
                                      bool isolated) {
  // Without a cipher there is not even a heading, and the reason for left-out words is not told
  // either.
  if (figures.ciphers.empty()) return {};
  std::vector<std::string> lines{messages.mClassicHeading};
  for (const ClassicCipherText& text : ClassicTexts(messages, figures, isolated)) {
    lines.push_back("  " + text.title + ": " + text.breakdown +
                    (text.is_666 ? "  " + messages.mClassicIs666 : ""));
    if (!text.zero_note.empty()) lines.push_back("    " + text.zero_note);
    if (!text.words.empty()) lines.push_back("    " + text.words);
  }
  // The reason belongs to the list and not to one cipher, so it is said once, after all of them.
  if (const std::string left_out = ClassicWordsLeftOutText(messages, figures); !left_out.empty()) {
    lines.push_back("  " + left_out);
  }
  return lines;
}

}  // namespace quarvex
