#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/netbase/connection_info.h"

// What a UDP datagram filter decides: pass it unchanged, drop it, it was changed in place (send
// it with a fresh checksum), or a new datagram is to be sent in its place.
enum class UdpPacketVerdict : uint8_t { Pass = 0, Drop = 1, Modified = 3, Replaced = 4 };

// An object the capture side asks about UDP datagrams of interest. The base gives no verdict.
class UdpPacketFilter {
 public:
  virtual ~UdpPacketFilter() = default;

  // A datagram a game sends; its payload is only read.
  virtual std::optional<UdpPacketVerdict> filter_outbound(const ConnectionInfo& connection,
                                                          std::span<const uint8_t> payload) {
    (void)connection;
    (void)payload;
    return std::nullopt;
  }
  // A datagram that arrives for a game (the flow's source is the game's end). The filter may
  // change the payload where it lies (Modified), or put the payload of a new datagram into
  // `built` (Replaced).
  virtual std::optional<UdpPacketVerdict> filter_inbound(const ConnectionInfo& connection,
                                                         std::span<uint8_t> payload,
                                                         std::vector<uint8_t>& built) {
    (void)connection;
    (void)payload;
    (void)built;
    return std::nullopt;
  }
};
