#include <gtest/gtest.h>

#include "client/capture/static_filter_table.h"
#include "tests/support/test_frames.h"

namespace {

testframes::Frame udp(const char* source, const char* destination, std::uint16_t sport,
                      std::uint16_t dport, std::uint8_t protocol = 17) {
  testframes::FrameSpec spec;
  spec.protocol = protocol;
  spec.source = source;
  spec.destination = destination;
  spec.source_port = sport;
  spec.destination_port = dport;
  return testframes::build(spec);
}

TEST(StaticFilterTable, SizesAndFirstEntries) {
  const auto plain = build_static_filter_table(false, true);
  ASSERT_EQ(plain.size(), 36u);
  EXPECT_EQ(plain[0].action, FilterAction::pass);
  EXPECT_EQ(plain[0].network.destination.mask[0], 0xff);
  EXPECT_EQ(plain[0].network.destination.address[0], 0);
  EXPECT_EQ(build_static_filter_table(true, true).size(), 40u);
  EXPECT_EQ(build_static_filter_table(true, false).size(), 39u);
  EXPECT_EQ(build_static_filter_table(false, false).size(), 35u);
  // Masks, not lengths: 100.64.0.0/10 and 2001:20::/28.
  EXPECT_EQ(plain[2].network.destination.mask[1], 0xc0);
  const auto& orchid = plain[17 + 8];
  EXPECT_EQ(orchid.network.version, FilterIpVersion::ipv6);
  EXPECT_EQ(orchid.network.destination.mask[3], 0xf0);
  EXPECT_EQ(orchid.network.destination.mask[4], 0x00);
}

struct Case {
  const char* name;
  bool dns_override;
  bool include_192_168;
  testframes::Frame frame;
  std::uint32_t direction;
  FilterAction expected;
};

TEST(StaticFilterTable, WhatReachesTheCaptureThread) {
  const Case cases[] = {
      {"a game's UDP to a public server", false, true,
       udp("192.168.1.5", "45.10.20.30", 50000, 27015), kFilterOutbound, FilterAction::divert},
      {"TCP to a public IPv6 server", false, true, udp("2a0a::1", "2a0b::2", 50000, 443, 6),
       kFilterOutbound, FilterAction::divert},
      {"to the local network", false, true, udp("192.168.1.5", "192.168.1.1", 50000, 80, 6),
       kFilterOutbound, FilterAction::pass},
      {"to the local network with dont-ignore-19216800", false, false,
       udp("192.168.1.5", "192.168.1.1", 50000, 80, 6), kFilterOutbound, FilterAction::divert},
      {"to a link-local IPv6 address", false, true, udp("fe80::1", "fe80::2", 1, 2),
       kFilterOutbound, FilterAction::pass},
      {"to multicast", false, true, udp("192.168.1.5", "239.1.2.3", 1, 2), kFilterOutbound,
       FilterAction::pass},
      {"inbound from a special-purpose address", false, true,
       udp("10.0.0.1", "192.168.1.5", 80, 50000, 6), kFilterInbound, FilterAction::divert},
      {"ICMP", false, true, udp("192.168.1.5", "45.10.20.30", 0, 0, 1), kFilterOutbound,
       FilterAction::pass},
      {"DNS to a local resolver without the override", false, true,
       udp("192.168.1.5", "192.168.1.1", 50000, 53), kFilterOutbound, FilterAction::pass},
      {"DNS to a local resolver with the override", true, true,
       udp("192.168.1.5", "192.168.1.1", 50000, 53), kFilterOutbound, FilterAction::divert},
      {"a DNS answer of a local resolver with the override", true, true,
       udp("192.168.1.1", "192.168.1.5", 53, 50000), kFilterInbound, FilterAction::divert},
      {"TCP DNS to a local resolver with the override", true, true,
       udp("192.168.1.5", "192.168.1.1", 50000, 53, 6), kFilterOutbound, FilterAction::divert},
      // The DNS entries test the port: other local traffic still passes.
      {"other local UDP with the override", true, true,
       udp("192.168.1.5", "192.168.1.1", 50000, 5353), kFilterOutbound, FilterAction::pass},
      {"other local TCP with the override", true, true,
       udp("192.168.1.5", "10.0.0.9", 50000, 445, 6), kFilterOutbound, FilterAction::pass},
  };
  for (const Case& c : cases) {
    const auto table = build_static_filter_table(c.dns_override, c.include_192_168);
    EXPECT_EQ(evaluate_filter_table(table, c.frame, c.direction), c.expected) << c.name;
  }
}

}  // namespace
