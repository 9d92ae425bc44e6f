#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "client/netbase/connection_info.h"

// What a UDP datagram filter decides: pass it unchanged, drop it, it was changed in place (send
// it with a fresh checksum), or new packets are to be injected instead.
enum class UdpPacketVerdict : uint8_t { Pass = 0, Drop = 1, Modified = 3, Replaced = 4 };

// An object the capture side asks about UDP datagrams of interest. The base gives no verdict.
class UdpPacketFilter {
 public:
  virtual ~UdpPacketFilter() = default;

  virtual std::optional<UdpPacketVerdict> filter_outbound(const ConnectionInfo& connection,
                                                          std::span<const uint8_t> payload) {
    (void)connection;
    (void)payload;
    return std::nullopt;
  }
  virtual std::optional<UdpPacketVerdict> filter_inbound(const ConnectionInfo& connection,
                                                         std::span<const uint8_t> payload) {
    (void)connection;
    (void)payload;
    return std::nullopt;
  }
};
