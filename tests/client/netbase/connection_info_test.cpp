#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include <array>
#include <cstring>
#include <vector>

#include "client/netbase/connection_info.h"
#include "client/netbase/packet_headers.h"

namespace {

using boost::asio::ip::make_address;

SocketAddress ipv4_socket(std::array<uint8_t, 4> address, uint16_t port) {
  SocketAddress s;
  s.family = AddressFamily::ipv4;
  s.ipv4 = address;
  s.port_net = static_cast<uint16_t>((port >> 8) | (port << 8));
  // Bytes in the unused IPv6 form must never be read for an IPv4 record.
  s.ipv6.fill(0xEE);
  return s;
}

// A UDP packet 192.168.1.10:50000 -> 203.0.113.7:27015 with `payload` bytes.
std::vector<uint8_t> udp_packet(std::size_t payload = 4) {
  std::vector<uint8_t> p(20 + 8 + payload, 0);
  p[0] = 0x45;
  p[2] = static_cast<uint8_t>(p.size() >> 8);
  p[3] = static_cast<uint8_t>(p.size());
  p[8] = 64;
  p[9] = 17;
  const uint8_t src[] = {192, 168, 1, 10}, dst[] = {203, 0, 113, 7};
  std::memcpy(&p[12], src, 4);
  std::memcpy(&p[16], dst, 4);
  p[20] = 50000 >> 8;
  p[21] = 50000 & 255;
  p[22] = 27015 >> 8;
  p[23] = 27015 & 255;
  p[24] = static_cast<uint8_t>((8 + payload) >> 8);
  p[25] = static_cast<uint8_t>(8 + payload);
  return p;
}

TEST(ConnectionInfo, DefaultIsAllZero) {
  const ConnectionInfo info;
  EXPECT_EQ(info.protocol, 0);
  EXPECT_EQ(info.src_address, make_address("0.0.0.0"));
  EXPECT_EQ(info.dst_mapped_v4, make_address("0.0.0.0"));
  EXPECT_EQ(info.to_string(), "[?] 0.0.0.0:0 -> 0.0.0.0:0");
}

TEST(ConnectionInfo, MappedDestination) {
  const ConnectionInfo mapped(6, 1, 2, make_address("::1"), make_address("::ffff:10.0.0.1"));
  EXPECT_EQ(mapped.dst_mapped_v4, make_address("10.0.0.1"));
  EXPECT_EQ(mapped.effective_destination(), make_address("10.0.0.1"));
  EXPECT_EQ(mapped.to_string(), "[TCP] ::1:1 -> ::ffff:10.0.0.1:2");
  const ConnectionInfo unspecified(6, 1, 2, make_address("::1"), make_address("::"));
  EXPECT_EQ(unspecified.effective_destination(), make_address("0.0.0.0"));
  EXPECT_TRUE(unspecified.effective_destination().is_v4());
  const ConnectionInfo plain(17, 1, 2, make_address("10.0.0.2"), make_address("2001:db8::1"));
  EXPECT_EQ(plain.effective_destination(), make_address("2001:db8::1"));
  EXPECT_EQ(plain.src_port_net, 0x0100);
}

TEST(ConnectionInfo, SocketAddressesAreReadByTheirOwnFamily) {
  const SocketAddress local = ipv4_socket({192, 168, 1, 10}, 50000);
  SocketAddress remote;
  remote.family = AddressFamily::ipv6;
  remote.ipv6 = make_address("2001:db8::7").to_v6().to_bytes();
  remote.scope_id = 3;
  remote.port_net = static_cast<uint16_t>((443 >> 8) | (443 << 8));
  const ConnectionInfo info(6, local, remote);
  EXPECT_EQ(info.src_address, make_address("192.168.1.10"));
  EXPECT_EQ(info.dst_address, make_address("2001:db8::7"));  // scope id not copied
  EXPECT_EQ(info.src_port, 50000);
  EXPECT_EQ(info.dst_port, 443);
  EXPECT_EQ(info.to_string(), "[TCP] 192.168.1.10:50000 -> 2001:db8::7:443");
}

TEST(ConnectionInfo, BothDirectionsOfAPacketGiveOneRecord) {
  std::vector<uint8_t> out_bytes = udp_packet();
  ParsedPacket outbound;
  ASSERT_TRUE(parse_ip_packet(out_bytes.data(), out_bytes.size(), outbound));
  const ConnectionInfo from_outbound(17, outbound, PacketDirection::outbound);
  EXPECT_EQ(from_outbound.to_string(), "[UDP] 192.168.1.10:50000 -> 203.0.113.7:27015");

  // The answer: addresses and ports swapped.
  std::vector<uint8_t> in_bytes = udp_packet();
  ParsedPacket inbound;
  ASSERT_TRUE(parse_ip_packet(in_bytes.data(), in_bytes.size(), inbound));
  swap_ip_addresses(inbound);
  std::swap(in_bytes[20], in_bytes[22]);
  std::swap(in_bytes[21], in_bytes[23]);
  const ConnectionInfo from_inbound(17, inbound, PacketDirection::inbound);
  EXPECT_EQ(from_inbound, from_outbound);
  EXPECT_EQ(connection_info_hash(from_inbound), connection_info_hash(from_outbound));

  const ConnectionInfo none(17, ParsedPacket{}, PacketDirection::outbound);
  EXPECT_EQ(none.src_address, make_address("0.0.0.0"));
}

TEST(ConnectionInfo, EqualityAndHash) {
  const auto a = make_address("10.0.0.1"), b = make_address("10.0.0.2");
  const ConnectionInfo udp(17, 1, 2, a, b), icmp(1, 1, 2, a, b), tcp(6, 1, 2, a, b);
  EXPECT_NE(udp, icmp);
  EXPECT_EQ(connection_info_hash(udp), connection_info_hash(icmp));
  EXPECT_NE(connection_info_hash(udp), connection_info_hash(tcp));

  const auto s1 = boost::asio::ip::make_address_v6("fe80::1%1");
  const auto s2 = boost::asio::ip::make_address_v6("fe80::1%2");
  const ConnectionInfo scoped1(6, 1, 2, s1, b), scoped2(6, 1, 2, s2, b);
  EXPECT_NE(scoped1, scoped2);
  EXPECT_EQ(connection_info_hash(scoped1), connection_info_hash(scoped2));
  EXPECT_EQ(ConnectionInfo(47, 1, 2, a, b).to_string(), "[?] 10.0.0.1:1 -> 10.0.0.2:2");
}

}  // namespace
