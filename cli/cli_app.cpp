#include "cli/cli_app.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/alphabet_files.h"
#include "app/core/count_texts.h"
#include "app/core/settings_file.h"
#include "cli/cli_host.h"
#include "engine/variant_search.h"
#include "platform/clock.h"
#include "platform/code_page.h"
#include "platform/program_directory.h"
#include "report/credit.h"
#include "report/report_document.h"

namespace quarvex {
namespace {

const std::map<std::string, SearchDepth> kDepthNames = {
    {"quick", SearchDepth::kQuick},
    {"normal", SearchDepth::kNormal},
    {"hard", SearchDepth::kHard},
    {"paranoic", SearchDepth::kParanoic},
};

std::string DepthName(SearchDepth depth) {
  for (const auto& [name, value] : kDepthNames) {
    if (value == depth) return name;
  }
  return "normal";
}

struct CliOptions {
  std::string phrase;
  std::optional<std::string> depth;
  std::optional<int> alphabet;
  std::optional<std::string> language;
  std::optional<std::string> dir;
  std::optional<std::string> output;
  std::string engine = "fast";
  bool json = false;
};

void PrintBox(std::ostream& stream, const MessageBoxText& box) {
  stream << box.caption << "\n" << box.text << "\n";
}

const char* OutcomeName(CountOutcome outcome) {
  switch (outcome) {
    case CountOutcome::kFound: return "found";
    case CountOutcome::kStopped: return "stopped";
    case CountOutcome::kNotFound: break;
  }
  return "not_found";
}

// The interface language of the run: --language (which must name a language file), or
// the stored language when its file exists, or none.
bool SettleLanguage(const CliOptions& options, const std::string& directory, std::string* language,
                    std::ostream& err) {
  if (options.language) {
    *language = ToUpperText(*options.language);
    const std::string path = LanguageFilePath(directory, *language);
    if (path.empty() || !RegularFileExists(path)) {
      err << "quarvex-cli: no language file for \"" << *options.language << "\" in " << directory
          << "\n";
      return false;
    }
    return true;
  }
  const std::string stored = ToUpperText(ReadLanguageSetting(directory));
  const std::string path = LanguageFilePath(directory, stored);
  *language = (!path.empty() && RegularFileExists(path)) ? stored : "";
  return true;
}

SearchDepth SettleDepth(const CliOptions& options, const std::string& directory) {
  if (options.depth) return kDepthNames.at(*options.depth);
  return StoredDepth(ReadSearchSetting(directory)).value_or(SearchDepth::kNormal);
}

int Count(const CliOptions& options, std::ostream& out, std::ostream& err, const CliHooks& hooks) {
  if (options.dir) {
    std::error_code error;
    if (!std::filesystem::is_directory(*options.dir, error)) {
      err << "quarvex-cli: folder not found: " << *options.dir << "\n";
      return kExitRefused;
    }
    SetProgramDirectory(std::filesystem::absolute(*options.dir).string());
  }
  const std::string directory = ProgramDirectory();

  std::string language;
  if (!SettleLanguage(options, directory, &language, err)) return kExitRefused;
  MessageTable& messages = Messages();
  LoadMessages(messages, directory, language);
  const SearchDepth depth = SettleDepth(options, directory);

  SearchSession session;
  ShortString phrase;
  if (const PhraseCheck check = CheckPhrase(options.phrase, &phrase); check != PhraseCheck::kOk) {
    PrintBox(err, PhraseCheckBox(messages, check));
    return kExitRefused;
  }

  int alphabet_index = -1;
  if (options.alphabet) {
    alphabet_index = *options.alphabet - 1;
  } else {
    alphabet_index =
        PreselectedAlphabetIndex(AlphabetDisplayNames(directory, language), language);
  }
  LoadAlphabet(session.tables, directory, alphabet_index);
  if (session.tables.UpperAlphabet.empty() && session.tables.LowerAlphabet.empty()) {
    PrintBox(err, AlphabetErrorBox(messages));
    return kExitRefused;
  }

  session.PagePath = options.output ? *options.output : directory + kResultPageName;
  const bool show_progress =
      hooks.show_progress >= 0 ? hooks.show_progress == 1 : ::isatty(STDERR_FILENO) == 1;
  InstallStopSignal();
  CliHost host(session, depth, err, show_progress, hooks.on_step);
  const std::int64_t start = MillisecondClock();
  const SearchEngine engine =
      options.engine == "plain" ? SearchEngine::kPlain : SearchEngine::kFast;
  const int result = SearchVariants(session, host, phrase, engine);
  const std::int64_t milliseconds = MillisecondClock() - start;
  host.FinishProgress();

  if (session.PageStatus.code() == Status::Code::kWriteFailed) {
    err << "quarvex-cli: could not write the result page " << session.PageStatus.path() << ": "
        << session.PageStatus.reason() << "\n";
  }
  const CountOutcome outcome = result == kFoundResult ? CountOutcome::kFound
                               : session.StopRequested ? CountOutcome::kStopped
                                                       : CountOutcome::kNotFound;
  if (options.json) {
    const nlohmann::json report = {
        {"phrase", options.phrase},
        {"alphabet", alphabet_index + 1},
        {"depth", DepthName(depth)},
        {"variants", session.VariantCount},
        {"matches", session.MatchCount},
        {"best", session.MatchesInBestPass},
        {"good", session.MatchesInGoodPass},
        {"rest", session.Counts().RestCount()},
        {"milliseconds", milliseconds},
        {"page", session.PagePath},
        {"outcome", OutcomeName(outcome)},
    };
    out << report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << "\n";
  } else {
    PrintBox(out, OutcomeBox(messages, outcome, session.MatchCount, milliseconds, session.PagePath));
    if (outcome != CountOutcome::kFound) out << "Result page: " << session.PagePath << "\n";
  }

  if (!session.PageStatus.ok()) return kExitPageNotWritten;
  switch (outcome) {
    case CountOutcome::kFound: return kExitFound;
    case CountOutcome::kStopped: return kExitStopped;
    case CountOutcome::kNotFound: break;
  }
  return kExitNotFound;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliHooks& hooks) {
  CLI::App app{"Counts the ways in which a phrase adds up to 666 and writes them to a page.",
               "quarvex-cli"};
  CliOptions options;
  app.set_version_flag("--version", std::string("quarvex-cli ") + kProgramVersion);
  app.add_option("PHRASE", options.phrase, "The word or phrase to count")->required();
  app.add_option("--depth", options.depth, "Search depth (default: the stored depth, else normal)")
      ->check(CLI::IsMember({"quick", "normal", "hard", "paranoic"}));
  app.add_option("--alphabet", options.alphabet,
                 "Alphabet file number N (N.abc); default: the alphabet named after the language")
      ->check(CLI::Range(1, kMaxAlphabetFiles));
  app.add_option("--language", options.language, "Interface language (a .lng file's name)");
  app.add_option("--dir", options.dir, "Program folder: where files are read and the page written");
  app.add_option("--output", options.output, "Write the page to FILE instead of result.html");
  app.add_option("--engine", options.engine,
                 "How variants are searched: fast (default) or plain, the one-by-one reference")
      ->check(CLI::IsMember({"plain", "fast"}));
  app.add_flag("--json", options.json, "Print the outcome as one JSON object");

  std::vector<std::string> reversed(args.rbegin(), args.rend());
  try {
    app.parse(reversed);
  } catch (const CLI::CallForHelp&) {
    out << app.help();
    return 0;
  } catch (const CLI::CallForVersion&) {
    out << app.version() << "\n";
    return 0;
  } catch (const CLI::ParseError& error) {
    err << "quarvex-cli: " << error.what() << "\n" << "Run with --help for more information.\n";
    return kExitRefused;
  }
  return Count(options, out, err, hooks);
}

}  // namespace quarvex
