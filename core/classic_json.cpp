// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classic_json.h"

#include <nlohmann/json.hpp>

namespace quarvex {
namespace {

using Json = nlohmann::json;

// Turns classic cipher figures into JSON text, either added to an existing object or as a reply of
// its own. Both ways build the same array of cipher objects first, and the reply then adds display
// texts to each. All output is written here on one line with non-ASCII letters left as they are;
// bytes that are not valid UTF-8 become the replacement character, where the library would by
// default throw.
std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json CipherObject(const ClassicCipherFigures& cipher) {
  Json letters = Json::array();
  for (const CipherLetter& letter : cipher.reading.letters) {
    // The library reads a list of pairs that each start with a string as an object, so this
    // appends {"letter": …, "value": …}.
    letters.push_back({{"letter", letter.letter}, {"value", letter.value}});
  }
  // The null and the empty array stand when the word list was left out. A list that was searched
  // without a match gives 0 instead, so a reader can tell the two apart.
  Json json = {{"name", cipher.name},
               {"value", cipher.reading.value},
               {"letters", letters},
               {"words_with_value", nullptr},
               {"examples", Json::array()}};
  if (cipher.words) {
    json["words_with_value"] = cipher.words->count;
    json["examples"] = cipher.words->examples;
  }
  return json;
}

Json CipherArray(const ClassicFigures& figures) {
  Json array = Json::array();
  for (const ClassicCipherFigures& cipher : figures.ciphers) array.push_back(CipherObject(cipher));
  return array;
}

}  // namespace

std::string WithClassicJson(std::string_view object, const ClassicFigures& figures) {
  // The last argument turns exceptions off: bad JSON comes back as a discarded value, which the
  // next line tests.
  Json json = Json::parse(object, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::string(object);
  // A "classic" key that the object already has is replaced.
  json["classic"] = CipherArray(figures);
  return Dump(json);
}

std::string ClassicWorkerJson(const ClassicFigures& figures, const MessageTable& messages) {
  Json array = CipherArray(figures);
  // The page shows the notes as plain text: a right-to-left example word is isolated.
  const std::vector<ClassicCipherText> texts = ClassicTexts(messages, figures, true);
  for (std::size_t i = 0; i < texts.size(); ++i) {
    array[i]["title"] = texts[i].title;
    array[i]["breakdown"] = texts[i].breakdown;
    array[i]["is_666"] = texts[i].is_666;
    array[i]["words"] = texts[i].words;
    array[i]["zero_note"] = texts[i].zero_note;
  }
  return Dump({{"heading", messages.mClassicHeading},
               {"left_out", ClassicWordsLeftOutText(messages, figures)},
               {"mark", messages.mClassicIs666},
               {"classic", array}});
}

}  // namespace quarvex
