// SPDX-License-Identifier: GPL-3.0-or-later
// The functions the page's JavaScript calls (through ccall). Texts go in and out as
// UTF-8; a returned text stays valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "core/alphabet_choice.h"
#include "core/alphabet_files.h"
#include "core/classic_figures.h"
#include "core/classic_json.h"
#include "core/count_json.h"
#include "core/count_names.h"
#include "core/program_folder.h"
#include "core/word_list.h"
#include "language/locale_language.h"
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

// A field of the page's request, or `fallback` when it is missing or of another type.
template <typename T>
T RequestField(const nlohmann::json& request, const char* key, T fallback) {
  const auto found = request.find(key);
  if (found == request.end()) return fallback;
  if constexpr (std::is_same_v<T, bool>) {
    return found->is_boolean() ? found->template get<bool>() : fallback;
  } else if constexpr (std::is_same_v<T, int>) {
    return found->is_number_integer() ? found->template get<int>() : fallback;
  } else {
    return found->is_string() ? found->template get<std::string>() : fallback;
  }
}

// The count the page asks for in `text` (see QuarvexCount). A field that is missing or of
// another type takes its default, so a broken request reaches the count's own checks (an
// empty phrase is refused with its box) instead of failing here.
quarvex::WebCountRequest ReadCountRequest(const char* directory, const char* text) {
  nlohmann::json request = nlohmann::json::parse(text, nullptr, false);
  if (!request.is_object()) request = nlohmann::json::object();
  quarvex::WebCountRequest count;
  count.directory = directory;
  count.language = RequestField<std::string>(request, "language", "");
  count.phrase = RequestField<std::string>(request, "phrase", "");
  count.alphabet_index = RequestField(request, "alphabetIndex", -1);
  count.depth = quarvex::DepthNamed(RequestField<std::string>(request, "depth", ""))
                    .value_or(quarvex::SearchDepth::kNormal);
  count.figures = RequestField(request, "figures", true);
  count.page = RequestField(request, "page", true);
  count.stop_at_step = RequestField(request, "stopAtStep", 0);
  count.figures_stop_at_step = RequestField(request, "figuresStopAtStep", 0);
  count.other_words_on_page = RequestField(request, "otherWordsOnPage", false);
  return count;
}

}  // namespace

extern "C" {

// Runs one count in the worker and, when the request asks for them, its figures after
// it. `request` is a JSON object: language, phrase, alphabetIndex (the list's entry, -1
// for none), depth (by name, DepthNames; another counts as normal), figures and page
// (both true when missing; without page no result page is written, as for the figures
// worked out while the user types), otherWordsOnPage (false when missing: whether the page
// carries the other words of each counting variant), and for tests stopAtStep and
// figuresStopAtStep. The
// count's reply reaches the page through QuarvexCountDone; see RunWebCount for the
// figures' reply, which this returns.
EMSCRIPTEN_KEEPALIVE const char* QuarvexCount(const char* directory, const char* request) {
  static std::string reply;
  reply = quarvex::RunWebCount(ReadCountRequest(directory, request));
  return reply.c_str();
}

// What the page needs of the core's own names, as JSON: {depths: [name, ...] shallowest
// first, locales: {code: language file}, big_page_bytes: the size above which a found page
// is offered rather than opened (kBigPageBytes, the window's too)}, so the page states none
// of them itself.
EMSCRIPTEN_KEEPALIVE const char* QuarvexPageFacts() {
  static std::string facts;
  if (facts.empty()) {
    nlohmann::json locales = nlohmann::json::object();
    for (const quarvex::LocaleLanguage& entry : quarvex::LocaleLanguages()) {
      locales[std::string(entry.code)] = std::string(entry.language);
    }
    facts = nlohmann::json{{"depths", quarvex::DepthNames()},
                           {"locales", locales},
                           {"big_page_bytes", quarvex::kBigPageBytes}}
                .dump();
  }
  return facts.c_str();
}

// The other words of the request's phrase under its counting variants (the later step of
// the figures as the user types): RunWebOtherWords, with the figures' `verdict` text (may
// be empty). `request` is read as QuarvexCount reads it.
EMSCRIPTEN_KEEPALIVE const char* QuarvexOtherWords(const char* directory, const char* request,
                                                   const char* verdict) {
  static std::string reply;
  reply = quarvex::RunWebOtherWords(ReadCountRequest(directory, request), verdict);
  return reply.c_str();
}

// The alphabet list for `language` (AlphabetListJson).
EMSCRIPTEN_KEEPALIVE const char* QuarvexAlphabetList(const char* directory, const char* language) {
  static std::string list;
  const quarvex::ProgramFolder& folder = quarvex::WorkerFolder(directory);
  list =
      quarvex::AlphabetListJson(folder.AlphabetNames(language), folder.PreferredAlphabet(language));
  return list.c_str();
}

// The alphabet file the page's list follows to while the user types: the one a count
// with no alphabet chosen takes for `phrase` (UTF-8) under interface `language`. 0 when
// that one holds none of the phrase's characters (no letters, or none of any alphabet):
// the list keeps its entry.
EMSCRIPTEN_KEEPALIVE int QuarvexChooseAlphabet(const char* directory, const char* phrase,
                                               const char* language) {
  const quarvex::ProgramFolder& folder = quarvex::WorkerFolder(directory);
  const std::vector<quarvex::AlphabetText>& alphabets = folder.Alphabets();
  const int index = quarvex::BestCoveringAlphabetIndex(alphabets, phrase, true,
                                                       folder.PreferredAlphabet(language));
  if (index < 0 || !HoldsAnyOf(alphabets[static_cast<std::size_t>(index)], phrase)) return 0;
  return index + 1;
}

// The word list that alphabet file `number` names (a file name in the words folder), or
// an empty text when it names none or does not exist.
EMSCRIPTEN_KEEPALIVE const char* QuarvexWordListName(const char* directory, int number) {
  static std::string name;
  name = quarvex::WorkerFolder(directory).WordListName(number - 1);
  return name.c_str();
}

// Where in the program folder the list of alphabet file `number` lives ("words/NAME",
// ProgramFolder::WordListFile), or an empty text when it names none that may be fetched.
EMSCRIPTEN_KEEPALIVE const char* QuarvexWordListFile(const char* directory, int number) {
  static std::string file;
  file = quarvex::WorkerFolder(directory).WordListFile(number - 1);
  return file.c_str();
}

// The page wrote files into the program folder: what the worker read of it is dropped, and
// the next call reads it again.
EMSCRIPTEN_KEEPALIVE void QuarvexFolderChanged() { quarvex::DropWorkerFolder(); }

// The name the language file of `language` gives its language in that language
// (LanguageOwnName), for the language list.
EMSCRIPTEN_KEEPALIVE const char* QuarvexLanguageName(const char* directory, const char* language) {
  static std::string name;
  name = quarvex::LanguageOwnName(directory, language);
  return name.c_str();
}

// `phrase` under the classic ciphers of alphabet entry `alphabet_index`, in `language`
// (ClassicWorkerJson). The worker's folder reads each alphabet's tables and word values
// once and keeps them, so the page can ask at every key; a file the page writes (one of the
// user's own alphabets) is read again after QuarvexFolderChanged.
EMSCRIPTEN_KEEPALIVE const char* QuarvexClassic(const char* directory, const char* language,
                                                const char* phrase, int alphabet_index) {
  static std::string reply;
  quarvex::ClassicCiphers& ciphers = quarvex::WorkerFolder(directory).Ciphers(alphabet_index);
  quarvex::MessageTable messages;
  quarvex::LoadMessages(messages, directory, language);
  reply = quarvex::ClassicWorkerJson(ciphers.Figures(phrase, messages), messages);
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
