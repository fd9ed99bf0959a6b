// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/classic_ciphers.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/unicode_marks.h"
#include "platform/utf8.h"

namespace quarvex {
namespace {

using Json = nlohmann::json;

// The single code point of `text`, or 0 when it holds none or more than one.
char32_t OnlyCodePoint(std::string_view text) {
  std::size_t pos = 0;
  if (text.empty()) return 0;
  const char32_t code = NextCodePoint(text, pos);
  // Decoding one code point must use up the whole text: "a" passes, while "ab" leaves one byte
  // over and gives 0.
  return pos == text.size() ? code : 0;
}

bool ParseCodePoint(const Json& json, char32_t* code) {
  if (!json.is_string()) return false;
  const std::string text = json.get<std::string>();
  // These checks keep stoul from throwing: there is at least one digit, hexadecimal digits only,
  // and at most six of them fit the result. "0041" gives 0x41.
  if (text.empty() || text.size() > 6 ||
      text.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
    return false;
  }
  *code = static_cast<char32_t>(std::stoul(text, nullptr, 16));
  return true;
}

bool ParseCipher(const Json& json, CipherTable* cipher, std::string* error) {
  if (!json.is_object() || !json.contains("name") || !json["name"].is_string() ||
      !json.contains("message") || !json["message"].is_string()) {
    *error = "a cipher without a name or message";
    return false;
  }
  cipher->name = json["name"].get<std::string>();
  cipher->message = json["message"].get<std::string>();
  cipher->alphabet_ordinal = json.value("alphabet_ordinal", false);
  // An ordinal cipher needs no values here, as ForAlphabet works them out from the alphabet; any
  // in the file are not read.
  if (cipher->alphabet_ordinal) return true;
  if (!json.contains("values") || !json["values"].is_object() || json["values"].empty()) {
    *error = "cipher " + cipher->name + " has no values";
    return false;
  }
  for (const auto& [letter, value] : json["values"].items()) {
    const char32_t code = OnlyCodePoint(letter);
    // Refuses the cipher if a key is not exactly one code point or a value is not an integer, such
    // as 1.5.
    if (code == 0 || !value.is_number_integer()) {
      *error = "cipher " + cipher->name + " has a bad entry \"" + letter + "\"";
      return false;
    }
    cipher->values[code] = value.get<std::int64_t>();
  }
  return true;
}

// The letters a cipher reads, as an alphabet the phrase's folding can fold onto.
AlphabetText FoldingAlphabet(const CipherTable& cipher, const AlphabetText& alphabet) {
  AlphabetText letters;
  // All the cipher's letters go into upper, whatever their case, and lower stays empty. The
  // alphabet's own counts_as pairs are kept, so they still apply when folding onto these letters.
  for (const auto& [code, value] : cipher.values) AppendUtf8(code, letters.upper);
  letters.counts_as = alphabet.counts_as;
  return letters;
}

}  // namespace

CipherTable CipherTable::ForAlphabet(const AlphabetText& alphabet) const {
  // A cipher with fixed values is the same for every alphabet.
  if (!alphabet_ordinal) return *this;
  CipherTable table = *this;
  table.values.clear();
  for (const std::string* text : {&alphabet.upper, &alphabet.lower}) {
    // Places start again for the small letters, so a small letter has the place of its capital
    // when both lists run in the same order.
    std::int64_t place = 0;
    for (std::size_t pos = 0; pos < text->size();) {
      const char32_t code = SimpleUpper(NextCodePoint(*text, pos));
      // Keys are capitals and emplace keeps the first value, so "ABC" gives A 1, B 2, C 3 and
      // "abc" then adds nothing. A repeated letter still uses up a place: "AABC" gives A 1, B 3, C
      // 4.
      table.values.emplace(code, ++place);
    }
  }
  return table;
}

bool ParseScriptCiphers(std::string_view text, ScriptCiphers* out, std::string* error) {
  // The arguments turn exceptions off and allow comments in the file; a syntax error comes back as
  // a discarded value.
  const Json json = Json::parse(text, nullptr, false, true);
  if (json.is_discarded() || !json.is_object()) {
    *error = "not JSON";
    return false;
  }
  // Filled locally and moved to *out only at the end, so a refused file leaves *out untouched.
  ScriptCiphers script;
  script.script = json.value("script", "");
  // A missing block becomes an empty array, which fails the size check below.
  const Json block = json.value("block", Json::array());
  if (!block.is_array() || block.size() != 2 || !ParseCodePoint(block[0], &script.first) ||
      !ParseCodePoint(block[1], &script.last) || script.first > script.last) {
    *error = "no block of code points";
    return false;
  }
  const Json ciphers = json.value("ciphers", Json::array());
  if (!ciphers.is_array() || ciphers.empty()) {
    *error = "no ciphers";
    return false;
  }
  for (const Json& entry : ciphers) {
    CipherTable cipher;
    // One bad cipher refuses the whole script, with ParseCipher's error text.
    if (!ParseCipher(entry, &cipher, error)) return false;
    script.ciphers.push_back(std::move(cipher));
  }
  *out = std::move(script);
  return true;
}

std::vector<ScriptCiphers> ReadCipherScripts(FolderEnv& env, const std::string& directory) {
  const std::string folder = directory + kCipherFolder;
  std::vector<ScriptCiphers> scripts;
  for (const std::string& name : env.ListFolder(folder)) {
    if (!name.ends_with(".json") || name == ".json") continue;
    std::string text, error;
    ScriptCiphers script;
    // A file that can't be read or parsed is passed over and its error dropped, so the other
    // scripts still load.
    if (env.ReadFile(folder + name, &text) && ParseScriptCiphers(text, &script, &error)) {
      scripts.push_back(std::move(script));
    }
  }
  return scripts;
}

std::vector<CipherTable> CiphersForAlphabet(const std::vector<ScriptCiphers>& scripts,
                                            const AlphabetText& alphabet) {
  // The first letter alone decides the script, taken from the capitals or, if there are none, from
  // the small letters.
  const std::string& letters = alphabet.upper.empty() ? alphabet.lower : alphabet.upper;
  if (letters.empty()) return {};
  std::size_t pos = 0;
  const char32_t first = NextCodePoint(letters, pos);
  for (const ScriptCiphers& script : scripts) {
    // Both ends of the block belong to it. Where blocks overlap, the earlier script in the list
    // wins, which for ReadCipherScripts means the order ListFolder gives.
    if (first < script.first || first > script.last) continue;
    std::vector<CipherTable> ciphers;
    for (const CipherTable& cipher : script.ciphers)
      ciphers.push_back(cipher.ForAlphabet(alphabet));
    return ciphers;
  }
  return {};
}

std::vector<CipherTable> CiphersForAlphabet(const std::string& directory,
                                            const AlphabetText& alphabet) {
  // Reads the folder anew on every call; callers with many alphabets can read the scripts once and
  // use the other overload.
  return CiphersForAlphabet(ReadCipherScripts(RealFolderEnv(), directory), alphabet);
}

CipherReader::CipherReader(const CipherTable& cipher, const AlphabetText& alphabet)
    : cipher_(cipher),
      alphabet_(alphabet),
      listed_(alphabet),
      folding_(FoldingAlphabet(cipher, alphabet)) {
  // listed_ holds the alphabet's letters and the cipher's, so the first folding in Of keeps a
  // letter that only the cipher knows; folding_ holds the cipher's letters alone.
  listed_.upper += folding_.upper;
}

const CipherReader::Reading& CipherReader::Of(char32_t code) {
  // A reading depends only on the code point and the tables given at construction, so each code
  // point is folded once and then looked up.
  if (const auto found = known_.find(code); found != known_.end()) return found->second;
  Reading reading;
  std::string one;
  AppendUtf8(code, one);
  // Folded for the alphabet and the cipher's letters first, as the count folds it (ῖ as
  // ι; a final form the cipher values stays), then in capitals onto the cipher's letters
  // (ι as Ι, ą as A).
  const std::string folded = FoldPhrase(UnicodeUpper(FoldPhrase(one, listed_)), folding_);
  std::size_t pos = 0;
  // A dropped mark folds to nothing; a character folds to one character.
  if (!folded.empty()) {
    reading.folded = NextCodePoint(folded, pos);
    if (const auto value = cipher_.values.find(reading.folded); value != cipher_.values.end()) {
      reading.letter = reading.valued = true;
      reading.value = value->second;
    } else {
      // A letter of the alphabet without a value in the cipher still counts as a letter, with
      // valued left unset; anything else, such as a space, is no letter.
      reading.letter = ListsLetter(alphabet_, reading.folded);
    }
  }
  return known_.emplace(code, reading).first->second;
}

CipherReading CipherReader::Read(std::string_view text) {
  CipherReading result;
  for (std::size_t pos = 0; pos < text.size();) {
    const Reading& reading = Of(NextCodePoint(text, pos));
    // Non-letters and dropped marks leave no entry and don't set unvalued_letters.
    if (!reading.letter) continue;
    CipherLetter letter;
    AppendUtf8(reading.folded, letter.letter);
    letter.value = reading.value;
    letter.valued = reading.valued;
    result.unvalued_letters = result.unvalued_letters || !reading.valued;
    result.value += reading.value;
    result.letters.push_back(std::move(letter));
  }
  return result;
}

std::int64_t CipherReader::Value(std::string_view text) {
  std::int64_t value = 0;
  // Adds up without Read's letter list. There is no letter test here, so the sum matches Read's
  // only while non-letters carry the value 0.
  for (std::size_t pos = 0; pos < text.size();) value += Of(NextCodePoint(text, pos)).value;
  return value;
}

CipherReading ReadWithCipher(std::string_view phrase, const CipherTable& cipher,
                             const AlphabetText& alphabet) {
  return CipherReader(cipher, alphabet).Read(phrase);
}

// U+2068 and U+2069 are Unicode's first strong isolate and its end mark; they keep a right-to-left
// letter from reordering the numbers and signs around it.
std::string IsolatedText(const std::string& text) { return "\u2068" + text + "\u2069"; }

std::string CipherBreakdown(const CipherReading& reading, bool isolated) {
  std::string text;
  for (const CipherLetter& letter : reading.letters) {
    if (!text.empty()) text += " + ";
    text += (isolated ? IsolatedText(letter.letter) : letter.letter) + " " +
            std::to_string(letter.value);
  }
  // Letters A 1 and B 2 give "A 1 + B 2 = 3"; a reading without letters gives "0" alone.
  return text.empty() ? "0" : text + " = " + std::to_string(reading.value);
}

}  // namespace quarvex
