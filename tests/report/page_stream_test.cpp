// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/page_stream.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quarvex {
namespace {

// Keeps every piece the stream hands on, as it was handed.
class PieceSink final : public PageSink {
 public:
  void Append(std::string_view bytes) override { pieces.emplace_back(bytes); }
  Status Close() override {
    closed = true;
    return Status::Ok();
  }

  std::vector<std::string> pieces;
  bool closed = false;
};

// The arguments of one section, with everything but the number and the tier fixed.
struct Section {
  std::int64_t number;
  int tier;
};

class PageStreamTest : public ::testing::Test {
 protected:
  PageStreamTest() {
    SetActiveAlphabet(tables_, "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
  }

  static FoundVariant Match(const Section& s) {
    return {.Columns = 10, .FirstColumn = 1, .Tier = s.tier, .earlier_matches = s.number};
  }
  void Append(ReportState& report, const Section& s) const {
    AppendMatchSection(report, tables_, messages_, kPhrase, Match(s));
  }
  void Write(PageStream& page, const Section& s) const {
    page.Section(tables_, messages_, kPhrase, Match(s));
  }

  static constexpr std::string_view kPhrase = "Fig leaf";
  LetterTables tables_;
  MessageTable messages_;
};

// Every tier holds more than the flush size, so the buffer is handed on inside each of
// them: the page must still read as one written in a single piece, each tier heading
// once, and no piece may hold more than the flush size and one section.
TEST_F(PageStreamTest, SectionsPastTheFlushSizeGiveThePageWrittenInOnePiece) {
  // A section under a heading, then one without: the size of most.
  ReportState two_sections;
  Append(two_sections, {0, 1});
  const std::size_t first = two_sections.ReportBody.size();
  Append(two_sections, {1, 1});
  const std::size_t per_tier =
      PageStream::kFlushBytes / (two_sections.ReportBody.size() - first) + 2;
  std::vector<Section> sections;
  for (const int tier : {1, 2, 3}) {
    for (std::size_t i = 0; i < per_tier; ++i) {
      sections.push_back({static_cast<std::int64_t>(sections.size()), tier});
    }
  }
  const SearchCounts counts{1000000, static_cast<std::int64_t>(sections.size()),
                            static_cast<std::int64_t>(per_tier),
                            static_cast<std::int64_t>(per_tier)};

  ReportState whole;
  std::size_t largest_section = 0;
  for (const Section& s : sections) {
    const std::size_t before = whole.ReportBody.size();
    Append(whole, s);
    largest_section = std::max(largest_section, whole.ReportBody.size() - before);
  }
  const std::string expected =
      PageHead(messages_, {kPhrase}, counts) + whole.ReportBody + PageTail();
  ASSERT_GT(whole.ReportBody.size(), 3 * PageStream::kFlushBytes);

  PieceSink sink;
  PageStream page(sink);
  page.Head(messages_, {kPhrase}, counts);
  for (const Section& s : sections) Write(page, s);
  EXPECT_TRUE(page.Finish().ok());
  EXPECT_TRUE(sink.closed);

  std::string written;
  for (const std::string& piece : sink.pieces) written += piece;
  EXPECT_TRUE(written == expected) << "the streamed page differs from the page in one piece ("
                                   << written.size() << " bytes against " << expected.size() << ")";
  for (const char* heading : {"<a name=\"best\">", "<a name=\"good\">", "<a name=\"lo\">"}) {
    std::size_t times = 0;
    for (std::size_t at = 0; (at = written.find(heading, at)) != std::string::npos; ++at) ++times;
    EXPECT_EQ(times, 1u) << heading;
  }
  for (std::size_t i = 0; i < sink.pieces.size(); ++i) {
    EXPECT_LE(sink.pieces[i].size(), PageStream::kFlushBytes + largest_section)
        << "piece " << i << " of " << sink.pieces.size();
  }
}

}  // namespace
}  // namespace quarvex
