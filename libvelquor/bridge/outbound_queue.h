#pragma once

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <boost/container/devector.hpp>

#include "libvelquor/base/borrow_cell.h"
#include "libvelquor/base/ping.h"
#include "libvelquor/bridge/outbound_packet.h"

namespace libvelquor {

// A pool's data packets from their first send until the sockets have confirmed them or they
// expire, in sending order, with the count of those that no socket has confirmed yet. Every walk
// and change takes the queue's borrow guard, so a callback fired during one cannot change the
// queue under it. No I/O.
class OutboundQueue {
 public:
  using TimePoint = std::chrono::steady_clock::time_point;
  using Packet = std::shared_ptr<OutboundPacket>;

  // A packet of a reliable (TCP) original connection that a socket has confirmed goes after this
  // age; one of an unreliable (UDP) original connection goes after the longer one, confirmed or
  // not.
  static constexpr std::chrono::seconds kConfirmedReliableExpiry{1};
  static constexpr std::chrono::seconds kUnreliableExpiry{5};

  // Queues a data packet at its first send. One without a number, or queued already, stays as it
  // is.
  void add(const Packet& packet) {
    if (!packet->number || packet->queued) return;
    auto borrow = cell_.borrow_mut();
    packets_.push_back(packet);
    packet->queued = true;
  }
  // A new data packet went to the sockets: one more that nobody has confirmed yet.
  void count_unconfirmed() noexcept { ++unconfirmed_; }
  uint32_t unconfirmed() const noexcept { return unconfirmed_; }
  std::size_t size() const {
    auto borrow = cell_.borrow();
    return packets_.size();
  }
  // The number of the oldest queued packet that no socket has confirmed.
  std::optional<uint64_t> oldest_unconfirmed_number() const noexcept {
    for (const Packet& packet : packets_) {
      if (packet->number && !packet->is_confirmed()) return packet->number;
    }
    return std::nullopt;
  }

  // Calls `visit(packet)` for each packet in order under the immutable borrow.
  template <typename Visit>
  void for_each(Visit&& visit) const {
    auto borrow = cell_.borrow();
    for (const Packet& packet : packets_) visit(packet);
  }
  // The same under the mutable borrow, for changes to the packets' bytes.
  template <typename Visit>
  void for_each_mutable(Visit&& visit) {
    auto borrow = cell_.borrow_mut();
    for (const Packet& packet : packets_) visit(packet);
  }
  // The packets that `keep(packet)` selects, in order: callers send them once the borrow is gone.
  template <typename Keep>
  std::vector<Packet> select(Keep&& keep) const {
    std::vector<Packet> selected;
    auto borrow = cell_.borrow();
    for (const Packet& packet : packets_) {
      if (keep(*packet)) selected.push_back(packet);
    }
    return selected;
  }

  // The confirmation of packet `number` through `socket` at `now`, all under the mutable borrow:
  // `measured(rtt)` with the round-trip time since the packet's creation, the delivery through
  // `socket` marked confirmed, then `confirmed(rtt, first, complete)`: `first` when no socket had
  // confirmed the packet before, `complete` when every socket it went to that is still open
  // (`open(socket)`, given a possibly empty shared pointer) has confirmed it; a complete packet
  // then leaves the queue. False, calling nothing, when no packet of that number is queued.
  template <typename Measured, typename Confirmed, typename Open>
  bool confirm(uint64_t number, const BridgePoolSocket* socket, TimePoint now, Measured&& measured,
               Confirmed&& confirmed, Open&& open) {
    auto borrow = cell_.borrow_mut();
    const auto found = std::find_if(packets_.begin(), packets_.end(),
                                    [&](const Packet& packet) { return packet->number == number; });
    if (found == packets_.end()) return false;
    const Packet packet = *found;
    const auto elapsed_ms =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - packet->created_at).count();
    const Ping rtt = static_cast<Ping>(std::clamp<int64_t>(
        elapsed_ms, std::numeric_limits<Ping>::min(), std::numeric_limits<Ping>::max()));
    measured(rtt);
    const bool first = !packet->is_confirmed();
    for (Delivery& delivery : packet->deliveries) {
      if (delivery.socket.expired() || delivery.socket.lock().get() != socket) continue;
      delivery.confirmed = true;
      delivery.rtt_ms = static_cast<uint32_t>(rtt);
      if (first && unconfirmed_ != 0) --unconfirmed_;
      break;
    }
    // A socket that is gone or closed can no longer confirm anything: only open ones are waited
    // for.
    bool complete = true;
    for (const Delivery& delivery : packet->deliveries) {
      if (!delivery.confirmed && open(delivery.socket.lock())) complete = false;
    }
    confirmed(rtt, first, complete);
    if (complete) {
      // Confirmed only through sockets it was not first sent to (replacements): it leaves
      // without a confirmed delivery and must not stay counted as unconfirmed.
      if (!packet->is_confirmed() && unconfirmed_ != 0) --unconfirmed_;
      packet->queued = false;
      packets_.erase(found);
    }
    return true;
  }

  // Drops the packets old enough at `now` (see the expiry ages), keeping the order of the rest;
  // `dropped_unreliable(packet)` for each packet of an unreliable connection before it goes.
  template <typename Dropped>
  void erase_obsolete(TimePoint now, bool reliable, Dropped&& dropped_unreliable) {
    auto borrow = cell_.borrow_mut();
    const auto end = std::remove_if(packets_.begin(), packets_.end(), [&](const Packet& packet) {
      const auto age = now - packet->created_at;
      if (reliable) {
        if (age < kConfirmedReliableExpiry || !packet->is_confirmed()) return false;
      } else {
        if (age < kUnreliableExpiry) return false;
        dropped_unreliable(*packet);
        if (!packet->is_confirmed() && unconfirmed_ != 0) --unconfirmed_;
      }
      packet->queued = false;
      return true;
    });
    packets_.erase(end, packets_.end());
  }

 private:
  BorrowCell cell_;
  // Keeps its room as packets pass through: a steady flow allocates nothing.
  boost::container::devector<Packet> packets_;
  uint32_t unconfirmed_ = 0;  // 32 bits: an unpaused UDP flow can exceed 65535
};

}  // namespace libvelquor
