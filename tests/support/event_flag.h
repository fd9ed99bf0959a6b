// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace quarvex::testing {

// Something that happens once on one thread and is waited for on another: a count's
// thread waits in a test hook until the list has got to a given row.
class EventFlag {
 public:
  // How long a wait lasts at most: far longer than any event of a test takes, so that
  // only a hang reaches it, and it fails in seconds rather than at the runner's timeout.
  static constexpr std::chrono::seconds kBound{30};

  void Set() {
    {
      std::lock_guard lock(mutex_);
      set_ = true;
    }
    changed_.notify_all();
  }

  // Waits until Set has been called; false when kBound passed first.
  bool Wait() {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, kBound, [this] { return set_; });
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool set_ = false;
};

}  // namespace quarvex::testing
