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
    explicit Immutable(const BorrowCell& cell) : m_cell(&cell) { m_cell->acquire_immutable(); }
    Immutable(Immutable&& other) noexcept : m_cell(other.m_cell) { other.m_cell = nullptr; }
    Immutable(const Immutable&) = delete;
    Immutable& operator=(const Immutable&) = delete;
    Immutable& operator=(Immutable&&) = delete;
    ~Immutable() {
      if (m_cell != nullptr) m_cell->release_immutable();
    }

   private:
    const BorrowCell* m_cell;
  };

  class Mutable {
   public:
    explicit Mutable(BorrowCell& cell) : m_cell(&cell) { m_cell->acquire_mutable(); }
    Mutable(Mutable&& other) noexcept : m_cell(other.m_cell) { other.m_cell = nullptr; }
    Mutable(const Mutable&) = delete;
    Mutable& operator=(const Mutable&) = delete;
    Mutable& operator=(Mutable&&) = delete;
    ~Mutable() { release(); }
    void release() noexcept {
      if (m_cell != nullptr) m_cell->release_mutable();
      m_cell = nullptr;
    }

   private:
    BorrowCell* m_cell;
  };

  BorrowCell() noexcept = default;
  BorrowCell(const BorrowCell&) = delete;
  BorrowCell& operator=(const BorrowCell&) = delete;

  Immutable borrow() const { return Immutable(*this); }
  Mutable borrow_mut() { return Mutable(*this); }

  int64_t immutable_count() const noexcept { return m_immutable.load(); }
  bool mutable_taken() const noexcept { return m_mutable.load(); }

  static constexpr const char* kMutableTaken = "Mutable reference has been already taken.";
  static constexpr const char* kImmutableHeld =
      "Not allowed to take mutable reference when there is an immutable one.";

 private:
  void acquire_immutable() const {
    // Count first, then look at the writer flag, so a writer that raced past its own count
    // check always sees this reader or is seen by it.
    m_immutable.fetch_add(1);
    if (m_mutable.load()) {
      m_immutable.fetch_sub(1);
      throw std::logic_error(kMutableTaken);
    }
  }
  void release_immutable() const noexcept { m_immutable.fetch_sub(1); }
  void acquire_mutable() {
    if (m_mutable.exchange(true)) throw std::logic_error(kMutableTaken);
    if (m_immutable.load() != 0) {
      m_mutable.store(false);
      throw std::logic_error(kImmutableHeld);
    }
  }
  void release_mutable() noexcept { m_mutable.store(false); }

  mutable std::atomic<int64_t> m_immutable{0};
  std::atomic<bool> m_mutable{false};
};

}  // namespace libvelquor
