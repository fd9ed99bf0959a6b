// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/cli_app.h"

#include <fcntl.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "cli/batch_command.h"
#include "cli/cli_host.h"
#include "cli/cli_options.h"
#include "cli/count_output.h"
#include "cli/exit_status.h"
#include "cli/option_checks.h"
#include "core/alphabet_choice.h"
#include "core/alphabet_files.h"
#include "core/classic_figures.h"
#include "core/count_json.h"
#include "core/count_names.h"
#include "core/count_run.h"
#include "core/skeptic_figures.h"
#include "core/verdict.h"
#include "language/message_format.h"
#include "report/credit.h"
#include "report/page_file.h"

namespace quarvex {
namespace {

// The end of --help: what a script can rely on, and a count to start from.
constexpr const char* kHelpFooter =
    "Exit status:\n"
    "  0    variants found, page written\n"
    "  1    no variant found, page written\n"
    "  2    refused: phrase, option, alphabet or folder\n"
    "  3    the page could not be written\n"
    "  130  stopped with Ctrl+C; the page holds what was found\n"
    "\n"
    "Verdict (after --sweep, --baseline or --words): each comparison's share of phrases that\n"
    "reach 666 at least as often as the phrase is stated with its 95% Wilson interval.\n"
    "\"Nothing special\" when the interval of the random phrases or of the phrases of real\n"
    "words lies at 5% or above, \"Unusual\" when every interval lies below 5%. While neither\n"
    "holds, each open comparison draws on with the same seed, to 400 and then 1,600 phrases\n"
    "(or as many as asked, when more); still open there, the verdict is \"Borderline at N\n"
    "phrases\".\n"
    "\n"
    "Example: quarvex-cli --json --depth quick \"Fig leaf\"";

// What the options settled for the run.
struct CliRun {
  std::string directory;
  // Where the page is written. The settings there are the window's, which the command line
  // never reads.
  WritableFolders writable;
  SearchDepth depth = SearchDepth::kNormal;
  int alphabet_index = kChooseAlphabet;
  // The alphabet the interface language preselects: it wins a tie of the phrase's letters.
  int preferred_alphabet = -1;
  MessageTable messages;
  // The invocation's program folder: its alphabets, word lists and cipher tables.
  std::unique_ptr<ProgramFolder> folder;
  // The word lists of --words and of --other-words; none without them.
  SettledWordLists word_lists;
  SettledWordLists other_word_lists;
};

// Counts every line of --batch and prints the rows.
int CountList(const CliOptions& options, const CliRun& run, std::ostream& out, std::ostream& err,
              const CliHooks& hooks) {
  BatchCommand command;
  command.path = *options.batch;
  command.json = options.json;
  command.options = {run.folder.get(),
                     run.alphabet_index,
                     run.depth,
                     &run.messages,
                     FiguresOf(options, run.word_lists.lists),
                     options.marks != "keep"};
  command.options.preferred_alphabet = run.preferred_alphabet;
  if (hooks.on_row_step) {
    command.options.on_step = [&hooks](std::size_t row, int phrase, int step) {
      if (phrase < 0) hooks.on_row_step(static_cast<int>(row) + 1, step);
    };
  }
  // The rows count on threads of their own, which hear Ctrl+C through the host.
  CliHost host(run.depth, err, false, {});
  return RunBatchCommand(command, host, hooks.input != nullptr ? *hooks.input : std::cin, out, err,
                         hooks.on_row);
}

// --list-alphabets: every alphabet file's number, names and letter counts.
int ListAlphabetFiles(const ProgramFolder& folder, bool json, std::ostream& out) {
  const std::vector<AlphabetListing> listings = ListAlphabets(folder.AlphabetFiles());
  if (json) {
    out << AlphabetListingsJson(listings) << "\n";
    return kExitFound;
  }
  for (const AlphabetListing& listing : listings) {
    out << listing.number << "\t";
    for (std::size_t i = 0; i < listing.names.size(); ++i) {
      out << (i == 0 ? "" : ", ") << listing.names[i];
    }
    out << "\t" << listing.upper_letters << " capitals, " << listing.lower_letters
        << " small letters\n";
  }
  return kExitFound;
}

// Whether the progress line is drawn: as the hooks force it, else when stderr is a terminal.
bool ShowProgress(const CliHooks& hooks) {
  return hooks.show_progress >= 0 ? hooks.show_progress == 1 : ::isatty(STDERR_FILENO) == 1;
}

// The environment the run reads its locale and the user's folders from.
EnvironmentReader Environment(const CliHooks& hooks) {
  if (hooks.environment) return hooks.environment;
  return [](const char* name) -> const char* { return std::getenv(name); };
}

// The texts the options are refused in: those of the language the run would settle, with
// --dir and --language picked out of `args` ahead of the parser (which settles nothing when
// it fails); the built-in texts when they name no folder or language file.
MessageTable OptionMessages(const std::vector<std::string>& args, const CliHooks& hooks) {
  CliOptions options;
  for (std::size_t i = 0; i < args.size() && args[i] != "--"; ++i) {
    for (const auto& [name, value] :
         {std::pair{"--dir", &options.dir}, std::pair{"--language", &options.language}}) {
      const std::string joined = std::string(name) + "=";
      if (args[i] == name && i + 1 < args.size()) {
        *value = args[i + 1];
      } else if (args[i].starts_with(joined)) {
        *value = args[i].substr(joined.size());
      }
    }
  }
  MessageTable messages;
  std::string directory, language, error;
  if (SettleDirectory(options, &directory, &error) &&
      SettleLanguage(options, directory, Environment(hooks), &language, &error)) {
    LoadMessages(messages, directory, language);
  }
  return messages;
}

// Whether the page can be written at `path`, tried before the count so that a long count
// does not end in a page that cannot be written. The file is opened as the page will be,
// without truncating one that is there; one made by the trial is removed again.
Status TryPagePath(const std::string& path) {
  std::error_code code;
  const bool existed = std::filesystem::exists(path, code);
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return Status::CreateFailed(path, std::strerror(errno));
  ::close(fd);
  if (!existed) std::filesystem::remove(path, code);
  return Status::Ok();
}

// Settles the run, counts the phrase (or the list) and prints what came of it.
int Count(const CliOptions& options, std::ostream& out, std::ostream& err, const CliHooks& hooks) {
  CliRun run;
  std::string language, error;
  if (!SettleDirectory(options, &run.directory, &error)) {
    return Refuse(error, options.json, out, err);
  }
  run.writable =
      ChooseWritableFolders(run.directory, Environment(hooks),
                            hooks.folder_writable ? hooks.folder_writable : FolderWritable);
  run.folder = std::make_unique<ProgramFolder>(run.directory);
  if (!SettleLanguage(options, run.directory, Environment(hooks), &language, &error) ||
      !SettleWordLists(options, *run.folder, &run.word_lists, &error) ||
      !SettleOtherWordLists(options, *run.folder, &run.other_word_lists, &error)) {
    return Refuse(error, options.json, out, err);
  }
  LoadMessages(run.messages, run.directory, language);
  if (options.list_alphabets) return ListAlphabetFiles(*run.folder, options.json, out);
  run.depth = SettleDepth(options);
  if (!SettleAlphabet(options, *run.folder, &run.alphabet_index, &error)) {
    return Refuse(error, options.json, out, err);
  }
  run.preferred_alphabet = run.folder->PreferredAlphabet(language);

  InstallStopSignal();
  if (options.batch) return CountList(options, run, out, err, hooks);

  // A sweep alone writes no page.
  const bool write_page = !options.sweep || options.output;
  // A per-user page folder may not exist yet; if it cannot be made, the page's own write
  // fails and says so.
  if (write_page && !options.output) MakeFolders(run.writable.page);
  PageFile page(options.output ? *options.output : run.writable.page + kResultPageName);
  if (write_page) {
    if (const Status tried = TryPagePath(page.Path()); !tried.ok()) {
      const std::string message = "quarvex-cli: " + PageWriteErrorText(run.messages, tried);
      err << message << "\n";
      if (options.json) out << RefusedJson(message) << "\n";
      return kExitPageNotWritten;
    }
  }
  CliHost host(run.depth, err, ShowProgress(hooks), hooks.on_step, run.messages.mCountingProgress);
  const CountReport report = RunCount(
      {run.folder.get(), options.phrase, run.alphabet_index, &run.messages,
       write_page ? &page : nullptr, EngineOf(options), FiguresOf(options, run.word_lists.lists),
       options.marks != "keep", run.preferred_alphabet, run.other_word_lists.lists,
       run.other_word_lists.lists != nullptr, language},
      host);
  host.FinishProgress();
  std::optional<ClassicFigures> classic;
  if (options.classic && report.stage == CountStage::kCounted && report.alphabet_index >= 0) {
    classic = run.folder->Ciphers(report.alphabet_index).Figures(options.phrase, run.messages);
  }
  const int status =
      PrintCount({options.phrase, run.depth, write_page, options.json, &run.messages, &report,
                  run.folder->AlphabetName(language, report.alphabet_index + 1),
                  classic ? &*classic : nullptr},
                 out, err);
  // A result.html left by an earlier count must not pass for this one's.
  if (!write_page && status != kExitRefused) {
    err << "quarvex-cli: " << run.messages.mNoPageWritten << "\n";
  }
  return status;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const CliHooks& hooks) {
  // The options' refusals speak the run's language, which a failed parse never settles:
  // it comes from the words before they are parsed.
  const MessageTable messages = OptionMessages(args, hooks);
  const std::string more_help = "\n" + messages.mOptionMoreHelp;
  CLI::App app{"Counts the ways in which a phrase adds up to 666 and writes them to a page.",
               "quarvex-cli"};
  CliOptions options;
  app.set_version_flag("--version", std::string("quarvex-cli ") + kProgramVersion);
  CLI::Option* phrase_option =
      app.add_option("PHRASE", options.phrase, "The word or phrase to count");
  app.add_option("--depth", options.depth,
                 "Search depth (default: normal; the window's stored depth is not read)")
      ->transform(OneOfCheck(DepthNames(), &MessageTable::mOptionNotADepth, messages));
  app.add_option("--alphabet", options.alphabet,
                 "Alphabet file number N (N.abc), its name in any language (Greek, Ελληνικά; "
                 "case does not matter), or auto (the default): the file that holds the most "
                 "of the phrase's letters")
      ->transform(AlphabetCheck(messages));
  app.add_option("--marks", options.marks,
                 "fold (the default): a letter with marks, or a final form, that the alphabet "
                 "does not list counts as its base letter, and unlisted marks are dropped; "
                 "keep: count the phrase as typed")
      ->transform(OneOfCheck(MarksNames(), &MessageTable::mOptionNotAWayWithMarks, messages));
  app.add_flag("--list-alphabets", options.list_alphabets,
               "List the alphabet files: number, names, letter counts (an array with --json)");
  app.add_option("--language", options.language,
                 "Interface language (a .lng file's name); default: the locale's (LC_ALL, "
                 "LC_MESSAGES, LANG), else ENGLISH; the window's stored language is not read");
  app.add_option("--dir", options.dir,
                 "Program folder: where files are read (and the settings and the page, when it can "
                 "be written)");
  app.add_option("--output", options.output, "Write the page to FILE instead of result.html");
  app.add_option("--engine", options.engine,
                 "How variants are searched: fast (default) or plain, the one-by-one reference")
      ->transform(OneOfCheck(EngineNames(), &MessageTable::mOptionNotAnEngine, messages));
  app.add_flag("--json", options.json, "Print the outcome as one JSON object");
  app.add_option("--sweep", options.sweep,
                 "Also count, for every total FROM..TO, the variants that sum to it "
                 "(no page unless --output is given)")
      ->check(SweepCheck(messages));
  app.add_option("--baseline", options.baseline,
                 "Also count N random phrases of the same shape and the same repeated letters "
                 "(WWW is compared with KKK, BBB, ...) and compare")
      ->check(WholeNumberCheck(1, kMaxBaselinePhrases, messages));
  app.add_option("--seed", options.seed, "Seed of the random phrases (default 1)")
      ->check(SeedCheck(messages));
  std::string words_file;
  CLI::Option* words_option =
      app.add_option("--words", words_file,
                     "Also count phrases of real words of the same shape: from the list the "
                     "alphabet names, or from FILE (one word a line, UTF-8)")
          ->expected(0, 1);
  app.add_option("--word-phrases", options.word_phrases,
                 "How many phrases of real words --words draws (default 100)")
      ->check(WholeNumberCheck(1, kMaxBaselinePhrases, messages));
  std::string other_words_file;
  CLI::Option* other_words_option =
      app.add_option("--other-words", other_words_file,
                     "Also count the phrases of real words of the same shape that the phrase's own "
                     "counting variants give 666 (one-word phrases: the words of that length), "
                     "from the list the alphabet names or from FILE; the page shows them under "
                     "each variant")
          ->expected(0, 1);
  app.add_flag("--classic", options.classic,
               "Also show the phrase under the classic ciphers of its script (outside the "
               "family), with the words of the alphabet's list that give the same value");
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
    return Refuse(PlainParseError(error, app.remaining(), messages) + more_help, json, out, err);
  }
  if (options.list_alphabets) return Count(options, out, err, hooks);
  bool has_phrase = phrase_option->count() > 0;
  if (words_option->count() > 0) {
    // "--words PHRASE" without another phrase: the word is the phrase, not a list.
    if (!has_phrase && !options.batch && !words_file.empty()) {
      options.phrase = words_file;
      words_file.clear();
      has_phrase = true;
    }
    options.words = words_file;
  }
  if (other_words_option->count() > 0) {
    // "--other-words PHRASE" without another phrase: the word is the phrase, as with --words.
    if (!has_phrase && !options.batch && !other_words_file.empty()) {
      options.phrase = other_words_file;
      other_words_file.clear();
      has_phrase = true;
    }
    options.other_words = other_words_file;
  }
  if (!has_phrase == !options.batch) {
    return Refuse(
        "quarvex-cli: " +
            (options.batch ? messages.mOptionPhraseOrBatch : messages.mOptionPhraseRequired) +
            more_help,
        options.json, out, err);
  }
  if (options.classic && options.batch) {
    return Refuse("quarvex-cli: " + FillIn(messages.mOptionNotWithBatch, {"--classic"}) + more_help,
                  options.json, out, err);
  }
  if (options.other_words && options.batch) {
    return Refuse(
        "quarvex-cli: " + FillIn(messages.mOptionNotWithBatch, {"--other-words"}) + more_help,
        options.json, out, err);
  }
  return Count(options, out, err, hooks);
}

}  // namespace quarvex
