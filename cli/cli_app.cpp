#include "cli/cli_app.h"

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <filesystem>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "app/core/alphabet_files.h"
#include "app/core/count_run.h"
#include "app/core/settings_file.h"
#include "app/core/skeptic_figures.h"
#include "app/core/skeptic_run.h"
#include "cli/batch_command.h"
#include "cli/cli_host.h"
#include "cli/skeptic_output.h"
#include "platform/code_page.h"
#include "platform/program_directory.h"
#include "report/credit.h"
#include "report/page_file.h"

namespace quarvex {
namespace {

const std::map<std::string, SearchDepth> kDepthNames = {
    {"quick", SearchDepth::kQuick},
    {"normal", SearchDepth::kNormal},
    {"hard", SearchDepth::kHard},
    {"paranoic", SearchDepth::kParanoic},
};

// The --alphabet value that lets the count choose the alphabet by the phrase's letters.
constexpr const char* kAutoAlphabet = "auto";

// The end of --help: what a script can rely on, and a count to start from.
constexpr const char* kHelpFooter =
    "Exit status:\n"
    "  0    variants found, page written\n"
    "  1    no variant found, page written\n"
    "  2    refused: phrase, option, alphabet or folder\n"
    "  3    the page could not be written\n"
    "  130  stopped with Ctrl+C; the page holds what was found\n"
    "\n"
    "Example: quarvex-cli --json --depth quick \"Fig leaf\"";

std::string DepthName(SearchDepth depth) {
  for (const auto& [name, value] : kDepthNames) {
    if (value == depth) return name;
  }
  return "normal";
}

struct CliOptions {
  std::string phrase;
  std::optional<std::string> depth;
  std::optional<std::string> alphabet;  // a file number, or "auto"
  std::optional<std::string> language;
  std::optional<std::string> dir;
  std::optional<std::string> output;
  std::string engine = "fast";
  bool json = false;
  std::optional<std::string> sweep;
  std::optional<std::int64_t> baseline;
  std::uint64_t seed = kDefaultBaselineSeed;
  std::optional<std::string> batch;
};

void PrintBox(std::ostream& stream, const MessageBoxText& box) {
  stream << box.caption << "\n" << box.text << "\n";
}

std::string JsonLine(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

// Refused input or options: `message` goes to `err`, and with --json one object saying
// so goes to `out` as well, so that a script reading stdout learns of it too.
int Refuse(const std::string& message, bool json, std::ostream& out, std::ostream& err) {
  err << message << "\n";
  if (json) out << JsonLine({{"outcome", "refused"}, {"message", message}});
  return kExitRefused;
}

// The interface language of the run: --language (which must name a language file), or
// the stored language when its file exists, or none.
// Returns false with `error` set when --language names no file.
bool SettleLanguage(const CliOptions& options, const std::string& directory, std::string* language,
                    std::string* error) {
  if (options.language) {
    *language = ToUpperText(*options.language);
    const std::string path = LanguageFilePath(directory, *language);
    if (path.empty() || !RegularFileExists(path)) {
      *error = "quarvex-cli: no language file for \"" + *options.language + "\" in " + directory;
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

// The program folder of the run: --dir, else the executable's folder. Returns false with
// `error` set when --dir names no folder.
bool SettleDirectory(const CliOptions& options, std::string* directory, std::string* error) {
  if (!options.dir) {
    *directory = ProgramDirectory();
    return true;
  }
  std::error_code code;
  if (!std::filesystem::is_directory(*options.dir, code)) {
    *error = "quarvex-cli: folder not found: " + *options.dir;
    return false;
  }
  *directory = std::filesystem::absolute(*options.dir).string();
  if (!directory->ends_with('/')) *directory += '/';
  return true;
}

int ExitStatusOf(const CountReport& report) {
  if (report.stage != CountStage::kCounted) return kExitRefused;
  if (!report.page_status.ok()) return kExitPageNotWritten;
  switch (report.outcome) {
    case CountOutcome::kFound:
      return kExitFound;
    case CountOutcome::kStopped:
      return kExitStopped;
    case CountOutcome::kNotFound:
      break;
  }
  return kExitNotFound;
}

// The list entry of the alphabet to count with: --alphabet N; with --alphabet auto, or
// with neither --alphabet nor an alphabet named after the language, the count chooses.
int SettleAlphabet(const CliOptions& options, const std::string& directory,
                   const std::string& language) {
  if (options.alphabet && *options.alphabet != kAutoAlphabet) {
    return std::stoi(*options.alphabet) - 1;
  }
  if (options.alphabet) return kChooseAlphabet;
  const int preselected =
      PreselectedAlphabetIndex(AlphabetDisplayNames(directory, language), language);
  return preselected >= 0 ? preselected : kChooseAlphabet;
}

// The --sweep range, already checked by the option's validator.
std::optional<TotalRange> ParsedSweep(const CliOptions& options) {
  TotalRange range;
  if (!options.sweep || !ParseSweepRange(*options.sweep, &range)) return std::nullopt;
  return range;
}

void PrintJson(const CliOptions& options, const CountReport& report, SearchDepth depth,
               const SkepticReport& skeptic, std::ostream& out) {
  nlohmann::json json = {
      {"phrase", options.phrase},
      {"alphabet", report.alphabet_index + 1},
      {"depth", DepthName(depth)},
      {"variants", report.counts.VariantCount},
      {"matches", report.counts.MatchCount},
      {"best", report.counts.MatchesInBestPass},
      {"good", report.counts.MatchesInGoodPass},
      {"rest", report.counts.RestCount()},
      {"milliseconds", report.milliseconds},
      {"page",
       report.page_path.empty() ? nlohmann::json(nullptr) : nlohmann::json(report.page_path)},
      {"page_written", report.page_written},
      {"outcome", CountOutcomeName(report.outcome)},
  };
  if (!skeptic.stopped) {
    if (options.sweep) AddSweepJson(json, *ParsedSweep(options), skeptic.sweep);
    if (skeptic.baseline) AddBaselineJson(json, *skeptic.baseline);
  }
  out << JsonLine(json);
}

int Count(const CliOptions& options, std::ostream& out, std::ostream& err, const CliHooks& hooks) {
  std::string directory, language, error;
  if (!SettleDirectory(options, &directory, &error) ||
      !SettleLanguage(options, directory, &language, &error)) {
    return Refuse(error, options.json, out, err);
  }
  MessageTable messages;
  LoadMessages(messages, directory, language);
  const SearchDepth depth = SettleDepth(options, directory);
  const int alphabet_index = SettleAlphabet(options, directory, language);

  InstallStopSignal();
  if (options.batch) {
    BatchCommand command;
    command.path = *options.batch;
    command.depth_name = DepthName(depth);
    command.json = options.json;
    command.options = {
        directory,        alphabet_index, depth, &messages,       ParsedSweep(options),
        options.baseline, options.seed,   0,     StopSignalFlag()};
    return RunBatchCommand(command, hooks.input != nullptr ? *hooks.input : std::cin, out, err,
                           hooks.on_row);
  }

  // A sweep alone writes no page.
  const bool write_page = !options.sweep || options.output;
  PageFile page(options.output ? *options.output : directory + kResultPageName);
  const bool show_progress =
      hooks.show_progress >= 0 ? hooks.show_progress == 1 : ::isatty(STDERR_FILENO) == 1;
  CliHost host(depth, err, show_progress, hooks.on_step);
  CountReport report =
      RunCount({directory, options.phrase, alphabet_index, &messages, write_page ? &page : nullptr,
                options.engine == "plain" ? SearchEngine::kPlain : SearchEngine::kFast},
               host);
  SkepticReport skeptic;
  if ((options.sweep || options.baseline) && report.stage == CountStage::kCounted &&
      report.outcome != CountOutcome::kStopped) {
    skeptic =
        RunSkeptic({directory, options.phrase, report.alphabet_index, ParsedSweep(options),
                    options.baseline, options.seed, report.counts.MatchCount, 0, StopSignalFlag()},
                   host);
    if (skeptic.stopped) report.outcome = CountOutcome::kStopped;
  }
  host.FinishProgress();

  for (const CountBox& box : report.boxes) {
    switch (box.kind) {
      case CountBoxKind::kPhraseRefused:
        return Refuse(box.box.caption + "\n" + box.box.text, options.json, out, err);
      case CountBoxKind::kNoAlphabet:
        // The file that was looked for, after the message table's text.
        return Refuse(box.box.caption + "\n" + box.box.text + " \"" + report.alphabet_path + "\"",
                      options.json, out, err);
      case CountBoxKind::kCreateFailed:
        err << box.box.caption << ": " << box.box.text << "\n";
        break;
      case CountBoxKind::kWriteFailed:
        err << "quarvex-cli: could not write the result page " << report.page_status.path() << ": "
            << report.page_status.reason() << "\n";
        break;
      case CountBoxKind::kOutcome:
        if (options.json) {
          PrintJson(options, report, depth, skeptic, out);
        } else {
          if (report.alphabet_chosen) {
            out << "Alphabet: " << report.alphabet_path << ", chosen for the phrase's letters\n";
          }
          // The box says whether the page was written; the page is named only when it was.
          if (report.outcome == CountOutcome::kStopped) {
            // A stop during the sweep or the baseline comes after the count's own box.
            PrintBox(out, OutcomeBox(messages, report.outcome, report.counts.MatchCount,
                                     report.milliseconds, report.page_path));
          } else if (write_page) {
            PrintBox(out, box.box);
          } else {
            // Without a page the found box's text, which names the page, is left out.
            out << box.box.caption << "\n";
            if (report.outcome != CountOutcome::kFound) out << box.box.text << "\n";
          }
          if (report.outcome != CountOutcome::kFound && report.page_written) {
            out << "Result page: " << report.page_path << "\n";
          }
          if (!skeptic.stopped && options.sweep) {
            PrintSweepTable(out, *ParsedSweep(options), skeptic.sweep);
          }
          if (!skeptic.stopped && skeptic.baseline) {
            out << BaselineSentence(messages, *skeptic.baseline) << "\n";
          }
        }
        break;
    }
  }
  return ExitStatusOf(report);
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliHooks& hooks) {
  CLI::App app{"Counts the ways in which a phrase adds up to 666 and writes them to a page.",
               "quarvex-cli"};
  CliOptions options;
  app.set_version_flag("--version", std::string("quarvex-cli ") + kProgramVersion);
  CLI::Option* phrase_option =
      app.add_option("PHRASE", options.phrase, "The word or phrase to count");
  app.add_option("--depth", options.depth, "Search depth (default: the stored depth, else normal)")
      ->check(CLI::IsMember({"quick", "normal", "hard", "paranoic"}));
  app.add_option("--alphabet", options.alphabet,
                 "Alphabet file number N (N.abc), or auto: the file that holds the most of the "
                 "phrase's letters; default: the alphabet named after the language, else auto")
      ->check(CLI::IsMember({kAutoAlphabet}) | CLI::Range(1, kMaxAlphabetFiles));
  app.add_option("--language", options.language, "Interface language (a .lng file's name)");
  app.add_option("--dir", options.dir, "Program folder: where files are read and the page written");
  app.add_option("--output", options.output, "Write the page to FILE instead of result.html");
  app.add_option("--engine", options.engine,
                 "How variants are searched: fast (default) or plain, the one-by-one reference")
      ->check(CLI::IsMember({"plain", "fast"}));
  app.add_flag("--json", options.json, "Print the outcome as one JSON object");
  app.add_option("--sweep", options.sweep,
                 "Also count, for every total FROM..TO, the variants that sum to it "
                 "(no page unless --output is given)")
      ->check(
          [](const std::string& text) -> std::string {
            TotalRange range;
            if (ParseSweepRange(text, &range)) return {};
            return "expected FROM..TO with FROM <= TO and at most " +
                   std::to_string(kMaxSweepWidth) + " totals, got " + text;
          },
          "FROM..TO");
  app.add_option("--baseline", options.baseline,
                 "Also count N random phrases of the same shape and compare")
      ->check(CLI::Range(std::int64_t{1}, kMaxBaselinePhrases));
  app.add_option("--seed", options.seed, "Seed of the random phrases (default 1)");
  app.add_option("--batch", options.batch,
                 "Count every line of FILE (- for standard input); prints CSV, or JSON Lines "
                 "with --json; writes no pages");
  app.footer(kHelpFooter);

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
    // --json may stand after the option that failed, so it is looked for among the words.
    const bool json = options.json || std::find(args.begin(), args.end(), "--json") != args.end();
    return Refuse(
        std::string("quarvex-cli: ") + error.what() + "\nRun with --help for more information.",
        json, out, err);
  }
  if ((phrase_option->count() == 0) == !options.batch) {
    return Refuse(
        std::string("quarvex-cli: ") +
            (options.batch ? "give either PHRASE or --batch, not both" : "PHRASE is required") +
            "\nRun with --help for more information.",
        options.json, out, err);
  }
  return Count(options, out, err, hooks);
}

}  // namespace quarvex
