// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/alphabet_files.h"
#include "core/batch_count.h"
#include "core/count_run.h"
#include "engine/search_depth.h"
#include "language/message_table.h"

namespace quarvex {

// The JSON of counts and their figures: the one schema of the command line's --json, its
// list rows and the web page's worker, each key spelt here alone. Every function gives
// one object on one line without a line end; keys come in alphabetical order, and text
// that is not valid UTF-8 is written with U+FFFD in its place.

// A counted phrase: phrase, alphabet (the file's number), depth, variants, matches, best,
// good, rest, milliseconds, page (its path; null without a page), page_written and
// outcome; counted_phrase when folding changed the phrase or letters were left out, and then
// left_out, the runs of letters the alphabet does not list; when the figures are complete, also
// sweep {from, to, counts}, rank (of 666, when it lies in the range) and baseline {phrases, seed,
// min, median, p90, max, at_least}; with the other words, other_words {list, shape, candidates,
// exact, sample (when estimated), reaching (one-word phrases), best {variant, count, examples}
// (null without a match), counts (one per match, in the page's order)}, or {list, left_out}.
// Requires report.stage == kCounted.
std::string CountJson(std::string_view phrase, SearchDepth depth, const CountReport& report);

// Refused input: {"outcome": "refused", "message": message}.
std::string RefusedJson(std::string_view message);

// One row of a list: phrase, alphabet (null when a refused phrase left the choice
// unmade), depth and outcome; a refused row adds its message, a counted one variants,
// matches, best, good, rest, counted_phrase and left_out as CountJson has them, and the
// complete figures.
std::string BatchRowJson(const BatchRow& row, SearchDepth depth);

// The web worker's reply when a count is done (CountHost::CountDone): stage ("refused",
// "no_alphabet" or "counted") and boxes [{kind, caption, text, icon}], the boxes to show
// in order; a counted phrase adds CountJson's keys.
std::string WorkerCountJson(std::string_view phrase, SearchDepth depth, const CountReport& report);

// The web worker's reply with a count's figures: empty (no reply) when they were not
// worked out; {"stopped": true} when a stop cut them short; else stopped (false), sweep,
// rank and baseline as CountJson has them, sentence (BaselineSentence in `messages`)
// when there is a baseline, with a sweep chart_numbers: the chart's numbers as the
// interface language groups them (count_666 and rank when 666 lies in the range,
// totals, highest, from, to), and words_sentence (WordsText in `messages`) with --words'
// figures.
std::string WorkerFiguresJson(const CountReport& report, const MessageTable& messages);

// The web worker's reply with the other words of a count that asked for them, the later step
// of the figures as the user types: stage as WorkerCountJson has it; once the phrase was
// counted, other_words as CountJson has it, lines (OtherWordsLines in `messages`, `phrase` as
// typed) and verdict: `verdict` (the figures' verdict text) with VerdictWithOtherWords, when
// `verdict` is not empty.
std::string WorkerOtherWordsJson(std::string_view phrase, const CountReport& report,
                                 const MessageTable& messages, const std::string& verdict);

// --list-alphabets --json: an array of {number, names (every language's display name),
// capitals, small (the letter counts of big_abc and small_abc)}, one per alphabet file.
std::string AlphabetListingsJson(const std::vector<AlphabetListing>& listings);

// The alphabet list of the web page: {"names": [...], "preselected": index or -1}.
std::string AlphabetListJson(const std::vector<std::string>& names, int preselected);

// The depths for the web page, from NamedDepths: [{"number": 1, "name": "quick"}, ...],
// shallowest first.
std::string DepthsJson();

// The languages a browser's locale can choose, from LocaleLanguages:
// [{"code": "de", "language": "GERMAN"}, ...].
std::string LocaleLanguagesJson();

}  // namespace quarvex
