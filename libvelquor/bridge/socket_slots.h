#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace libvelquor {

// The slots of a pool's bridge sockets: sized once by the pool's start, one per route; a new socket
// takes the first free slot, a failed one leaves its slot for its replacement or gets it back.
// `Socket` is a nullable handle (a shared pointer in the pool). No I/O.
template <typename Socket>
class SocketSlots {
 public:
  using const_iterator = typename std::vector<Socket>::const_iterator;

  std::size_t size() const noexcept { return slots_.size(); }
  bool sized() const noexcept { return !slots_.empty(); }
  // Sizes the slots unless they are sized already; false then.
  bool size_once(std::size_t count) {
    if (sized()) return false;
    slots_.resize(count);
    return true;
  }

  std::optional<std::size_t> first_free() const noexcept {
    for (std::size_t index = 0; index < slots_.size(); ++index) {
      if (!slots_[index]) return index;
    }
    return std::nullopt;
  }
  // Into the first free slot; false when every slot is taken.
  bool add(Socket socket) {
    const std::optional<std::size_t> index = first_free();
    if (!index) return false;
    slots_[*index] = std::move(socket);
    return true;
  }
  void put(std::size_t index, Socket socket) { slots_.at(index) = std::move(socket); }
  // Empties the slot and returns what it held (empty for an index out of range).
  Socket take(std::size_t index) {
    if (index >= slots_.size()) return Socket();
    return std::exchange(slots_[index], Socket());
  }
  // A copy: callers go on while the slots change under them.
  Socket at(std::size_t index) const { return index < slots_.size() ? slots_[index] : Socket(); }

  // The occupied slots' sockets in slot order.
  std::vector<Socket> occupied() const {
    std::vector<Socket> result;
    result.reserve(slots_.size());
    for (const Socket& socket : slots_) {
      if (socket) result.push_back(socket);
    }
    return result;
  }

  const_iterator begin() const noexcept { return slots_.begin(); }
  const_iterator end() const noexcept { return slots_.end(); }

 private:
  std::vector<Socket> slots_;
};

}  // namespace libvelquor
