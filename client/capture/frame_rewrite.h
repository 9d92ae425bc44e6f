#pragma once

#include <boost/asio/ip/address.hpp>

#include <cstdint>
#include <cstring>

#include "client/netbase/address_conversion.h"
#include "client/netbase/packet_headers.h"
#include "client/platform/packet_divert.h"

// Small in-place rewrites of a captured frame and its IP packet.
namespace frame_rewrite {

inline void swap_mac_addresses(DivertFrame& frame) {
  std::uint8_t first[6];
  std::memcpy(first, frame.data, 6);
  std::memcpy(frame.data, frame.data + 6, 6);
  std::memcpy(frame.data + 6, first, 6);
}

// A port as it lies in the header (network order).
inline std::uint16_t port_at(const std::uint8_t* field) {
  std::uint16_t port;
  std::memcpy(&port, field, sizeof port);
  return port;
}
inline void set_port(std::uint8_t* field, std::uint16_t network_order) {
  std::memcpy(field, &network_order, sizeof network_order);
}
inline std::uint16_t host_port(const std::uint8_t* field) {
  return static_cast<std::uint16_t>(field[0] << 8 | field[1]);
}

// Writes `address` as the packet's source or destination; false (nothing written) when it is
// not of the packet's IP version.
inline bool set_address(ParsedPacket& packet, PacketEnd end, const boost::asio::ip::address& address) {
  const bool source = end == PacketEnd::source;
  if (packet.ipv4) {
    if (!address.is_v4()) return false;
    write_ipv4_bytes(address.to_v4(), packet.ipv4 + (source ? 12 : 16));
    return true;
  }
  if (packet.ipv6 && address.is_v6()) {
    write_ipv6_bytes(address.to_v6(), packet.ipv6 + (source ? 8 : 24));
    return true;
  }
  return false;
}

// The TCP checksum, then for IPv4 the header checksum.
inline void update_tcp_checksums(ParsedPacket& packet) {
  if (packet.ipv4) {
    ipv4_update_tcp_checksums(packet);
  } else {
    ipv6_update_tcp_checksum(packet);
  }
}

// The UDP checksum, then for IPv4 the header checksum.
inline void update_udp_checksums(ParsedPacket& packet) {
  if (packet.ipv4) {
    ipv4_update_udp_checksum(packet);
    ipv4_update_header_checksum(packet);
  } else {
    ipv6_update_udp_checksum(packet);
  }
}

}  // namespace frame_rewrite
