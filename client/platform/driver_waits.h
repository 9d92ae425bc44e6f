#pragma once

// What the in-process drivers (and the TAP packet-filter driver) share for the helpers through
// which a test waits for the driver's own threads or for the program's threads on the driver.

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <utility>

// A hang guard for those helpers, not a timing expectation: generous enough that a loaded
// machine never trips it.
inline constexpr std::chrono::seconds kDriverHelperWaitLimit{60};

// Waits on `changed` with `lock` held until `done` holds; false once the hang guard has passed.
template <typename Done>
bool wait_for_driver(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                     Done done) {
  return changed.wait_for(lock, kDriverHelperWaitLimit, std::move(done));
}

// The callers that are inside a driver's wait for events right now (the program's capture loop
// waits there once it has set its adapters up). Has a lock of its own, so a driver may change it
// with or without holding its own lock.
class DriverWaiters {
 public:
  // Counts its caller among the waiters for as long as it lives.
  class Mark {
   public:
    explicit Mark(DriverWaiters& waiters) : waiters_(waiters) { waiters_.change(+1); }
    ~Mark() { waiters_.change(-1); }
    Mark(const Mark&) = delete;
    Mark& operator=(const Mark&) = delete;

   private:
    DriverWaiters& waiters_;
  };

  // Waits until someone waits on the driver; false once the hang guard has passed.
  bool wait_until_present() {
    std::unique_lock lock(mutex_);
    return wait_for_driver(changed_, lock, [this] { return count_ > 0; });
  }

 private:
  void change(int step) {
    std::lock_guard lock(mutex_);
    count_ = step > 0 ? count_ + 1 : count_ - 1;
    changed_.notify_all();
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  std::size_t count_ = 0;
};
