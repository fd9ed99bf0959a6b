// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>

namespace quarvex {

// The outcome of a file operation of the core. The core never throws across its
// interface: a failure comes back as a Status naming the file and the system's reason,
// and the windows or the command line turn it into the text the user sees.
class Status {
 public:
  enum class Code { kOk, kCreateFailed, kWriteFailed };

  Status() = default;
  static Status Ok() { return Status(); }
  // The file at `path` could not be created or opened for writing.
  static Status CreateFailed(std::string path, std::string reason) {
    return Status(Code::kCreateFailed, std::move(path), std::move(reason));
  }
  // Writing, flushing or replacing the file at `path` failed after it was opened.
  static Status WriteFailed(std::string path, std::string reason) {
    return Status(Code::kWriteFailed, std::move(path), std::move(reason));
  }

  bool ok() const { return code_ == Code::kOk; }
  Code code() const { return code_; }
  const std::string& path() const { return path_; }
  // The system's reason (strerror text), empty when ok.
  const std::string& reason() const { return reason_; }

 private:
  Status(Code code, std::string path, std::string reason)
      : code_(code), path_(std::move(path)), reason_(std::move(reason)) {}

  Code code_ = Code::kOk;
  std::string path_;
  std::string reason_;
};

}  // namespace quarvex
