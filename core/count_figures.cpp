// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/count_figures.h"

#include <algorithm>

namespace quarvex {
namespace {

// Works out the figures that put a count in proportion: a sweep of totals, a comparison with
// random phrases, one with phrases of real words, and a verdict on them. They run in that order,
// and a stop in any of them returns at once with what is there and no verdict. After the first
// draws, a loop enlarges the comparisons that are still open until the judgement settles or no
// more may be drawn. A phrase without a capital or small letter of the alphabet skips all this and
// goes straight to the verdict.
bool HasLetters(const LetterTables& alphabets, const ShortString& phrase) {
  return phrase.find_first_of(alphabets.UpperAlphabet + alphabets.LowerAlphabet) !=
         ShortString::npos;
}

}  // namespace

CountFigures WorkOutFigures(const FiguresRequest& request, const LetterTables& alphabets,
                            int alphabet_index, const ShortString& phrase,
                            const SearchCounts& counts, const MessageTable& messages,
                            CountHost& host, const CountCodePage& code) {
  CountFigures figures;
  figures.worked_out = true;
  // Without a letter every variant sums to 0: a sweep and comparisons would only dress
  // up nothing as figures.
  if (!HasLetters(alphabets, phrase)) {
    figures.no_letters = true;
    figures.verdict = MakeVerdict(messages, counts, figures);
    return figures;
  }
  figures.range = request.sweep;
  if (request.sweep) {
    // The sweep gets a session of its own with just the two alphabets copied in, so its counters
    // stay apart from those of the count itself.
    SearchSession session;
    session.tables.UpperAlphabet = alphabets.UpperAlphabet;
    session.tables.LowerAlphabet = alphabets.LowerAlphabet;
    figures.sweep = SweepTotals(session, host, phrase, *request.sweep);
    figures.sweep_counts = session.Counts();
    if (session.StopRequested) {
      figures.stopped = true;
      return figures;
    }
  }
  if (request.baseline) {
    figures.baseline =
        RunBaseline(alphabets, phrase, counts.MatchCount, *request.baseline, request.seed, host);
    figures.stopped = figures.baseline->stopped;
    if (figures.stopped) return figures;
  }
  // The list the phrases of real words come from, while they are drawn.
  const WordList* word_list = nullptr;
  if (request.words && request.word_lists != nullptr) {
    const WordLists::Found found = request.word_lists->For(alphabet_index, alphabets, code);
    // No list is not a stop: the words figures carry the reason and its message, and the verdict
    // is still made.
    if (found.list == nullptr) {
      figures.words.emplace();
      figures.words->list = found.name;
      figures.words->seed = request.seed;
      figures.words->left_out = found.left_out;
      figures.words->message = WordsText(messages, *figures.words);
    } else {
      figures.words = RunWords(alphabets, *found.list, found.name, phrase, counts.MatchCount,
                               *request.words, request.seed, host, code);
      figures.stopped = figures.words->stopped;
      if (figures.stopped) return figures;
      if (figures.words->left_out != WordsLeftOut::kNone) {
        figures.words->message = WordsText(messages, *figures.words);
      } else {
        // Set only when phrases were really drawn. The loop below takes a null list as a sign that
        // this comparison cannot be extended.
        word_list = found.list;
      }
    }
  }
  // While the comparisons' intervals leave the verdict open, each open one draws on.
  while (!SettledJudgement(figures)) {
    bool drew = false;
    if (BaselineFigures* b = figures.baseline ? &*figures.baseline : nullptr;
        b && b->phrases > 0 && !SettleShare(b->at_least, b->phrases)) {
      // The limit is the larger of the number asked for and most_phrases, so a request above
      // most_phrases still counts: 5000 asked with a limit of 1000 allows 5000.
      const std::int64_t size =
          SettlingSize(b->phrases, std::max(*request.baseline, request.most_phrases));
      // A size that is no larger means this comparison has no more to draw, and drew stays as it
      // is.
      if (size > b->phrases) {
        ExtendBaseline(*b, alphabets, phrase, counts.MatchCount, size, host);
        drew = true;
        figures.stopped = b->stopped;
        if (figures.stopped) return figures;
      }
    }
    if (WordsFigures* w = figures.words ? &*figures.words : nullptr;
        w && word_list != nullptr && w->phrases > 0 && !SettleShare(w->at_least, w->phrases)) {
      const std::int64_t size =
          SettlingSize(w->phrases, std::max(*request.words, request.most_phrases));
      if (size > w->phrases) {
        ExtendWords(*w, alphabets, *word_list, phrase, counts.MatchCount, size, host, code);
        drew = true;
        figures.stopped = w->stopped;
        if (figures.stopped) return figures;
      }
    }
    // Ends the loop when neither comparison could grow; the judgement would stay open and the loop
    // would never finish.
    if (!drew) break;
  }
  figures.verdict = MakeVerdict(messages, counts, figures);
  return figures;
}

}  // namespace quarvex
