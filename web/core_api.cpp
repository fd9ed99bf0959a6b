// The functions the page's JavaScript calls (through ccall). Texts go in and out as
// UTF-8; a returned text stays valid until the next call of the same function.
#include <emscripten/emscripten.h>

#include <string>

#include "core/alphabet_files.h"
#include "platform/ini_file.h"
#include "web/json_text.h"
#include "web/web_count.h"
#include "web/web_skeptic.h"

using quarvex::JsonString;

namespace {

// A count's request from the page's arguments; an unknown depth counts as Normal.
quarvex::WebCountRequest CountRequestOf(const char* directory, const char* language,
                                        const char* phrase, int alphabet_index, int depth,
                                        int stop_at_step) {
  quarvex::WebCountRequest request;
  request.directory = directory;
  request.language = language;
  request.phrase = phrase;
  request.alphabet_index = alphabet_index;
  request.depth = depth >= 1 && depth <= 4 ? static_cast<quarvex::SearchDepth>(depth)
                                           : quarvex::SearchDepth::kNormal;
  request.stop_at_step = stop_at_step;
  return request;
}

}  // namespace

extern "C" {

// Runs one count in the worker; see RunWebCount for the report.
EMSCRIPTEN_KEEPALIVE const char* QuarvexCount(const char* directory, const char* language,
                                              const char* phrase, int alphabet_index, int depth,
                                              int stop_at_step) {
  static std::string report;
  report = quarvex::RunWebCount(
      CountRequestOf(directory, language, phrase, alphabet_index, depth, stop_at_step));
  return report.c_str();
}

// The skeptic's figures of a phrase just counted (`matches`: its MatchCount); see
// RunWebSkeptic for the report.
EMSCRIPTEN_KEEPALIVE const char* QuarvexSkeptic(const char* directory, const char* language,
                                                const char* phrase, int alphabet_index, int depth,
                                                double matches, int stop_at_step) {
  static std::string report;
  report = quarvex::RunWebSkeptic(
      {CountRequestOf(directory, language, phrase, alphabet_index, depth, stop_at_step),
       static_cast<std::int64_t>(matches)});
  return report.c_str();
}

// The alphabet list for `language`: {"names": [...], "preselected": index or -1}.
EMSCRIPTEN_KEEPALIVE const char* QuarvexAlphabetList(const char* directory, const char* language) {
  static std::string list;
  const std::vector<std::string> names = quarvex::AlphabetDisplayNames(directory, language);
  list = "{\"names\":[";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) list += ",";
    list += JsonString(names[i]);
  }
  list +=
      "],\"preselected\":" + std::to_string(quarvex::PreselectedAlphabetIndex(names, language)) +
      "}";
  return list.c_str();
}

// One value of an INI file, as the window's readers see it.
EMSCRIPTEN_KEEPALIVE const char* QuarvexIniRead(const char* path, const char* section,
                                                const char* key, const char* default_value) {
  static std::string value;
  value = quarvex::ReadIniString(path, section, key, default_value);
  return value.c_str();
}
}
