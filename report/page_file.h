// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>

#include "report/page_sink.h"

namespace quarvex {

// A page written to a file: created or truncated when opened, written as the bytes
// come, closed by Close.
class PageFile final : public PageTarget {
 public:
  explicit PageFile(std::string path) : path_(std::move(path)) {}

  const std::string& Path() const override { return path_; }
  std::unique_ptr<PageSink> Open(Status* status) override;

 private:
  std::string path_;
};

}  // namespace quarvex
