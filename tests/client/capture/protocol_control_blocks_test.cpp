#include <gtest/gtest.h>

#include <boost/asio/ip/address.hpp>

#include <cstring>

#include "client/capture/protocol_control_blocks.h"

namespace {

using boost::asio::ip::make_address;

TEST(ProtocolControlBlocks, KeysCompareByEveryField) {
  const TcpControlBlockKeyHash tcp_hash;
  EXPECT_EQ((TcpControlBlockKey{true, 5000}), (TcpControlBlockKey{true, 5000}));
  EXPECT_NE((TcpControlBlockKey{true, 5000}), (TcpControlBlockKey{false, 5000}));
  EXPECT_EQ(tcp_hash({true, 5000}), tcp_hash({true, 5000}));
  EXPECT_NE(tcp_hash({true, 5000}), tcp_hash({false, 5000}));

  const UdpControlBlockKeyHash udp_hash;
  const UdpControlBlockKey a{27005, make_address("fe80::1%2"), 0};
  const UdpControlBlockKey b{27005, make_address("fe80::1%3"), 0};
  // The scope id tells the keys apart; the hash covers bytes and ports only.
  EXPECT_NE(a, b);
  EXPECT_EQ(udp_hash(a), udp_hash(b));
  EXPECT_NE(a, (UdpControlBlockKey{27005, make_address("fe80::1%2"), 27015}));
  EXPECT_NE((UdpControlBlockKey{1, make_address("10.0.0.1"), 0}),
            (UdpControlBlockKey{1, make_address("::ffff:10.0.0.1"), 0}));
}

TEST(ProtocolControlBlocks, NewBlocksAreEmptyAndUdpBlocksHaveTheirOwnCreationLock) {
  ProtocolControlBlocks blocks;
  EXPECT_EQ(blocks.tcp_blocks.max_load_factor(), 1.0f);
  EXPECT_GE(blocks.udp_blocks.bucket_count(), 8u);
  TcpControlBlock& tcp = blocks.tcp_blocks[{true, 5000}];
  EXPECT_EQ(tcp.state, TcpState::None);
  EXPECT_EQ(tcp.app, nullptr);
  EXPECT_FALSE(tcp.owner);
  UdpControlBlock& first = blocks.udp_blocks[{1, make_address("10.0.0.1"), 0}];
  UdpControlBlock& second = blocks.udp_blocks[{2, make_address("10.0.0.1"), 0}];
  ASSERT_TRUE(first.is_connection_being_created && second.is_connection_being_created);
  EXPECT_NE(first.is_connection_being_created, second.is_connection_being_created);
  EXPECT_TRUE(first.connection.expired());
}

TEST(ProtocolControlBlocks, DatagramsStillQueuedAreFreedWithTheTable) {
  auto blocks = std::make_unique<ProtocolControlBlocks>();
  for (int i = 0; i < 3; ++i) {
    auto* raw = static_cast<UpstreamDatagram*>(std::malloc(sizeof(UpstreamDatagram) + 100));
    new (raw) UpstreamDatagram{};
    raw->payload = reinterpret_cast<std::uint8_t*>(raw + 1);
    raw->payload_size = 100;
    std::memset(raw->payload, i, 100);
    blocks->upstream_datagrams.emplace_back(raw);
  }
  EXPECT_EQ(blocks->upstream_datagrams.size(), 3u);
  blocks.reset();  // the sanitizer build reports a leak when they are not freed
}

}  // namespace
