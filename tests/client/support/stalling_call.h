#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

// A call into another process as a test stands in for it: each call waits until released (a
// process that hangs, or takes its time), bounded by a hang guard; counts the calls that came.
// Any thread.
class StallingCall {
 public:
  // Called where the program would call the other process.
  void operator()() {
    std::unique_lock lock(mutex_);
    ++calls_;
    changed_.notify_all();
    changed_.wait_for(lock, std::chrono::seconds(60), [this] { return released_; });
  }
  // Waits until `count` calls have come; false once `limit` has passed first.
  bool wait_until_called(int count, std::chrono::milliseconds limit) {
    std::unique_lock lock(mutex_);
    return changed_.wait_for(lock, limit, [&] { return calls_ >= count; });
  }
  void release() {
    {
      std::lock_guard lock(mutex_);
      released_ = true;
    }
    changed_.notify_all();
  }
  int calls() {
    std::lock_guard lock(mutex_);
    return calls_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int calls_ = 0;
  bool released_ = false;
};
