// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/chunk_page.h"

#include "web/page_imports.h"

namespace quarvex {
namespace {

// Gathers the small appends of the page into chunks of kPageChunkBytes.
class ChunkPageSink final : public PageSink {
 public:
  ChunkPageSink() { buffer_.reserve(kPageChunkBytes); }

  void Append(std::string_view bytes) override {
    while (!bytes.empty()) {
      // The buffer is flushed as soon as it fills, so there is room for at least one byte here and
      // the loop always advances. Appending 2.5 MiB to an empty buffer sends two full chunks and
      // keeps half a MiB.
      const std::size_t room = kPageChunkBytes - buffer_.size();
      const std::size_t taken = bytes.size() < room ? bytes.size() : room;
      buffer_.append(bytes.substr(0, taken));
      bytes.remove_prefix(taken);
      if (buffer_.size() == kPageChunkBytes) Flush();
    }
  }

  Status Close() override {
    // Sends the last, partly filled chunk; a page that ends exactly on a chunk boundary sends
    // nothing more.
    Flush();
    return Status::Ok();
  }

 private:
  void Flush() {
    if (buffer_.empty()) return;
    QuarvexPageChunk(buffer_.data(), static_cast<int>(buffer_.size()));
    buffer_.clear();
  }

  std::string buffer_;
};

}  // namespace

std::unique_ptr<PageSink> ChunkPageTarget::Open(Status* status) {
  *status = Status::Ok();
  // Must come before the new sink's first chunk, because it makes the page drop the chunks it
  // holds.
  QuarvexPageOpened();
  return std::make_unique<ChunkPageSink>();
}

}  // namespace quarvex
