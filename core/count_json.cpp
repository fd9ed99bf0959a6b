// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/count_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <variant>

#include "core/count_names.h"
#include "core/list_columns.h"
#include "core/other_words_texts.h"
#include "core/other_words_verdict.h"
#include "core/skeptic_figures.h"
#include "core/verdict.h"
#include "language/locale_language.h"
#include "language/message_format.h"
#include "platform/code_page.h"

namespace quarvex {
namespace {

using Json = nlohmann::json;

std::string Dump(const Json& json) {
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// A list column's value; null when the row has none.
Json FieldJson(std::monostate) { return nullptr; }
// Takes every alternative of a ListField but the empty one. For std::monostate both overloads
// match equally well, and the language then prefers the one that is no template, so an empty field
// becomes null.
template <typename Value>
Json FieldJson(const Value& value) {
  return value;
}

}  // namespace

// How the JSON spells each kind of value; the first pair is also what an unknown value
// becomes.
NLOHMANN_JSON_SERIALIZE_ENUM(CountStage, {{CountStage::kCounted, "counted"},
                                          {CountStage::kPhraseRefused, "refused"},
                                          {CountStage::kNoAlphabet, "no_alphabet"}})
NLOHMANN_JSON_SERIALIZE_ENUM(CountBoxKind, {{CountBoxKind::kOutcome, "outcome"},
                                            {CountBoxKind::kPhraseRefused, "phrase_refused"},
                                            {CountBoxKind::kNoAlphabet, "no_alphabet"},
                                            {CountBoxKind::kCreateFailed, "create_failed"},
                                            {CountBoxKind::kWriteFailed, "write_failed"}})
NLOHMANN_JSON_SERIALIZE_ENUM(MessageIcon, {{MessageIcon::kNone, "none"},
                                           {MessageIcon::kWarning, "warning"},
                                           {MessageIcon::kInformation, "information"},
                                           {MessageIcon::kError, "error"}})
NLOHMANN_JSON_SERIALIZE_ENUM(Judgement, {{Judgement::kOrdinary, "ordinary"},
                                         {Judgement::kUnusual, "unusual"},
                                         {Judgement::kNoLetters, "no_letters"},
                                         {Judgement::kBorderline, "borderline"}})
NLOHMANN_JSON_SERIALIZE_ENUM(WordsLeftOut, {{WordsLeftOut::kNone, "none"},
                                            {WordsLeftOut::kNoList, "no_list"},
                                            {WordsLeftOut::kUnreadable, "unreadable"},
                                            {WordsLeftOut::kNoWordLength, "no_word_of_length"}})

namespace {

// Writes into the object of the caller, beside the keys already there. A list row does not pass
// through here: its counts come from the columns' json_key.
void AddCounts(Json& json, const SearchCounts& counts) {
  json["variants"] = counts.VariantCount;
  json["matches"] = counts.MatchCount;
  json["best"] = counts.MatchesInBestPass;
  json["good"] = counts.MatchesInGoodPass;
  json["rest"] = counts.RestCount();
}

// The 95% interval of the share of `of` that reached 666 as often: [low, high], fractions.
Json IntervalJson(std::int64_t at_least, std::int64_t of) {
  // Both callers check that `of` is above 0 first, since a share of no phrases has no interval.
  const ShareInterval interval = WilsonInterval(at_least, of);
  return Json::array({interval.low, interval.high});
}

// Gives one of two shapes. Words that were left out give only the list, the reason and its
// message; otherwise the figures follow. A reader tells them apart by the key left_out, which the
// second shape never has.
Json WordsObject(const WordsFigures& words) {
  const Json list = words.list.empty() ? Json(nullptr) : Json(words.list);
  if (words.left_out != WordsLeftOut::kNone) {
    // The library reads a braced list as an object when each element is a pair that starts with a
    // string; otherwise it would become an array. The reason is written by its name in the enum
    // tables above, such as "no_list".
    return {{"list", list}, {"left_out", words.left_out}, {"message", words.message}};
  }
  // Made an array up front, so that no top phrases give [] and not null.
  Json top = Json::array();
  for (const auto& [phrase, matches] : words.top) {
    top.push_back({{"phrase", phrase}, {"matches", matches}});
  }
  Json json = {{"list", list},           {"phrases", words.phrases},   {"seed", words.seed},
               {"median", words.median}, {"at_least", words.at_least}, {"top", top}};
  if (words.phrases > 0) json["interval"] = IntervalJson(words.at_least, words.phrases);
  return json;
}

// The other words under the phrase's counting variants; left out, the list and why.
Json OtherWordsObject(const OtherWords& other) {
  const Json list = other.list.empty() ? Json(nullptr) : Json(other.list);
  if (other.left_out != WordsLeftOut::kNone) {
    return {{"list", list}, {"left_out", other.left_out}, {"message", other.message}};
  }
  Json counts = Json::array();
  // Keeps the order of the variants, so that the number under best, counted from 1, points to its
  // place in this array.
  for (const OtherWordsOfVariant& v : other.variants) counts.push_back(v.count);
  Json json = {{"list", list},
               {"shape", other.shape},
               {"candidates", other.candidates},
               {"exact", other.exact},
               {"counts", counts}};
  // The sample size has a meaning only for an estimate, so an exact count leaves the key out.
  if (!other.exact) json["sample"] = other.sample;
  if (other.shape.size() == 1) json["reaching"] = other.reaching;
  // A negative index means that no variant is the best; it must be ruled out before it is used as
  // a subscript. With best = 2 the code reads variants[2] and writes "variant": 3, as readers
  // count from 1.
  if (other.best >= 0) {
    const OtherWordsOfVariant& best = other.variants[static_cast<std::size_t>(other.best)];
    json["best"] = {
        {"variant", other.best + 1}, {"count", best.count}, {"examples", best.examples}};
  } else {
    json["best"] = nullptr;
  }
  return json;
}

// The sweep, 666's rank, the baseline, the phrases of real words and the verdict, when
// they are complete.
void AddFigures(Json& json, const CountFigures& figures) {
  // Figures come whole or not at all: when a stop cut them short, `json` stays as it was, and no
  // half-done sweep or baseline can be taken for a finished one. Callers may therefore call this
  // without checking first.
  if (!figures.Complete()) return;
  if (const std::optional<Verdict>& v = figures.verdict) {
    // The verdict's percentile is optional; its key is written even so, with null for none. An
    // absent verdict, by contrast, leaves out its whole key.
    json["verdict"] = {{"text", v->text},
                       {"judgement", v->judgement},
                       {"percentile", v->percentile ? Json(*v->percentile) : Json(nullptr)}};
  }
  if (figures.words) json["words"] = WordsObject(*figures.words);
  if (const std::optional<TotalRange>& range = figures.range) {
    json["sweep"] = {{"from", range->from}, {"to", range->to}, {"counts", figures.sweep}};
    // The rank stands beside the sweep, not inside it, and is missing when the summary has none,
    // as when 666 lies outside the range.
    if (const SweepSummary summary = SummarizeSweep(*range, figures.sweep); summary.rank) {
      json["rank"] = *summary.rank;
    }
  }
  if (const std::optional<BaselineFigures>& b = figures.baseline) {
    json["baseline"] = {
        {"phrases", b->phrases},   {"seed", b->seed}, {"min", b->min},
        {"median", b->median},     {"p90", b->p90},   {"max", b->max},
        {"at_least", b->at_least},
    };
    // Added after the object is built because it depends on the number of phrases; with 0 phrases
    // the rest of the baseline is still written.
    if (b->phrases > 0) json["baseline"]["interval"] = IntervalJson(b->at_least, b->phrases);
  }
}

// The numbers the page's chart writes, grouped as the verdict groups them: 666's count
// and rank (when 666 lies in the range), the number of totals, the highest count and the
// range's ends.
Json ChartNumbers(const MessageTable& messages, const TotalRange& range,
                  const std::vector<std::int64_t>& counts) {
  // Gives text, not a number: the separator comes from the message table, so the same count can
  // read differently in another interface language.
  const auto grouped = [&](std::int64_t n) {
    return GroupDigits(n, messages.mDigitGroupSeparator);
  };
  // `counts` must hold at least one total, since max_element of an empty vector gives an end that
  // may not be read; WorkerFiguresJson checks this. The highest count is raised to at least 1:
  // counts of 0, 0, 0 give "1", while 0, 7, 3 give "7".
  Json numbers = {{"totals", grouped(static_cast<std::int64_t>(counts.size()))},
                  {"highest", grouped(std::max<std::int64_t>(
                                  1, *std::max_element(counts.begin(), counts.end())))},
                  {"from", grouped(range.from)},
                  {"to", grouped(range.to)}};
  // Testing the rank alone covers count_666 too: the code relies on SummarizeSweep setting both
  // together.
  if (const SweepSummary summary = SummarizeSweep(range, counts); summary.rank) {
    numbers["count_666"] = grouped(*summary.count_666);
    numbers["rank"] = grouped(*summary.rank);
  }
  return numbers;
}

// Gives the object and not its text, so that WorkerCountJson can add its stage and boxes before
// the dump. The alphabet is written by its file number, one above its index: index 0 is alphabet
// 1.
Json CountObject(std::string_view phrase, SearchDepth depth, const CountReport& report) {
  Json json = {
      {"phrase", std::string(phrase)},
      {"alphabet", report.alphabet_index + 1},
      {"depth", DepthName(depth)},
      {"milliseconds", report.milliseconds},
      {"page", report.page_path.empty() ? Json(nullptr) : Json(report.page_path)},
      {"page_written", report.page_written},
      {"outcome", OutcomeName(report.outcome)},
  };
  // Present only when it tells the reader something new. Without folding, "Nero Νερων" counted in
  // Greek gives the counted phrase "Νερων" here and "Nero" in left_out; a phrase counted just as
  // typed gives neither key.
  if (!report.counted_phrase.empty() && report.counted_phrase != phrase) {
    json["counted_phrase"] = report.counted_phrase;
  }
  if (!report.left_out.empty()) json["left_out"] = report.left_out;
  AddCounts(json, report.counts);
  AddFigures(json, report.figures);
  if (report.other_words) json["other_words"] = OtherWordsObject(*report.other_words);
  return json;
}

}  // namespace

std::string CountJson(std::string_view phrase, SearchDepth depth, const CountReport& report) {
  return Dump(CountObject(phrase, depth, report));
}

std::string RefusedJson(std::string_view message) {
  return Dump({{"outcome", kRefusedOutcome}, {"message", std::string(message)}});
}

std::string BatchRowJson(const BatchRow& row, SearchDepth depth) {
  // The counts under the keys the list's columns give them (ListColumns).
  Json json = Json::object();
  // The columns and the fields are matched by position alone, so both calls must be given the same
  // request. A request that differed in one of them could put values under the wrong keys.
  const std::vector<const ListColumn*> columns = ListColumns(FiguresRequest());
  const std::vector<ListField> fields = ListRowFields(row, depth, FiguresRequest());
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // A refused row drops the keys that only a count can fill. That differs from a column that
    // applies but has no value, which the visit below writes as null.
    if (row.refused && columns[i]->counted_only) continue;
    json[columns[i]->json_key] =
        std::visit([](const auto& value) { return FieldJson(value); }, fields[i]);
  }
  if (!row.counted_phrase.empty() && row.counted_phrase != row.phrase) {
    json["counted_phrase"] = row.counted_phrase;
  }
  if (!row.left_out.empty()) json["left_out"] = row.left_out;
  if (row.refused) {
    // A refused row says why in place of its figures. AddFigures adds nothing to a counted row
    // whose figures are not complete.
    json["message"] = row.message;
  } else {
    AddFigures(json, row.figures);
  }
  return Dump(json);
}

std::string WorkerCountJson(std::string_view phrase, SearchDepth depth, const CountReport& report) {
  // Without a count there are no figures worth sending, so the reply starts empty and holds just
  // its stage and boxes. CountObject may be called only for a counted phrase, hence the check of
  // the stage first.
  Json json =
      report.stage == CountStage::kCounted ? CountObject(phrase, depth, report) : Json::object();
  json["stage"] = report.stage;
  // Set before the loop so that the key is an array even without boxes. The loop keeps the
  // report's order, which is the order in which the boxes are to be shown.
  json["boxes"] = Json::array();
  for (const CountBox& box : report.boxes) {
    json["boxes"].push_back({{"kind", box.kind},
                             {"caption", box.box.caption},
                             {"text", box.box.text},
                             {"icon", box.box.icon}});
  }
  return Dump(json);
}

std::string WorkerFiguresJson(const CountReport& report, const MessageTable& messages) {
  const CountFigures& figures = report.figures;
  // The empty text is a signal to the caller that there is nothing to send; it is not JSON and
  // must not be parsed.
  if (!figures.worked_out) return "";
  Json json = {{"stopped", figures.stopped}};
  // Shares its keys with CountJson. The keys added below are finished texts in the interface
  // language, and each repeats the check for completeness because AddFigures returns silently when
  // it fails.
  AddFigures(json, figures);
  if (figures.Complete() && figures.baseline) {
    json["sentence"] = BaselineSentence(messages, *figures.baseline);
  }
  // The check for an empty sweep is what ChartNumbers relies on when it looks for the highest
  // count.
  if (figures.Complete() && figures.range && !figures.sweep.empty()) {
    json["chart_numbers"] = ChartNumbers(messages, *figures.range, figures.sweep);
  }
  // The real words' line as the window shows it: drawn ("for instance ...") or left out.
  if (figures.Complete() && figures.words) {
    json["words_sentence"] = WordsText(messages, *figures.words);
  }
  return Dump(json);
}

std::string WorkerOtherWordsJson(std::string_view phrase, const CountReport& report,
                                 const MessageTable& messages, const std::string& verdict) {
  // The stage is sent in any case, so a count that was refused or had no other words still gets a
  // reply, with this key alone.
  Json json = {{"stage", report.stage}};
  if (report.other_words) {
    json["other_words"] = OtherWordsObject(*report.other_words);
    json["lines"] = OtherWordsLines(messages, *report.other_words, phrase);
    // An empty `verdict` means that the figures gave none to extend; the key is then left out
    // instead of holding a sentence about the other words alone.
    if (!verdict.empty()) {
      json["verdict"] = VerdictWithOtherWords(messages, verdict, *report.other_words);
    }
  }
  return Dump(json);
}

std::string AlphabetListingsJson(const std::vector<AlphabetListing>& listings) {
  // Starts as an array, because a default Json is null and a folder without alphabets would then
  // give "null" where the reader expects [].
  Json json = Json::array();
  for (const AlphabetListing& listing : listings) {
    json.push_back({{"number", listing.number},
                    {"names", listing.names},
                    {"capitals", listing.upper_letters},
                    {"small", listing.lower_letters}});
  }
  return Dump(json);
}

std::string AlphabetListJson(const std::vector<std::string>& names, int preselected) {
  return Dump({{"names", names}, {"preselected", preselected}});
}

std::string DepthsJson() {
  Json json = Json::array();
  for (const NamedDepth& entry : NamedDepths()) {
    // The number is the enum's own value, as the settings store it, and not the position in the
    // table.
    json.push_back({{"number", static_cast<int>(entry.depth)}, {"name", entry.name}});
  }
  return Dump(json);
}

std::string LocaleLanguagesJson() {
  Json json = Json::array();
  for (const LocaleLanguage& entry : LocaleLanguages()) {
    json.push_back({{"code", entry.code}, {"language", entry.language}});
  }
  return Dump(json);
}

}  // namespace quarvex
