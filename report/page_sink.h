// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/status.h"

namespace quarvex {

// Takes the bytes of one result page in order: a file, a buffer, chunks handed to the
// browser. Nothing here holds the whole page.
class PageSink {
 public:
  virtual ~PageSink() = default;

  // Appends `bytes` to the page. After a failure further bytes are dropped, and Close
  // reports the failure.
  virtual void Append(std::string_view bytes) = 0;
  // Ends the page and releases it: Ok, or WriteFailed naming the page with the
  // system's reason.
  virtual Status Close() = 0;
};

// Where a count's page goes. The page is opened once the figures it starts with are
// known, which is at the end of the search.
class PageTarget {
 public:
  virtual ~PageTarget() = default;

  // The name the boxes give the page: its path.
  virtual const std::string& Path() const = 0;
  // Starts a new page, replacing any earlier one. Returns null when the page cannot be
  // created, with *status set to CreateFailed (path and reason).
  virtual std::unique_ptr<PageSink> Open(Status* status) = 0;
  // Whether the page goes to the user's browser as a download, not into a file at Path().
  virtual bool Downloaded() const { return false; }
};

}  // namespace quarvex
