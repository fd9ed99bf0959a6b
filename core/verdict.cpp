// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/verdict.h"

#include <vector>

#include "core/count_figures.h"
#include "core/skeptic_figures.h"
#include "core/word_draw.h"
#include "platform/code_page.h"

namespace quarvex {
namespace {

// Whether at least kOrdinaryShare % of `of` reach 666 as often: `reached` of them.
bool OrdinaryShare(std::int64_t reached, std::int64_t of) {
  return 100 * reached >= kOrdinaryShare * of;
}

}  // namespace

std::string GroupDigits(std::int64_t number, const std::string& separator) {
  const std::string digits = std::to_string(number);
  const std::size_t sign = number < 0 ? 1 : 0;
  std::string grouped = digits.substr(0, sign);
  for (std::size_t i = sign; i < digits.size(); ++i) {
    if (i > sign && (digits.size() - i) % 3 == 0) grouped += separator;
    grouped += digits[i];
  }
  return grouped;
}

std::string FillIn(const std::string& text, std::initializer_list<std::string> values) {
  const std::vector<std::string> fill(values);
  std::string filled;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char next = i + 1 < text.size() ? text[i + 1] : '\0';
    if (text[i] == '%' && next >= '1' && next <= '9' &&
        static_cast<std::size_t>(next - '1') < fill.size()) {
      filled += fill[static_cast<std::size_t>(next - '1')];
      ++i;
    } else {
      filled += text[i];
    }
  }
  return filled;
}

std::string WordsText(const MessageTable& messages, const WordsFigures& words) {
  const auto number = [&](std::int64_t n) { return GroupDigits(n, messages.mDigitGroupSeparator); };
  switch (words.left_out) {
    case WordsLeftOut::kNoList:
      return messages.mWordsNoList;
    case WordsLeftOut::kUnreadable:
      return FillIn(messages.mWordsUnreadable, {words.list});
    case WordsLeftOut::kNoWordLength:
      return FillIn(messages.mWordsNoLength,
                    {words.list, number(static_cast<std::int64_t>(words.missing_length))});
    case WordsLeftOut::kNone:
      break;
  }
  const auto& [top_phrase, top_matches] =
      words.top.empty() ? std::pair<std::string, std::int64_t>() : words.top.front();
  return FillIn(messages.mWordsSentence, {number(words.at_least), number(words.phrases), words.list,
                                          top_phrase, number(top_matches)});
}

std::optional<Verdict> MakeVerdict(const MessageTable& messages, const SearchCounts& counts,
                                   const CountFigures& figures) {
  if (figures.no_letters) return Verdict{Judgement::kNoLetters, messages.mVerdictNoLetters, {}};
  if (!figures.Complete()) return std::nullopt;
  const auto number = [&](std::int64_t n) { return GroupDigits(n, messages.mDigitGroupSeparator); };

  Verdict verdict;
  std::vector<std::string> compared;
  // Each comparison worked out: whether it found the phrase ordinary.
  std::vector<bool> ordinary;
  if (const std::optional<BaselineFigures>& b = figures.baseline; b && b->phrases > 0) {
    compared.push_back(FillIn(messages.mVerdictRandom, {number(b->at_least), number(b->phrases)}));
    ordinary.push_back(OrdinaryShare(b->at_least, b->phrases));
  }
  if (const std::optional<WordsFigures>& w = figures.words; w && w->phrases > 0) {
    compared.push_back(FillIn(messages.mVerdictWords, {number(w->at_least), number(w->phrases)}));
    ordinary.push_back(OrdinaryShare(w->at_least, w->phrases));
  }
  std::string text =
      FillIn(messages.mVerdictCount, {number(counts.MatchCount), number(counts.VariantCount)});
  if (figures.range) {
    const SweepSummary summary = SummarizeSweep(*figures.range, figures.sweep);
    if (summary.percentile) {
      verdict.percentile = summary.percentile;
      text += ", " + FillIn(messages.mVerdictPercentile,
                            {std::to_string(*summary.percentile), number(figures.range->from),
                             number(figures.range->to)});
      if (ordinary.empty()) {
        // Without a comparison the totals are the comparison: how many of them are
        // reached at least as often as 666.
        const auto totals = static_cast<std::int64_t>(figures.sweep.size());
        std::int64_t reached = 0;
        for (const std::int64_t c : figures.sweep) reached += c >= *summary.count_666 ? 1 : 0;
        ordinary.push_back(OrdinaryShare(reached, totals));
      }
    }
  }
  if (ordinary.empty()) return std::nullopt;

  if (!compared.empty()) {
    std::string joined = compared[0];
    if (compared.size() > 1) joined += " " + messages.mVerdictAnd + " " + compared[1];
    text += messages.mVerdictClauseMark + " " + FillIn(messages.mVerdictAsOften, {joined});
  }
  bool any_ordinary = false;
  for (const bool o : ordinary) any_ordinary = any_ordinary || o;
  verdict.judgement = any_ordinary ? Judgement::kOrdinary : Judgement::kUnusual;
  verdict.text =
      (any_ordinary ? messages.mVerdictOrdinary : messages.mVerdictUnusual) + ": " + text + ".";
  return verdict;
}

}  // namespace quarvex
