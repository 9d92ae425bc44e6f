#include "client/netbase/address_conversion.h"

#include <boost/endian/conversion.hpp>

#include <cstring>

#include "client/netbase/packet_headers.h"

using boost::asio::ip::address;
using boost::asio::ip::address_v4;
using boost::asio::ip::address_v6;

address_v4 ipv4_from_raw(uint32_t network_order) noexcept {
  address_v4::bytes_type bytes;
  std::memcpy(bytes.data(), &network_order, 4);
  return address_v4(bytes);
}

uint32_t ipv4_to_raw(const boost::asio::ip::address& address) noexcept {
  if (!address.is_v4()) return 0;
  const auto bytes = address.to_v4().to_bytes();
  uint32_t value;
  std::memcpy(&value, bytes.data(), 4);
  return value;
}

address_v6 ipv6_from_bytes(const uint8_t* bytes) noexcept {
  address_v6::bytes_type value;
  std::memcpy(value.data(), bytes, 16);
  return address_v6(value, 0);
}

uint32_t ipv4_swap_byte_order(uint32_t value) noexcept {
  return boost::endian::native_to_big(value);
}

void write_ipv4_bytes(const address_v4& a, uint8_t* destination) noexcept {
  const auto bytes = a.to_bytes();
  std::memcpy(destination, bytes.data(), 4);
}

void write_ipv6_bytes(const address_v6& a, uint8_t* destination) noexcept {
  const auto bytes = a.to_bytes();
  std::memcpy(destination, bytes.data(), 16);
}

address packet_address(const ParsedPacket& packet, PacketEnd which) noexcept {
  const bool source = which == PacketEnd::source;
  if (packet.ipv4 != nullptr) {
    uint32_t raw;
    std::memcpy(&raw, packet.ipv4 + (source ? 12 : 16), 4);
    return ipv4_from_raw(raw);
  }
  if (packet.ipv6 != nullptr) return ipv6_from_bytes(packet.ipv6 + (source ? 8 : 24));
  return address_v4();
}

QHostAddress to_qhostaddress(const address& a) {
  if (a.is_v4()) return QHostAddress(a.to_v4().to_uint());
  const auto bytes = a.to_v6().to_bytes();
  return QHostAddress(bytes.data());
}

bool qhostaddress_to_address(const QHostAddress& q, address& out, std::string* error) {
  if (q.isNull()) {
    out = address_v4();
    return true;
  }
  switch (q.protocol()) {
    case QAbstractSocket::IPv4Protocol: {
      bool ok = false;
      const quint32 value = q.toIPv4Address(&ok);
      if (!ok) {
        if (error != nullptr) *error = "Cannot convert source address to IPv4";
        return false;
      }
      out = address_v4(value);
      return true;
    }
    case QAbstractSocket::IPv6Protocol:
      out = ipv6_from_bytes(q.toIPv6Address().c);
      return true;
    default:
      if (error != nullptr) *error = "Unknown type of source address";
      return false;
  }
}

bool qhostaddress_to_socket_address(const QHostAddress& q, SocketAddress& out) {
  switch (q.protocol()) {
    case QAbstractSocket::IPv4Protocol: {
      bool ok = false;
      const uint32_t raw = boost::endian::native_to_big(q.toIPv4Address(&ok));
      out.family = AddressFamily::ipv4;
      std::memcpy(out.ipv4.data(), &raw, 4);
      return ok;
    }
    case QAbstractSocket::IPv6Protocol:
      out.family = AddressFamily::ipv6;
      std::memcpy(out.ipv6.data(), q.toIPv6Address().c, 16);
      out.scope_id = 0;
      return true;
    default:
      return false;
  }
}

bool socket_address_to_qhostaddress(const SocketAddress& a, QHostAddress& out) {
  if (a.family == AddressFamily::ipv4) {
    uint32_t raw;
    std::memcpy(&raw, a.ipv4.data(), 4);
    out.setAddress(boost::endian::big_to_native(raw));
    return true;
  }
  if (a.family == AddressFamily::ipv6) {
    out.setAddress(a.ipv6.data());
    return true;
  }
  return false;
}

bool host_address_to_address(const VELQUOR_HOST_ADDRESS& host, address& out) {
  if (host.version == VELQUOR_IP_VERSION_4) {
    out = address_v4(host.ipv4);
    return true;
  }
  if (host.version == VELQUOR_IP_VERSION_6) {
    out = ipv6_from_bytes(host.ipv6);
    return true;
  }
  return false;
}

bool prefix_contains_ipv4(const AddressPrefix& prefix, uint32_t network_order) noexcept {
  const unsigned length = prefix.length;
  if (length > 32) return false;
  if (length == 0) return true;
  const uint32_t mask = boost::endian::native_to_big(~uint32_t{0} << (32 - length));
  uint32_t own;
  std::memcpy(&own, prefix.address.ipv4.data(), 4);
  return (own & mask) == (network_order & mask);
}

bool prefix_contains_ipv6(const AddressPrefix& prefix, const uint8_t* bytes) noexcept {
  const unsigned length = prefix.length;
  if (length > 128) return false;
  const unsigned whole = length / 8;
  if (std::memcmp(prefix.address.ipv6.data(), bytes, whole) != 0) return false;
  const unsigned rest = length % 8;
  if (rest == 0) return true;
  const uint8_t mask = static_cast<uint8_t>(0xFF << (8 - rest));
  return (prefix.address.ipv6[whole] & mask) == (bytes[whole] & mask);
}

std::string ipv4_to_std_string(uint32_t host_order) {
  return QHostAddress(host_order).toString().toStdString();
}

std::string ipv4_net_to_std_string(uint32_t network_order) {
  return ipv4_to_std_string(boost::endian::big_to_native(network_order));
}

uint32_t qhostaddress_to_ipv4_raw(const QHostAddress& q, uint32_t* out) {
  const uint32_t raw = boost::endian::native_to_big(q.toIPv4Address());
  if (out != nullptr) *out = raw;
  return raw;
}

std::array<uint8_t, 16> qhostaddress_to_ipv6_bytes(const QHostAddress& q) {
  std::array<uint8_t, 16> bytes;
  std::memcpy(bytes.data(), q.toIPv6Address().c, 16);
  return bytes;
}
