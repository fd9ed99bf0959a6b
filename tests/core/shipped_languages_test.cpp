// SPDX-License-Identifier: GPL-3.0-or-later
// The language files shipped in data/: each says every text the English one says, with
// the same placeholders, and the language refresh preselects each one's own alphabet.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "core/alphabet_files.h"
#include "core/count_texts.h"
#include "language/message_table.h"
#include "platform/ini_file.h"
#include "platform/utf8.h"
#include "report/program_version.h"
#include "support/shipped_data.h"

namespace quarvex {
namespace {

const std::string& kShipped = testing::kShippedDataFolder;
using testing::ShippedLanguages;

// Every (section, key) of a language file with its value, as its lines give them.
std::vector<std::pair<std::string, std::pair<std::string, std::string>>> Entries(
    const std::string& path) {
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> entries;
  std::ifstream in(path);
  std::string line;
  std::string section;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line.front() == ';') continue;
    if (line.front() == '[') {
      section = line.substr(1, line.find(']') - 1);
      continue;
    }
    const std::size_t equals = line.find('=');
    if (equals != std::string::npos) {
      entries.push_back({section, {line.substr(0, equals), line.substr(equals + 1)}});
    }
  }
  return entries;
}

// The placeholders of a text in order of appearance: %1 .. %9 and printf's %s and %d.
std::vector<std::string> PlaceholdersInOrder(const std::string& text) {
  static const std::regex kPlaceholder("%[0-9]+|%[sd]");
  std::vector<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
       it != std::sregex_iterator(); ++it) {
    found.push_back(it->str());
  }
  return found;
}

// The placeholders of a text, in any order: a translation may put them where its words go.
std::vector<std::string> Placeholders(const std::string& text) {
  std::vector<std::string> found = PlaceholdersInOrder(text);
  std::sort(found.begin(), found.end());
  return found;
}

// Read through the program's own reader, so a key the reader cannot find (a typo in a
// section header, a stray blank) counts as missing.
TEST(ShippedLanguagesTest, EveryFileHasEveryEnglishTextWithItsPlaceholders) {
  const auto english = Entries(kShipped + "ENGLISH.lng");
  const IniReader english_reader(kShipped + "ENGLISH.lng");
  ASSERT_GT(english.size(), 50u);
  const std::vector<std::string> languages = ShippedLanguages();
  ASSERT_GE(languages.size(), 8u);
  for (const std::string& language : languages) {
    const std::string path = kShipped + language + ".lng";
    const IniReader reader(path);
    ASSERT_TRUE(reader.loaded()) << path;
    // The reader would take a file that is not UTF-8 for windows-1251, which holds no
    // Greek, Polish or French letters: every file is UTF-8 throughout.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    bool utf8 = true;
    for (std::size_t pos = 0; pos < bytes.size();) {
      if (NextCodePoint(bytes, pos) == kInvalidUtf8) utf8 = false;
    }
    EXPECT_TRUE(utf8) << path << " is not UTF-8";
    for (const auto& [section, entry] : english) {
      const auto& [key, english_text] = entry;
      const std::string where = language + " [" + section + "] " + key;
      const std::string text = reader.Read(section, key, "\x01missing");
      if (text == "\x01missing") {
        ADD_FAILURE() << where << " is missing";
        continue;
      }
      // The captions English leaves empty (the alphabet list's edit text, the about
      // window's panel) stay empty; every other text says something.
      EXPECT_EQ(text.empty(), english_text.empty()) << where;
      EXPECT_EQ(Placeholders(text), Placeholders(english_text)) << where << ": " << text;
    }
    // Nothing beyond the English keys: a misspelt key would translate nothing.
    for (const auto& [section, entry] : Entries(path)) {
      const std::string english_value = english_reader.Read(section, entry.first, "\x01missing");
      EXPECT_NE(english_value, "\x01missing") << language << " [" << section << "] " << entry.first;
    }
  }
}

// Every text of the table is in the English file, so the test above asks every language
// for it: a text added to the program but to no file would stay English everywhere.
TEST(ShippedLanguagesTest, EveryMessageOfTheTableIsInTheEnglishFile) {
  const IniReader english(kShipped + "ENGLISH.lng");
  for (const MessageEntry& entry : MessageEntries()) {
    EXPECT_NE(english.Read(kMessagesSection, entry.key, "\x01missing"), "\x01missing") << entry.key;
  }
}

// Every file fills each message with what the built-in text fills it with. The built-in
// texts are English where they have placeholders, so the English file, worded apart, reads
// them in the same order: two placeholders swapped in either put each figure in the
// other's place, which no set of placeholders shows.
TEST(ShippedLanguagesTest, EveryFileCarriesTheBuiltInTextsPlaceholders) {
  const MessageTable built_in;
  const IniReader english(kShipped + "ENGLISH.lng");
  std::vector<std::pair<std::string, IniReader>> files;
  for (const std::string& language : ShippedLanguages()) {
    files.emplace_back(language, IniReader(kShipped + language + ".lng"));
  }
  for (const MessageEntry& entry : MessageEntries()) {
    const std::string& text = built_in.*entry.text;
    EXPECT_EQ(PlaceholdersInOrder(english.Read(kMessagesSection, entry.key, "")),
              PlaceholdersInOrder(text))
        << entry.key << ": " << text;
    for (const auto& [language, file] : files) {
      const std::string translated = file.Read(kMessagesSection, entry.key, "");
      EXPECT_EQ(Placeholders(translated), Placeholders(text))
          << language << " " << entry.key << ": " << translated;
    }
  }
}

// The about window's version line is translated in every file; each must carry the
// program's own number, so a new version cannot leave a language showing the old one.
TEST(ShippedLanguagesTest, EachLanguageShowsTheProgramsVersion) {
  for (const std::string& language : ShippedLanguages()) {
    const std::string line =
        IniReader(LanguageFilePath(kShipped, language)).Read("Form2", "Label3", "");
    EXPECT_TRUE(line.ends_with(std::string(" ") + kVersionNumber)) << language << ": " << line;
  }
}

// Each shipped language names itself in its own words, and no two alike.
TEST(ShippedLanguagesTest, EachLanguageNamesItselfInItsOwnWords) {
  std::map<std::string, std::string> names;
  for (const std::string& language : ShippedLanguages()) {
    const std::string name = LanguageOwnName(kShipped, language);
    EXPECT_NE(name, language) << language << " gives no name of its own";
    EXPECT_TRUE(names.emplace(name, language).second) << name << " twice";
  }
  EXPECT_EQ(names["Ελληνικά"], "GREEK");
  EXPECT_EQ(names["Deutsch"], "GERMAN");
}

// The language refresh's choice in the shipped folder, as the window and the web page
// both make it: ENGLISH and RUSSIAN by the alphabet's name, the others by the alphabet
// file's declaration. French has no alphabet of its own; it writes the English letters.
TEST(ShippedLanguagesTest, EachLanguagePreselectsItsOwnAlphabet) {
  const std::map<std::string, int> kAlphabetFile = {
      {"ENGLISH", 1}, {"RUSSIAN", 2},    {"GERMAN", 8}, {"SPANISH", 9},
      {"FRENCH", 1},  {"UKRAINIAN", 11}, {"GREEK", 3},  {"POLISH", 10},
  };
  for (const std::string& language : ShippedLanguages()) {
    const auto expected = kAlphabetFile.find(language);
    if (expected == kAlphabetFile.end()) {
      ADD_FAILURE() << language << " ships without a preselection here";
      continue;
    }
    const std::vector<std::string> names = AlphabetDisplayNames(kShipped, language);
    EXPECT_EQ(PreselectedAlphabetIndex(kShipped, names, language), expected->second - 1)
        << language;
  }
}

// One word for one thing in each language: every text that names the counting variants
// uses the term of the count's box and page (mcorrespondences), no text calls them
// anything else, and the comparisons all say "at least as often" the same way.
TEST(ShippedLanguagesTest, OneTermForTheCountingVariantsAndForAtLeastAsOften) {
  struct Wording {
    std::string term;                 // part of mcorrespondences
    std::vector<std::string> rivals;  // other words for them
    std::string at_least_as_often;
  };
  const std::map<std::string, Wording> kWordings = {
      {"ENGLISH", {"ounting variant", {"numbering"}, "at least as often"}},
      {"GERMAN", {"ählvariante", {"Nummerierung"}, "mindestens ebenso oft"}},
      {"GREEK", {"μέτρησης", {"αριθμήσ", "αρίθμησ"}, "τουλάχιστον εξίσου συχνά"}},
      {"FRENCH", {"de comptage", {"numérotation"}, "au moins aussi souvent"}},
      {"SPANISH", {"de cómputo", {"numeraci"}, "al menos con la misma frecuencia"}},
      {"RUSSIAN", {"подсчёта", {"нумерац"}, "не реже"}},
      {"UKRAINIAN", {"підрахунку", {"нумерац"}, "не рідше"}},
      {"POLISH", {"liczenia", {"numeracj"}, "co najmniej równie często"}},
  };
  const std::vector<std::pair<std::string, std::string>> kNamingTheVariants = {
      {"Messages", "mcorrespondences"},
      {"Messages", "mVerdictCount"},
      {"Messages", "mWordsSentence"},
      {"Messages", "mVerdictNoLetters"},
      {"Messages", "mSweep666Count"},
      {"Form1", "SweepTitle"},
      {"Form1", "SweepRank"},
      {"Form1", "SweepAxisCount"},
      {"Form3", "Label3"},
      {"Form3", "Label3_hint"},
      {"Form3", "Chart1"},
  };
  for (const std::string& language : ShippedLanguages()) {
    const auto wording = kWordings.find(language);
    if (wording == kWordings.end()) {
      ADD_FAILURE() << language << " ships without its wording here";
      continue;
    }
    const Wording& w = wording->second;
    const IniReader reader(kShipped + language + ".lng");
    for (const auto& [section, key] : kNamingTheVariants) {
      const std::string text = reader.Read(section, key, "");
      EXPECT_NE(text.find(w.term), std::string::npos) << language << " " << key << ": " << text;
    }
    for (const auto& [section, entry] : Entries(kShipped + language + ".lng")) {
      for (const std::string& rival : w.rivals) {
        EXPECT_EQ(entry.second.find(rival), std::string::npos)
            << language << " [" << section << "] " << entry.first << ": " << entry.second;
      }
    }
    for (const char* key : {"mBaselineSentence", "mWordsSentence", "mVerdictAsOften"}) {
      const std::string text = reader.Read(kMessagesSection, key, "");
      EXPECT_NE(text.find(w.at_least_as_often), std::string::npos)
          << language << " " << key << ": " << text;
    }
  }
}

// Marks that mean something else in a language: Greek asks with ";". Such a mark may
// only end a text, where it asks; the lines the program joins from texts (the found box's
// caption) hold it nowhere.
TEST(ShippedLanguagesTest, NoMarkMeansSomethingElseInItsLanguage) {
  const std::map<std::string, std::string> kQuestionMark = {{"GREEK", ";"}};
  for (const auto& [language, mark] : kQuestionMark) {
    for (const auto& [section, entry] : Entries(kShipped + language + ".lng")) {
      const std::string& text = entry.second;
      const std::size_t at = text.find(mark);
      EXPECT_TRUE(at == std::string::npos || at + mark.size() == text.size())
          << language << " [" << section << "] " << entry.first << ": " << text;
    }
    MessageTable messages;
    LoadMessages(messages, kShipped, language);
    const MessageBoxText found = OutcomeBox(messages, CountOutcome::kFound, 960, 18, "/r.html");
    EXPECT_EQ(found.caption.find(mark), std::string::npos) << language << ": " << found.caption;
  }
}

// Every shipped language but English, whose page is the full one, has a help page of its
// own: in its language (the lang attribute and the names its file gives the menu items),
// telling what the program does, the depths, the figures and the files.
TEST(ShippedLanguagesTest, EveryLanguageHasAHelpPageOfItsOwn) {
  const std::map<std::string, std::string> kTags = {
      {"FRENCH", "fr"},  {"GERMAN", "de"},  {"GREEK", "el"},    {"POLISH", "pl"},
      {"RUSSIAN", "ru"}, {"SPANISH", "es"}, {"UKRAINIAN", "uk"}};
  for (const std::string& language : ShippedLanguages()) {
    if (language == "ENGLISH") continue;
    SCOPED_TRACE(language);
    const std::string path = HelpPagePath(kShipped, language, "Quarvex.htm");
    ASSERT_EQ(path, kShipped + language + ".htm");
    std::ifstream in(path, std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(IsValidUtf8(page));
    ASSERT_EQ(kTags.count(language), 1u) << "a new language: give its tag here";
    EXPECT_NE(page.find("<html lang=\"" + kTags.at(language) + "\">"), std::string::npos);
    for (const char* section : {"does", "depths", "figures", "files"}) {
      EXPECT_NE(page.find("<h2 id=\"" + std::string(section) + "\">"), std::string::npos)
          << section;
    }
    const IniReader reader(kShipped + language + ".lng");
    for (const char* item : {"SpeedButton1", "BestResults", "NormalSearch", "HardSearch",
                             "Paranoicsearch1", "Surprise1", "Doyouspeak1"}) {
      const std::string caption = reader.Read("Form1", item, "");
      EXPECT_NE(page.find("<b>" + caption + "</b>"), std::string::npos) << item << ": " << caption;
    }
    EXPECT_NE(page.find(language + ".htm"), std::string::npos) << "the page names its own file";
  }
}

}  // namespace
}  // namespace quarvex
