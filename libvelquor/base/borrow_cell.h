#pragma once

#include <atomic>
#include <cstdint>
#include <stdexcept>

#include "libvelquor/export.h"

namespace libvelquor {

// Run-time borrow guard of a container that the library's I/O thread and the program may both
// touch. It never waits: an overlapping borrow is a std::logic_error instead of a data race.
class VELQUOR_API BorrowCell {
 public:
  class Immutable {
   public:
    explicit Immutable(const BorrowCell& cell) : cell_(&cell) { cell_->acquire_immutable(); }
    Immutable(Immutable&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    Immutable& operator=(Immutable&&) = delete;
    ~Immutable() {
      if (cell_ != nullptr) cell_->release_immutable();
    }

   private:
    const BorrowCell* cell_;
  };

  class Mutable {
   public:
    explicit Mutable(BorrowCell& cell) : cell_(&cell) { cell_->acquire_mutable(); }
    Mutable(Mutable&& other) noexcept : cell_(other.cell_) { other.cell_ = nullptr; }
    Mutable(const Mutable&) = delete;
    Mutable& operator=(const Mutable&) = delete;
    Mutable& operator=(Mutable&&) = delete;
    ~Mutable() { release(); }
    void release() noexcept {
      if (cell_ != nullptr) cell_->release_mutable();
      cell_ = nullptr;
    }

   private:
    BorrowCell* cell_;
  };

  BorrowCell() noexcept = default;
  BorrowCell(const BorrowCell&) = delete;
  BorrowCell& operator=(const BorrowCell&) = delete;

  Immutable borrow() const { return Immutable(*this); }
  Mutable borrow_mut() { return Mutable(*this); }

  int64_t immutable_count() const noexcept { return immutable_.load(); }
  bool mutable_taken() const noexcept { return mutable_.load(); }

  static constexpr const char* kMutableTaken = "Mutable reference has been already taken.";
  static constexpr const char* kImmutableHeld =
      "Not allowed to take mutable reference when there is an immutable one.";

 private:
  void acquire_immutable() const {
    // Count first, then look at the writer flag, so a writer that raced past its own count
    // check always sees this reader or is seen by it.
    immutable_.fetch_add(1);
    if (mutable_.load()) {
      immutable_.fetch_sub(1);
      throw std::logic_error(kMutableTaken);
    }
  }
  void release_immutable() const noexcept { immutable_.fetch_sub(1); }
  void acquire_mutable() {
    if (mutable_.exchange(true)) throw std::logic_error(kMutableTaken);
    if (immutable_.load() != 0) {
      mutable_.store(false);
      throw std::logic_error(kImmutableHeld);
    }
  }
  void release_mutable() noexcept { mutable_.store(false); }

  mutable std::atomic<int64_t> immutable_{0};
  std::atomic<bool> mutable_{false};
};

}  // namespace libvelquor
