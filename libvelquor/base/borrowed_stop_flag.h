#pragma once

#include <atomic>
#include <memory>

namespace libvelquor {

// The API's shared stop flag; replaced by a fresh one at every start.
using StopFlag = std::shared_ptr<std::atomic<bool>>;

// A weak reference to the stop flag that coroutines and tasks carry while they run. A flag that
// no longer exists reads as not set.
class BorrowedStopFlag {
 public:
  BorrowedStopFlag() = default;
  explicit BorrowedStopFlag(const StopFlag& flag) : flag_(flag) {}

  bool is_stop_requested() const {
    const auto flag = flag_.lock();
    return flag && flag->load();
  }

 private:
  std::weak_ptr<std::atomic<bool>> flag_;
};

}  // namespace libvelquor
