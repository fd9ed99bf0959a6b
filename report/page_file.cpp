// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/page_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/file_io.h"

namespace quarvex {
namespace {

// Writes a page through a file descriptor: PageFile::Open creates the file and passes the
// descriptor to a FileSink, which owns it, remembers the first error and reports it from Close.
class FileSink final : public PageSink {
 public:
  FileSink(std::string path, int fd) : path_(std::move(path)), fd_(fd) {}
  ~FileSink() override {
    if (fd_ >= 0) ::close(fd_);
  }
  FileSink(const FileSink&) = delete;
  FileSink& operator=(const FileSink&) = delete;

  void Append(std::string_view bytes) override {
    // WriteAll's result is kept as an error number, with 0 for success.
    if (error_ == 0 && fd_ >= 0) error_ = WriteAll(fd_, bytes);
  }

  Status Close() override {
    // An earlier write error takes precedence over one from close. Setting fd_ to -1 afterwards
    // keeps the destructor from closing the descriptor twice.
    if (fd_ >= 0 && ::close(fd_) != 0 && error_ == 0) error_ = errno;
    fd_ = -1;
    if (error_ != 0) return Status::WriteFailed(path_, std::strerror(error_));
    return Status::Ok();
  }

 private:
  std::string path_;
  int fd_;
  int error_ = 0;
};

}  // namespace

std::unique_ptr<PageSink> PageFile::Open(Status* status) {
  const int fd = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    *status = Status::CreateFailed(path_, std::strerror(errno));
    return nullptr;
  }
  *status = Status::Ok();
  return std::make_unique<FileSink>(path_, fd);
}

}  // namespace quarvex
