#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <boost/container/small_vector.hpp>

#include "libvelquor/base/buffer.h"

// Released packets' blocks are kept for the next packets of their thread (1), or go back to the
// heap at once under AddressSanitizer (0), so that a use after a packet's release is caught.
#if defined(__SANITIZE_ADDRESS__)
#define VELQUOR_KEEP_PACKET_BLOCKS 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELQUOR_KEEP_PACKET_BLOCKS 0
#endif
#endif
#ifndef VELQUOR_KEEP_PACKET_BLOCKS
#define VELQUOR_KEEP_PACKET_BLOCKS 1
#endif

namespace libvelquor {

class BridgePoolSocket;

// One bridge socket a data packet was first sent to, and what became of it there.
struct Delivery {
  std::weak_ptr<BridgePoolSocket> socket;
  uint32_t rtt_ms = 0;
  bool confirmed = false;  // with rtt_ms: the round-trip time of the confirmation
  bool lost_reported = false;
};

// One encoded bridge packet, shared between the pool's outbound queue and the send queues of its
// sockets, so that every socket writes the same bytes without copying them.
struct OutboundPacket {
  std::chrono::steady_clock::time_point created_at;
  std::optional<uint64_t> number;  // data packets only
  Buffer bytes;
  boost::container::small_vector<Delivery, 4> deliveries;
  bool queued = false;  // in the pool's outbound queue

  bool is_confirmed() const noexcept {
    for (const Delivery& delivery : deliveries) {
      if (delivery.confirmed) return true;
    }
    return false;
  }
};

// A new packet whose bytes have room for `capacity` bytes in the packet's own allocation: one heap
// allocation for the shared packet and its bytes (the bytes move out only if they grow past it).
std::shared_ptr<OutboundPacket> make_outbound_packet(std::size_t capacity);

}  // namespace libvelquor
