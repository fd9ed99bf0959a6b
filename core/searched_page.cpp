// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/searched_page.h"

#include <memory>

#include "core/search_trace.h"
#include "report/page_stream.h"

namespace quarvex {
namespace {

// Turns each match into its section of the page, with the texts in force when it was
// found.
class SectionWriter final : public MatchSink {
 public:
  SectionWriter(PageStream& page, const MessageTable& messages,
                const std::vector<std::string>* lines)
      : page_(page), messages_(&messages), lines_(lines) {}

  void SetMessages(const MessageTable& messages) { messages_ = &messages; }

  void OnMatch(const LetterTables& tables, std::string_view phrase,
               const FoundVariant& match) override {
    page_.Section(tables, *messages_, phrase, match);
    if (lines_ == nullptr) return;
    const auto index = static_cast<std::size_t>(match.earlier_matches);
    if (index < lines_->size()) page_.SectionLine((*lines_)[index]);
  }

 private:
  PageStream& page_;
  const MessageTable* messages_;
  const std::vector<std::string>* lines_;
};

// Sections held in memory, for the plain searcher's single run.
class BufferSink final : public PageSink {
 public:
  void Append(std::string_view bytes) override { bytes_.append(bytes); }
  Status Close() override { return Status::Ok(); }
  const std::string& bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The fast searcher runs twice: once to count, which is what the user waits for and
// may stop, and once more, retracing the first run, to stream the sections into the
// page whose head needed the counts. The second search costs milliseconds besides the
// writing itself, and memory stays the same whatever the page's size.
Status SearchAndStreamPage(SearchSession& session, SearchHost& host, const ShortString& phrase,
                           const MessageTable& messages, PageTarget* target,
                           const CountCodePage& code, const PagePhrase& heading,
                           const std::vector<std::string>* lines, int* result, bool* cut_short) {
  if (target == nullptr) {
    // Without a page nothing is retraced: the count-only searcher gives the same counters
    // many times faster.
    *result = SearchVariants(session, host, phrase, SearchEngine::kCountOnly);
    return Status::Ok();
  }
  TracingHost tracing(host, messages);
  *result = SearchVariants(session, tracing, phrase, SearchEngine::kFast);

  Status status;
  const std::unique_ptr<PageSink> sink = target->Open(&status);
  if (!sink) return status;
  PageStream page(*sink, &code);
  page.Head(messages, heading, session.Counts());
  const SearchTrace& trace = tracing.trace();
  SectionWriter sections(page, trace.texts.front().second, lines);
  // Writing a big page takes the web page's worker a while: its stop button is heard
  // between the sections too.
  RetracingHost retracing(
      trace, [&](const MessageTable& texts) { sections.SetMessages(texts); }, &host);
  SearchSession replay;
  replay.tables = session.tables;
  replay.matches = &sections;
  SearchVariants(replay, retracing, phrase, SearchEngine::kFast);
  if (retracing.StoppedByHost()) {
    session.StopRequested = true;
    *result = 0;
    *cut_short = true;
  }
  return page.Finish();
}

// The plain searcher is the reference and keeps the simple way: one run whose sections
// gather in memory, then the page.
Status SearchAndWritePage(SearchSession& session, SearchHost& host, const ShortString& phrase,
                          const MessageTable& messages, PageTarget* target,
                          const CountCodePage& code, const PagePhrase& heading,
                          const std::vector<std::string>* lines, int* result) {
  BufferSink body;
  PageStream sections_page(body, &code);
  SectionWriter sections(sections_page, messages, lines);
  session.matches = target != nullptr ? &sections : nullptr;
  *result = SearchVariants(session, host, phrase, SearchEngine::kPlain);
  session.matches = nullptr;
  if (target == nullptr) return Status::Ok();
  sections_page.Flush();

  Status status;
  const std::unique_ptr<PageSink> sink = target->Open(&status);
  if (!sink) return status;
  PageStream page(*sink, &code);
  page.Head(messages, heading, session.Counts());
  page.Body(body.bytes());
  return page.Finish();
}

}  // namespace

SearchedPage SearchWithPage(SearchSession& session, SearchHost& host, const ShortString& phrase,
                            SearchEngine engine, const MessageTable& messages, PageTarget* target,
                            const CountCodePage& code, const PagePhrase* heading,
                            const std::vector<std::string>* section_lines) {
  // Without a heading of its own the page shows the phrase as it was searched.
  const std::string searched_phrase =
      heading == nullptr ? code.Decode(phrase.substr(0, kShortStringMaxLength)) : std::string();
  const PagePhrase shown = heading != nullptr ? *heading : PagePhrase{searched_phrase, {}};
  SearchedPage searched;
  searched.page_status =
      engine == SearchEngine::kPlain
          ? SearchAndWritePage(session, host, phrase, messages, target, code, shown, section_lines,
                               &searched.result)
          : SearchAndStreamPage(session, host, phrase, messages, target, code, shown, section_lines,
                                &searched.result, &searched.page_cut_short);
  return searched;
}

}  // namespace quarvex
