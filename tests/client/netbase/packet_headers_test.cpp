#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "client/netbase/packet_headers.h"

namespace {

void put16(std::vector<uint8_t>& p, std::size_t at, uint16_t v) {
  p[at] = static_cast<uint8_t>(v >> 8);
  p[at + 1] = static_cast<uint8_t>(v);
}

std::vector<uint8_t> ipv4_udp(std::size_t payload, uint16_t udp_length_field) {
  std::vector<uint8_t> p(28 + payload, 0);
  p[0] = 0x45;
  put16(p, 2, static_cast<uint16_t>(p.size()));
  p[8] = 64;
  p[9] = 17;
  const uint8_t src[] = {10, 0, 0, 1}, dst[] = {10, 0, 0, 2};
  std::memcpy(&p[12], src, 4);
  std::memcpy(&p[16], dst, 4);
  put16(p, 20, 1000);
  put16(p, 22, 2000);
  put16(p, 24, udp_length_field);
  for (std::size_t i = 0; i < payload; ++i) p[28 + i] = static_cast<uint8_t>(i * 7);
  return p;
}

std::vector<uint8_t> ipv4_tcp(std::size_t payload) {
  std::vector<uint8_t> p(40 + payload, 0);
  p[0] = 0x45;
  put16(p, 2, static_cast<uint16_t>(p.size()));
  p[9] = 6;
  p[12] = 192;
  p[15] = 1;
  p[16] = 8;
  p[19] = 8;
  put16(p, 20, 40000);
  put16(p, 22, 443);
  p[32] = 5 << 4;
  for (std::size_t i = 0; i < payload; ++i) p[40 + i] = static_cast<uint8_t>(i + 1);
  return p;
}

// An IPv6 packet: fixed header, then `chain` (extension headers and upper layer) as given.
std::vector<uint8_t> ipv6_with(uint8_t first_next_header, const std::vector<uint8_t>& chain) {
  std::vector<uint8_t> p(40 + chain.size(), 0);
  p[0] = 0x60;
  put16(p, 4, static_cast<uint16_t>(chain.size()));
  p[6] = first_next_header;
  p[8] = 0x20;
  p[9] = 0x01;
  p[39] = 1;
  std::memcpy(&p[40], chain.data(), chain.size());
  return p;
}

// The checksum a receiver computes over the whole datagram: 0 when the stored one is right.
uint16_t verify_ipv4_udp(const std::vector<uint8_t>& p) {
  const std::size_t length = p.size() - 20;
  return internet_checksum(&p[20], length,
                           ipv4_udp_pseudo_header_sum(p.data(), static_cast<uint16_t>(length)));
}

TEST(PacketHeaders, Ipv4Fragments) {
  std::vector<uint8_t> p = ipv4_udp(4, 12);
  EXPECT_FALSE(ipv4_is_fragment(p.data()));
  EXPECT_FALSE(ipv4_is_first_fragment(p.data()));
  put16(p, 6, 0x2000);  // more fragments, offset 0
  EXPECT_TRUE(ipv4_is_fragment(p.data()));
  EXPECT_TRUE(ipv4_is_first_fragment(p.data()));
  put16(p, 6, 0x0003);  // offset 24 bytes
  EXPECT_EQ(ipv4_fragment_offset(p.data()), 24);
  EXPECT_TRUE(ipv4_is_fragment(p.data()));
  EXPECT_FALSE(ipv4_is_first_fragment(p.data()));
  ParsedPacket packet;
  ASSERT_TRUE(parse_ip_packet(p.data(), p.size(), packet));
  EXPECT_EQ(packet.udp, nullptr);  // a later fragment has no UDP header
  put16(p, 4, 0xBEEF);
  EXPECT_EQ(ipv4_identification(p.data()), 0xBEEF);
}

TEST(PacketHeaders, LengthsNeverReachPastThePacket) {
  struct Case {
    std::size_t payload;
    uint16_t udp_length;
    std::size_t expected;
  };
  const Case cases[] = {
      {4, 12, 4},    // consistent
      {4, 4, 0},     // a UDP length below 8
      {4, 0, 0},     // zero
      {4, 4000, 4},  // longer than the packet
      {10, 10, 2},   // shorter than the packet: the field holds
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> p = ipv4_udp(c.payload, c.udp_length);
    ParsedPacket packet;
    ASSERT_TRUE(parse_ip_packet(p.data(), p.size(), packet));
    EXPECT_EQ(udp_payload_length(packet), c.expected) << c.udp_length;
    EXPECT_EQ(ipv4_payload_length(packet), 8 + c.payload);
  }

  std::vector<uint8_t> tcp = ipv4_tcp(5);
  ParsedPacket packet;
  ASSERT_TRUE(parse_ip_packet(tcp.data(), tcp.size(), packet));
  EXPECT_EQ(tcp_payload_length(packet), 5u);
  tcp[32] = 15 << 4;  // a data offset of 60 bytes, past the packet
  ASSERT_TRUE(parse_ip_packet(tcp.data(), tcp.size(), packet));
  EXPECT_EQ(packet.tcp, nullptr);
  EXPECT_EQ(tcp_payload_length(packet), 0u);
}

TEST(PacketHeaders, MalformedPacketsAreRefused) {
  std::vector<uint8_t> p = ipv4_udp(4, 12);
  ParsedPacket packet;
  EXPECT_FALSE(parse_ip_packet(p.data(), 19, packet));            // shorter than a header
  EXPECT_FALSE(parse_ip_packet(p.data(), p.size() - 1, packet));  // total length not held
  p[0] = 0x44;                                                    // header length 16
  EXPECT_FALSE(parse_ip_packet(p.data(), p.size(), packet));
  p[0] = 0x4F;  // header length 60, past the total length
  EXPECT_FALSE(parse_ip_packet(p.data(), p.size(), packet));
  p[0] = 0x55;
  EXPECT_FALSE(parse_ip_packet(p.data(), p.size(), packet));
  std::vector<uint8_t> v6 = ipv6_with(17, std::vector<uint8_t>(8, 0));
  EXPECT_FALSE(parse_ip_packet(v6.data(), v6.size() - 1, packet));
  EXPECT_FALSE(parse_ip_packet(v6.data(), 39, packet));
  // Trailing bytes after the IP packet (frame padding) are not part of it.
  std::vector<uint8_t> padded = ipv4_udp(4, 12);
  const std::size_t real = padded.size();
  padded.resize(real + 6, 0xAA);
  ASSERT_TRUE(parse_ip_packet(padded.data(), padded.size(), packet));
  EXPECT_EQ(packet.length, real);
}

TEST(PacketHeaders, Ipv6ExtensionChain) {
  // Hop-by-hop (8 bytes), then a fragment header at offset 0, then UDP.
  std::vector<uint8_t> chain = {44,   0,    0,    0,    0, 0,  0, 0,  // hop-by-hop -> fragment
                                17,   0,    0,    0,    0, 0,  0, 1,  // fragment -> UDP, offset 0
                                0x03, 0xE8, 0x07, 0xD0, 0, 12, 0, 0, 1, 2, 3, 4};
  std::vector<uint8_t> p = ipv6_with(0, chain);
  UpperLayer upper = ipv6_find_upper_layer(p.data(), p.size());
  EXPECT_EQ(upper.protocol, 17);
  EXPECT_EQ(upper.header, p.data() + 56);
  ParsedPacket packet;
  ASSERT_TRUE(parse_ip_packet(p.data(), p.size(), packet));
  EXPECT_EQ(packet.udp, p.data() + 56);
  EXPECT_EQ(ipv6_upper_layer_length(packet), 12u);
  EXPECT_EQ(udp_payload_length(packet), 4u);

  // A later fragment: the protocol, but no header.
  chain[10] = 0x01;
  p = ipv6_with(0, chain);
  upper = ipv6_find_upper_layer(p.data(), p.size());
  EXPECT_EQ(upper.protocol, 17);
  EXPECT_EQ(upper.header, nullptr);

  // A chain cut short: an extension header that claims more bytes than there are, and a UDP
  // header of which only four bytes are present.
  p = ipv6_with(0, {60, 9, 0, 0, 0, 0, 0, 0});
  upper = ipv6_find_upper_layer(p.data(), p.size());
  EXPECT_EQ(upper.protocol, 60);
  EXPECT_EQ(upper.header, nullptr);
  p = ipv6_with(17, {1, 2, 3, 4});
  upper = ipv6_find_upper_layer(p.data(), p.size());
  EXPECT_EQ(upper.protocol, 17);
  EXPECT_EQ(upper.header, nullptr);
  ASSERT_TRUE(parse_ip_packet(p.data(), p.size(), packet));
  EXPECT_EQ(packet.udp, nullptr);
  EXPECT_EQ(udp_payload_length(packet), 0u);
  EXPECT_EQ(ipv6_upper_layer_length(packet), 0u);
  // A fragment header cut after four bytes.
  p = ipv6_with(44, {17, 0, 0, 0});
  upper = ipv6_find_upper_layer(p.data(), p.size());
  EXPECT_EQ(upper.header, nullptr);
}

TEST(PacketHeaders, ChecksumsMatchAFreshComputation) {
  std::vector<uint8_t> p = ipv4_udp(5, 13);
  ParsedPacket packet;
  ASSERT_TRUE(parse_ip_packet(p.data(), p.size(), packet));
  ipv4_update_udp_checksum(packet);
  EXPECT_EQ(verify_ipv4_udp(p), 0);
  // Rewrite a port, recompute, and compare with a checksum computed from scratch.
  put16(p, 20, 4321);
  ipv4_update_udp_checksum(packet);
  const uint16_t stored = static_cast<uint16_t>((p[26] << 8) | p[27]);
  std::vector<uint8_t> copy = p;
  copy[26] = copy[27] = 0;
  const uint16_t fresh =
      internet_checksum(&copy[20], copy.size() - 20, ipv4_udp_pseudo_header_sum(copy.data(), 13));
  EXPECT_EQ(stored, fresh == 0 ? 0xFFFF : fresh);
  EXPECT_EQ(verify_ipv4_udp(p), 0);

  ipv4_update_header_checksum(packet);
  EXPECT_EQ(internet_checksum(p.data(), 20), 0);

  std::vector<uint8_t> tcp = ipv4_tcp(7);
  ASSERT_TRUE(parse_ip_packet(tcp.data(), tcp.size(), packet));
  ipv4_update_tcp_checksums(packet);
  EXPECT_EQ(internet_checksum(tcp.data(), 20), 0);
  uint64_t pseudo = 0;
  for (int i = 12; i < 20; i += 2) pseudo += (tcp[i] << 8) | tcp[i + 1];
  pseudo += 6 + (tcp.size() - 20);
  EXPECT_EQ(internet_checksum(&tcp[20], tcp.size() - 20, pseudo), 0);

  std::vector<uint8_t> v6 = ipv6_with(17, {0x03, 0xE8, 0x07, 0xD0, 0, 11, 0, 0, 9, 8, 7});
  ASSERT_TRUE(parse_ip_packet(v6.data(), v6.size(), packet));
  ipv6_update_udp_checksum(packet);
  uint64_t sum6 = 0;
  for (int i = 8; i < 40; i += 2) sum6 += (v6[i] << 8) | v6[i + 1];
  sum6 += 11 + 17;
  EXPECT_EQ(internet_checksum(&v6[40], 11, sum6), 0);
}

TEST(PacketHeaders, SwapAddresses) {
  std::vector<uint8_t> p = ipv4_udp(0, 8);
  ParsedPacket packet;
  ASSERT_TRUE(parse_ip_packet(p.data(), p.size(), packet));
  swap_ip_addresses(packet);
  EXPECT_EQ(p[15], 2);
  EXPECT_EQ(p[19], 1);
}

TEST(PacketHeaders, MacAddresses) {
  const MacAddress mac = {0x00, 0x1a, 0x2b, 0x3c, 0x4d, 0x5e};
  EXPECT_EQ(format_mac_address(mac), "00:1A:2B:3C:4D:5E");
  EXPECT_TRUE(is_mac_address_set(mac));
  EXPECT_FALSE(is_mac_address_set(MacAddress{}));
  MacAddress out{};
  EXPECT_TRUE(parse_mac_address("00:1a:2B:3c:4d:5e", out));
  EXPECT_EQ(out, mac);
  EXPECT_FALSE(parse_mac_address("00:1a:2b:3c:4d", out));
  EXPECT_FALSE(parse_mac_address("00:1a:2b:3c:4d:5e:6f", out));
  MacAddress partial{};
  EXPECT_FALSE(parse_mac_address("aa:bb:zz:00:00:00", partial));
  EXPECT_EQ(partial[0], 0xaa);
  EXPECT_EQ(partial[1], 0xbb);
  EXPECT_EQ(partial[2], 0);
  EXPECT_FALSE(parse_mac_address("aa::cc:dd:ee:ff", partial));
  EXPECT_TRUE(parse_mac_address("1ff:0:0:0:0:1", partial));
  EXPECT_EQ(partial[0], 0xff);
}

}  // namespace
