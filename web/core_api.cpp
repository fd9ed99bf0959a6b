// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page's JavaScript calls (through ccall). Texts go in and out as
// UTF-8; a returned text stays valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/alphabet_choice.h"
#include "core/alphabet_files.h"
#include "core/classic_figures.h"
#include "core/classic_json.h"
#include "core/count_json.h"
#include "core/word_list.h"
#include "language/message_table.h"
#include "letters/letter_folding.h"
#include "platform/ini_file.h"
#include "platform/utf8.h"
#include "web/web_count.h"
#include "web/web_other_words.h"

namespace {

// Whether `alphabet` lists any character of `phrase` as it would count it (folded).
bool HoldsAnyOf(const quarvex::AlphabetText& alphabet, std::string_view phrase) {
  std::unordered_set<char32_t> letters;
  for (const std::string* text : {&alphabet.upper, &alphabet.lower}) {
    for (std::size_t pos = 0; pos < text->size();) {
      letters.insert(quarvex::NextCodePoint(*text, pos));
    }
  }
  const std::string counted = quarvex::FoldPhrase(phrase, alphabet);
  for (std::size_t pos = 0; pos < counted.size();) {
    if (letters.contains(quarvex::NextCodePoint(counted, pos))) return true;
  }
  return false;
}

// Whether the worker's counts put the other words on their pages (QuarvexOtherWordsOnPage).
bool other_words_on_page = false;

}  // namespace

extern "C" {

// Runs one count in the worker and, when `figures` is not 0, its figures after it; an
// unknown depth counts as Normal. With `page` 0 no result page is written (the figures
// worked out as the user types). The count's reply reaches the page through
// QuarvexCountDone; see RunWebCount for the figures' reply, which this returns.
EMSCRIPTEN_KEEPALIVE const char* QuarvexCount(const char* directory, const char* language,
                                              const char* phrase, int alphabet_index, int depth,
                                              int figures, int page, int stop_at_step,
                                              int figures_stop_at_step) {
  static std::string reply;
  quarvex::WebCountRequest request;
  request.directory = directory;
  request.language = language;
  request.phrase = phrase;
  request.alphabet_index = alphabet_index;
  request.depth = depth >= 1 && depth <= 4 ? static_cast<quarvex::SearchDepth>(depth)
                                           : quarvex::SearchDepth::kNormal;
  request.figures = figures != 0;
  request.page = page != 0;
  request.stop_at_step = stop_at_step;
  request.figures_stop_at_step = figures_stop_at_step;
  request.other_words_on_page = other_words_on_page;
  reply = quarvex::RunWebCount(request);
  return reply.c_str();
}

// Whether the result pages of the counts that follow carry the other words of each
// counting variant (not 0) or not (0), as the page's checkbox says.
EMSCRIPTEN_KEEPALIVE void QuarvexOtherWordsOnPage(int on) { other_words_on_page = on != 0; }

// The other words of `phrase` under its counting variants at `depth` (an unknown one counts
// as Normal), the later step of the figures as the user types: RunWebOtherWords, with the
// figures' `verdict` text (may be empty).
EMSCRIPTEN_KEEPALIVE const char* QuarvexOtherWords(const char* directory, const char* language,
                                                   const char* phrase, int alphabet_index,
                                                   int depth, const char* verdict) {
  static std::string reply;
  quarvex::WebCountRequest request;
  request.directory = directory;
  request.language = language;
  request.phrase = phrase;
  request.alphabet_index = alphabet_index;
  request.depth = depth >= 1 && depth <= 4 ? static_cast<quarvex::SearchDepth>(depth)
                                           : quarvex::SearchDepth::kNormal;
  reply = quarvex::RunWebOtherWords(request, verdict);
  return reply.c_str();
}

// The alphabet list for `language` (AlphabetListJson).
EMSCRIPTEN_KEEPALIVE const char* QuarvexAlphabetList(const char* directory, const char* language) {
  static std::string list;
  const std::vector<std::string> names = quarvex::AlphabetDisplayNames(directory, language);
  list = quarvex::AlphabetListJson(names,
                                   quarvex::PreselectedAlphabetIndex(directory, names, language));
  return list.c_str();
}

// The alphabet file the page's list follows to while the user types: the one a count
// with no alphabet chosen takes for `phrase` (UTF-8) under interface `language`. 0 when
// that one holds none of the phrase's characters (no letters, or none of any alphabet):
// the list keeps its entry.
EMSCRIPTEN_KEEPALIVE int QuarvexChooseAlphabet(const char* directory, const char* phrase,
                                               const char* language) {
  const std::vector<quarvex::AlphabetText> alphabets = quarvex::LoadAlphabetTexts(directory);
  const int index = quarvex::BestCoveringAlphabetIndex(
      alphabets, phrase, true, quarvex::PreferredAlphabetIndex(directory, language));
  if (index < 0 || !HoldsAnyOf(alphabets[static_cast<std::size_t>(index)], phrase)) return 0;
  return index + 1;
}

// The word list that alphabet file `number` names (a file name in the words folder), or
// an empty text when it names none or does not exist.
EMSCRIPTEN_KEEPALIVE const char* QuarvexWordListName(const char* directory, int number) {
  static std::string name;
  name = quarvex::ReadIniString(quarvex::AlphabetPath(directory, number), "General",
                                quarvex::kWordListKey, "");
  return name.c_str();
}

// The name the language file of `language` gives its language in that language
// (LanguageOwnName), for the language list.
EMSCRIPTEN_KEEPALIVE const char* QuarvexLanguageName(const char* directory, const char* language) {
  static std::string name;
  name = quarvex::LanguageOwnName(directory, language);
  return name.c_str();
}

// `phrase` under the classic ciphers of alphabet entry `alphabet_index`, in `language`
// (ClassicWorkerJson). Each alphabet's tables and word values are read once and kept, so
// the page can ask at every key; the page writes a file anew only for an alphabet of the
// user's own, which is read afresh when `fresh` is not 0.
EMSCRIPTEN_KEEPALIVE const char* QuarvexClassic(const char* directory, const char* language,
                                                const char* phrase, int alphabet_index, int fresh) {
  static std::string reply;
  static std::map<int, std::unique_ptr<quarvex::ClassicCiphers>> kept;
  std::unique_ptr<quarvex::ClassicCiphers>& ciphers = kept[alphabet_index];
  if (!ciphers || fresh != 0) {
    ciphers = std::make_unique<quarvex::ClassicCiphers>(directory, alphabet_index);
  }
  quarvex::MessageTable messages;
  quarvex::LoadMessages(messages, directory, language);
  reply = quarvex::ClassicWorkerJson(ciphers->Figures(phrase, messages), messages);
  return reply.c_str();
}

// One value of an INI file, as the window's readers see it.
EMSCRIPTEN_KEEPALIVE const char* QuarvexIniRead(const char* path, const char* section,
                                                const char* key, const char* default_value) {
  static std::string value;
  value = quarvex::ReadIniString(path, section, key, default_value);
  return value.c_str();
}
}
