#pragma once

#include <QMetaType>

#include <boost/asio/ip/address.hpp>

#include <cstddef>
#include <cstdint>
#include <string>

#include "client/netbase/socket_address.h"

struct ParsedPacket;

// Direction of a captured packet: outbound packets leave this machine.
enum class PacketDirection : uint8_t { inbound = 0, outbound = 1 };

// One flow as the capture side sees it, always oriented from the local application: the source is
// the game's socket on this machine, the destination the remote peer. A small value type without
// heap members, usable as a hash key.
struct ConnectionInfo {
  using Address = boost::asio::ip::address;

  ConnectionInfo() noexcept = default;
  // Explicit values; the ports are in host order.
  ConnectionInfo(uint8_t protocol, uint16_t src_port, uint16_t dst_port, const Address& src_address,
                 const Address& dst_address) noexcept;
  // From a pair of socket addresses, each read by its own family (an IPv4 record is never read
  // through its IPv6 field). The local address is the source.
  ConnectionInfo(uint8_t protocol, const SocketAddress& local,
                 const SocketAddress& remote) noexcept;
  // From a captured TCP or UDP packet: for an outbound packet the packet's source is the source;
  // for an inbound one the two ends are swapped, so both directions of a flow give one record.
  // A packet without its transport header gives ports 0.
  ConnectionInfo(uint8_t protocol, const ParsedPacket& packet, PacketDirection direction) noexcept;

  // Sets `dst_mapped_v4` from `dst_address` when that is an IPv4-mapped IPv6 address.
  void normalize_destination() noexcept;

  // The destination that classification and rule matching use: the mapped IPv4 form when there is
  // one, else the destination when it is specified, else 0.0.0.0.
  Address effective_destination() const noexcept;

  // "[UDP] 192.168.1.10:50000 -> 203.0.113.7:27015"; "?" for a protocol other than ICMP, TCP, UDP.
  std::string to_string() const;

  friend bool operator==(const ConnectionInfo& a, const ConnectionInfo& b) noexcept {
    return a.protocol == b.protocol && a.src_address == b.src_address && a.src_port == b.src_port &&
           a.dst_address == b.dst_address && a.dst_port == b.dst_port;
  }

  uint8_t protocol = 0;
  Address src_address;
  Address dst_address;
  uint16_t src_port = 0;
  uint16_t dst_port = 0;
  uint16_t src_port_net = 0;
  uint16_t dst_port_net = 0;
  Address dst_mapped_v4;
};

// The hash of hash containers keyed by a flow: TCP or not, source address, source port,
// destination address, destination port. Scope ids and the derived fields take no part.
std::size_t connection_info_hash(const ConnectionInfo& info) noexcept;

// Hash of one address over its bytes (4 or 16; the scope id is not hashed).
std::size_t address_hash(const boost::asio::ip::address& address) noexcept;

struct ConnectionInfoHash {
  std::size_t operator()(const ConnectionInfo& info) const noexcept {
    return connection_info_hash(info);
  }
};

template <>
struct std::hash<ConnectionInfo> : ConnectionInfoHash {};

// The record travels in queued signals under this name.
using ProxyConn = ConnectionInfo;
Q_DECLARE_METATYPE(ConnectionInfo)
