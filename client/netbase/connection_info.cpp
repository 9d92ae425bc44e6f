/*
 * Builds flow records from explicit values, a socket pair or a captured packet, and hashes them
 * for use as container keys. The constructors fill the ports in both byte orders where they are
 * known and end in normalize_destination(), which derives the mapped IPv4 form that
 * effective_destination() prefers. The hash reads only fields that operator== also compares, so
 * equal records hash alike.
 */
#include "client/netbase/connection_info.h"

#include <boost/container_hash/hash.hpp>
#include <boost/endian/conversion.hpp>
#include <boost/format.hpp>

#include <cstring>

#include "client/netbase/packet_headers.h"

namespace {

using boost::asio::ip::address;
using boost::asio::ip::address_v4;
using boost::asio::ip::address_v6;

// Every family value but `ipv4` is read as IPv6. The scope id is 0 here and in packet_endpoint(),
// because address comparison includes it and records of one flow would otherwise differ.
address read_socket_address(const SocketAddress& socket_address) noexcept {
  if (socket_address.family == AddressFamily::ipv4) {
    return address_v4(socket_address.ipv4);
  }
  return address_v6(socket_address.ipv6, 0);
}

// The header must reach past the address that is read: up to 20 bytes for IPv4, 40 for IPv6.
address packet_endpoint(const ParsedPacket& packet, bool source) noexcept {
  if (packet.ipv4 != nullptr) {
    address_v4::bytes_type bytes;
    std::memcpy(bytes.data(), packet.ipv4 + (source ? 12 : 16), 4);
    return address_v4(bytes);
  }
  if (packet.ipv6 != nullptr) {
    address_v6::bytes_type bytes;
    std::memcpy(bytes.data(), packet.ipv6 + (source ? 8 : 24), 16);
    return address_v6(bytes, 0);
  }
  return address_v4();
}

// The result stays in network order. The copy avoids an unaligned read, as a packet buffer gives
// no alignment for the port.
uint16_t read_port_net(const uint8_t* p) noexcept {
  uint16_t value;
  std::memcpy(&value, p, 2);
  return value;
}

const char* protocol_name(uint8_t protocol) noexcept {
  switch (protocol) {
    case 1:
      return "ICMP";
    case 6:
      return "TCP";
    case 17:
      return "UDP";
    default:
      return "?";
  }
}

}  // namespace

ConnectionInfo::ConnectionInfo(uint8_t protocol, uint16_t src_port, uint16_t dst_port,
                               const Address& src_address, const Address& dst_address) noexcept
    : protocol(protocol),
      src_address(src_address),
      dst_address(dst_address),
      src_port(src_port),
      dst_port(dst_port),
      src_port_net(boost::endian::native_to_big(src_port)),
      dst_port_net(boost::endian::native_to_big(dst_port)) {
  normalize_destination();
}

ConnectionInfo::ConnectionInfo(uint8_t protocol, const SocketAddress& local,
                               const SocketAddress& remote) noexcept
    : protocol(protocol),
      src_address(read_socket_address(local)),
      dst_address(read_socket_address(remote)),
      src_port(boost::endian::big_to_native(local.port_net)),
      dst_port(boost::endian::big_to_native(remote.port_net)),
      src_port_net(local.port_net),
      dst_port_net(remote.port_net) {
  normalize_destination();
}

ConnectionInfo::ConnectionInfo(uint8_t protocol, const ParsedPacket& packet,
                               PacketDirection direction) noexcept
    : protocol(protocol) {
  const bool outbound = direction == PacketDirection::outbound;
  src_address = packet_endpoint(packet, outbound);
  dst_address = packet_endpoint(packet, !outbound);
  // The `protocol` argument picks the header. TCP and UDP both begin with the source port and then
  // the destination port, so one pair of reads serves both.
  const uint8_t* transport = protocol == 6 ? packet.tcp : (protocol == 17 ? packet.udp : nullptr);
  if (transport != nullptr) {
    const uint16_t from = read_port_net(transport);
    const uint16_t to = read_port_net(transport + 2);
    src_port_net = outbound ? from : to;
    dst_port_net = outbound ? to : from;
    src_port = boost::endian::big_to_native(src_port_net);
    dst_port = boost::endian::big_to_native(dst_port_net);
  }
  normalize_destination();
}

void ConnectionInfo::normalize_destination() noexcept {
  if (dst_address.is_v6() && dst_address.to_v6().is_v4_mapped()) {
    dst_mapped_v4 =
        boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, dst_address.to_v6());
  }
}

ConnectionInfo::Address ConnectionInfo::effective_destination() const noexcept {
  if (!dst_mapped_v4.is_unspecified()) return dst_mapped_v4;
  if (!dst_address.is_unspecified()) return dst_address;
  return address_v4();
}

std::string ConnectionInfo::to_string() const {
  return (boost::format("[%1%] %2%:%3% -> %4%:%5%") % protocol_name(protocol) %
          src_address.to_string() % src_port % dst_address.to_string() % dst_port)
      .str();
}

std::size_t address_hash(const boost::asio::ip::address& a) noexcept {
  std::size_t seed = 0;
  if (a.is_v4()) {
    const auto bytes = a.to_v4().to_bytes();
    boost::hash_combine(seed, boost::hash_range(bytes.begin(), bytes.end()));
  } else if (a.is_v6()) {
    const auto bytes = a.to_v6().to_bytes();
    boost::hash_combine(seed, boost::hash_range(bytes.begin(), bytes.end()));
  }
  return seed;
}

std::size_t connection_info_hash(const ConnectionInfo& info) noexcept {
  std::size_t seed = 0;
  // UDP and ICMP flows share this term; operator== tells them apart.
  boost::hash_combine(seed, info.protocol == 6 ? 1u : 0u);
  boost::hash_combine(seed, address_hash(info.src_address));
  boost::hash_combine(seed, info.src_port);
  boost::hash_combine(seed, address_hash(info.dst_address));
  boost::hash_combine(seed, info.dst_port);
  return seed;
}
