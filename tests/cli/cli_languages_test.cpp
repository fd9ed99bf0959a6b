// SPDX-License-Identifier: GPL-3.0-or-later
// The command line in every shipped language: each line of a count, and each refusal,
// speaks the language it was asked for, none stays in English.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli_app.h"
#include "support/shipped_data.h"
#include "support/temp_dir.h"

namespace quarvex {
namespace {

const std::string& kShipped = testing::kShippedDataFolder;

struct Printed {
  std::vector<std::string> lines;  // standard output, line by line
  std::string progress;            // standard error: the progress line
};

// One count in the shipped folder, with every line a count can print on success: the
// alphabet chosen, the phrase as counted (ò is in no alphabet), the outcome, the sweep
// table and the verdict. The page goes to a scratch folder.
Printed CountIn(const std::string& language) {
  const testing::TempDir scratch;
  std::ostringstream out;
  std::ostringstream err;
  CliHooks hooks;
  hooks.show_progress = 1;
  const int status = RunCli({"--dir", kShipped, "--language", language, "--depth", "quick",
                             "--sweep", "1..999", "--output", scratch.path() + "page.html", "Wòrd"},
                            out, err, hooks);
  EXPECT_EQ(status, kExitFound) << language << ": " << err.str();
  Printed printed;
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) printed.lines.push_back(line);
  printed.progress = err.str();
  return printed;
}

TEST(CliLanguagesTest, NoLineOfACountStaysInEnglish) {
  const Printed english = CountIn("ENGLISH");
  ASSERT_EQ(english.lines.size(), 10u) << "alphabet, counted as, box (2), sweep (5), verdict";
  EXPECT_EQ(english.lines[0], "Alphabet: English, chosen for the phrase's letters");
  EXPECT_EQ(english.lines[1], "Counted as: Word");
  EXPECT_NE(english.progress.find("\rCounting... 100%"), std::string::npos);
  for (const std::string& language : testing::ShippedLanguages()) {
    if (language == "ENGLISH") continue;
    const Printed printed = CountIn(language);
    ASSERT_EQ(printed.lines.size(), english.lines.size()) << language;
    for (std::size_t i = 0; i < printed.lines.size(); ++i) {
      EXPECT_NE(printed.lines[i], english.lines[i]) << language << " line " << i;
    }
    EXPECT_EQ(printed.progress.find("Counting"), std::string::npos) << language;
    EXPECT_NE(printed.progress.find("100"), std::string::npos) << language;
    // The alphabet goes by its name, not by its file.
    EXPECT_EQ(printed.lines[0].find(".abc"), std::string::npos) << printed.lines[0];
  }
}

// What the command line says on standard error after a count speaks the language too:
// a sweep without --output writes no page, and says so.
TEST(CliLanguagesTest, NoLineOfStandardErrorStaysInEnglish) {
  const auto error_of = [](const std::string& language) {
    std::ostringstream out;
    std::ostringstream err;
    RunCli({"--dir", kShipped, "--language", language, "--depth", "quick", "--sweep", "600..700",
            "Word"},
           out, err);
    return err.str();
  };
  const std::string english = error_of("ENGLISH");
  EXPECT_EQ(english,
            "quarvex-cli: no page was written: with --sweep the page is written only when "
            "--output FILE is given\n");
  for (const std::string& language : testing::ShippedLanguages()) {
    if (language == "ENGLISH") continue;
    const std::string error = error_of(language);
    EXPECT_EQ(error.rfind("quarvex-cli: ", 0), 0u) << language << ": " << error;
    EXPECT_NE(error, english) << language;
    EXPECT_NE(error.find("--output"), std::string::npos) << "the option keeps its name: " << error;
  }
}

// The environment's variables, as the locale is read from them.
using Locale = std::function<const char*(const char* name)>;

// A refusal on standard error, and what it must and must not say.
struct Refusal {
  const char* label;
  std::vector<std::string> args;  // after --dir and --language
  std::string english;            // the whole of standard error in English, typed out
  std::string greek;              // and in Greek
  std::vector<std::string> kept;  // what stays as typed in every language
};

// Refusals of the options (the option parser's and the command line's own) and of a --batch
// list speak the language asked for, with --language or by the locale: no English is left.
TEST(CliLanguagesTest, RefusalsOfOptionsAndListsStayInNoEnglish) {
  const testing::TempDir scratch;
  const std::string missing = scratch.path() + "missing.txt";
  const std::string list = scratch.path() + "list.txt";
  {
    std::ofstream file(list);
    file << "Word\n\n12345\n";  // the third line has no letter
  }
  const std::string help_en = "\nRun with --help for more information.\n";
  const std::string help_el = "\nΕκτελέστε με --help για περισσότερες πληροφορίες.\n";
  const std::string no_letter_el =
      "Η φράση δεν έχει κανένα γράμμα από κανένα αρχείο αλφαβήτου, οπότε καμία παραλλαγή "
      "μέτρησης δεν μπορεί να τη μετρήσει.";
  const Refusal refusals[] = {
      {"unknown option",
       {"--colour", "Word"},
       "quarvex-cli: there is no option --colour" + help_en,
       "quarvex-cli: δεν υπάρχει επιλογή --colour" + help_el,
       {"--colour"}},
      {"value missing",
       {"Word", "--seed"},
       "quarvex-cli: --seed needs a value" + help_en,
       "quarvex-cli: το --seed χρειάζεται μια τιμή" + help_el,
       {"--seed"}},
      {"value not one of the names",
       {"--depth", "deep", "Word"},
       "quarvex-cli: --depth: \"deep\" is not a depth; use quick, normal, hard or paranoic" +
           help_en,
       "quarvex-cli: --depth: το «deep» δεν είναι βάθος αναζήτησης· χρησιμοποιήστε quick, "
       "normal, hard ή paranoic" +
           help_el,
       {"--depth", "deep", "quick", "paranoic"}},
      {"value out of range",
       {"--sweep", "9..1", "Word"},
       "quarvex-cli: --sweep: \"9..1\" runs backwards; give the smaller total first, as in 1..9" +
           help_en,
       "quarvex-cli: --sweep: το «9..1» είναι ανάποδα· δώστε πρώτα το μικρότερο άθροισμα, "
       "όπως στο 1..9" +
           help_el,
       {"--sweep", "9..1", "1..9"}},
      {"a word too many",
       {"Fig", "leaf"},
       "quarvex-cli: \"leaf\" is one word too many; put a phrase of several words in quotes, as "
       "in \"Fig leaf\"" +
           help_en,
       "quarvex-cli: το «leaf» είναι μία λέξη παραπάνω· βάλτε μια φράση πολλών λέξεων σε "
       "εισαγωγικά, όπως στο \"Fig leaf\"" +
           help_el,
       {"leaf", "\"Fig leaf\""}},
      {"no phrase",
       {},
       "quarvex-cli: PHRASE is required" + help_en,
       "quarvex-cli: η ΦΡΑΣΗ είναι υποχρεωτική" + help_el,
       {}},
      {"list cannot be read",
       {"--batch", missing},
       "quarvex-cli: cannot read the list " + missing + "\n",
       "quarvex-cli: δεν είναι δυνατή η ανάγνωση της λίστας " + missing + "\n",
       {missing}},
      {"line of the list refused",
       {"--depth", "quick", "--batch", list},
       "quarvex-cli: line 3: The phrase has no letter of any alphabet file, so no counting "
       "variant can count it.\n",
       "quarvex-cli: γραμμή 3: " + no_letter_el + "\n",
       {" 3"}},
  };
  const auto error_of = [](const std::vector<std::string>& args, const Locale& locale) {
    std::ostringstream out;
    std::ostringstream err;
    CliHooks hooks;
    hooks.environment = locale;
    EXPECT_EQ(RunCli(args, out, err, hooks), kExitRefused) << ::testing::PrintToString(args);
    return err.str();
  };
  const Locale no_locale = [](const char*) -> const char* { return nullptr; };
  for (const Refusal& refusal : refusals) {
    const auto in = [&](const std::string& language) {
      std::vector<std::string> args = {"--dir", kShipped, "--language", language};
      args.insert(args.end(), refusal.args.begin(), refusal.args.end());
      return error_of(args, no_locale);
    };
    EXPECT_EQ(in("ENGLISH"), refusal.english) << refusal.label;
    EXPECT_EQ(in("GREEK"), refusal.greek) << refusal.label;
    // The English sentence without what stays as typed: none of it is left.
    std::string english_words = refusal.english.substr(refusal.english.find(": ") + 2);
    english_words = english_words.substr(0, english_words.find('\n'));
    for (const std::string& kept : refusal.kept) {
      for (std::size_t at; (at = english_words.find(kept)) != std::string::npos;) {
        english_words.replace(at, kept.size(), "\n");
      }
    }
    for (const std::string& language : testing::ShippedLanguages()) {
      if (language == "ENGLISH") continue;
      const std::string error = in(language);
      const std::string where = std::string(refusal.label) + ", " + language + ": " + error;
      EXPECT_EQ(error.rfind("quarvex-cli: ", 0), 0u) << where;
      for (const std::string& kept : refusal.kept) {
        EXPECT_NE(error.find(kept), std::string::npos) << where << " lost " << kept;
      }
      std::istringstream pieces(english_words);
      for (std::string piece; std::getline(pieces, piece);) {
        // Words of the English text, a piece at a time between what stays.
        if (piece.size() <= 3) continue;
        EXPECT_EQ(error.find(piece), std::string::npos) << where << piece;
      }
      EXPECT_EQ(error.find("Run with --help"), std::string::npos) << where;
    }
  }
  // The language of the locale, with no --language; given as --language=, past an option
  // the parser refuses.
  const Locale greek_locale = [](const char* name) -> const char* {
    return std::string(name) == "LANG" ? "el_GR.UTF-8" : nullptr;
  };
  EXPECT_EQ(error_of({"--dir", kShipped, "--colour", "Word"}, greek_locale), refusals[0].greek);
  EXPECT_EQ(error_of({"--dir=" + kShipped, "--colour", "--language=GREEK", "Word"}, no_locale),
            refusals[0].greek);
}

}  // namespace
}  // namespace quarvex
