#pragma once

#include <mutex>
#include <utility>

// A value with its own mutex; every access holds the lock.
template <typename T>
class Guarded {
 public:
  Guarded() = default;
  explicit Guarded(T value) : value_(std::move(value)) {}
  Guarded(const Guarded&) = delete;
  Guarded& operator=(const Guarded&) = delete;

  void assign(T value) {
    std::lock_guard lock(mutex_);
    value_ = std::move(value);
  }

  void swap(T& other) {
    std::lock_guard lock(mutex_);
    using std::swap;
    swap(value_, other);
  }

  T copy() const {
    std::lock_guard lock(mutex_);
    return value_;
  }

  // Scoped access: the lock is held while the returned object lives.
  class Locked {
   public:
    explicit Locked(Guarded& guarded) : lock_(guarded.mutex_), value_(guarded.value_) {}
    T& operator*() { return value_; }
    T* operator->() { return &value_; }

   private:
    std::unique_lock<std::mutex> lock_;
    T& value_;
  };
  Locked lock() { return Locked(*this); }

  // The mutex, for code that builds its own statements under the same lock.
  std::mutex& mutex() { return mutex_; }
  // The value without the lock, for callers that hold mutex() themselves.
  T& unlocked_value() { return value_; }

 private:
  mutable std::mutex mutex_;
  T value_{};
};
