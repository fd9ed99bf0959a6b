// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "report/page_sink.h"

namespace quarvex {

// The result page of the web page: streamed out of the worker in chunks of this size
// (QuarvexPageChunk), so neither side ever holds a second whole copy of a big page.
inline constexpr std::size_t kPageChunkBytes = 1 << 20;

// A page target whose pages go to the page's JavaScript, under the name `name`.
class ChunkPageTarget final : public PageTarget {
 public:
  explicit ChunkPageTarget(std::string name) : name_(std::move(name)) {}

  const std::string& Path() const override { return name_; }
  // Always succeeds; tells the page that a new page starts.
  std::unique_ptr<PageSink> Open(Status* status) override;
  bool Downloaded() const override { return true; }

 private:
  std::string name_;
};

}  // namespace quarvex
