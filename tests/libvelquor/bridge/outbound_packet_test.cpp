// Outbound packets keep their bytes in the packet's own allocation until they outgrow it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "libvelquor/bridge/outbound_packet.h"
#include "libvelquor/wire/packet_bytes.h"

namespace libvelquor {
namespace {

TEST(OutboundPacketBytes, StayInPlaceUntilTheyOutgrowTheirRoom) {
  auto packet = make_outbound_packet(16);
  PacketBytes& bytes = packet->bytes;
  EXPECT_EQ(bytes.capacity(), 16u);
  EXPECT_TRUE(bytes.empty());
  // The room lies right behind the packet, in the same allocation.
  const auto* room = bytes.data();
  EXPECT_GT(reinterpret_cast<uintptr_t>(room), reinterpret_cast<uintptr_t>(packet.get()));

  const std::vector<uint8_t> first = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  bytes.append(first.data(), first.size());
  EXPECT_EQ(bytes.data(), room);
  EXPECT_TRUE(bytes == first);

  // Growing past the room moves the bytes; nothing is lost, later growth is amortised.
  bytes.insert(bytes.begin() + 2, {0xAA, 0xBB});
  EXPECT_NE(bytes.data(), room);
  std::vector<uint8_t> expected = first;
  expected.insert(expected.begin() + 2, {0xAA, 0xBB});
  EXPECT_TRUE(bytes == expected);
  for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<uint8_t>(i));
  EXPECT_EQ(bytes.size(), expected.size() + 1000);
  EXPECT_EQ(bytes[expected.size() + 999], static_cast<uint8_t>(999));
}

TEST(OutboundPacketBytes, ResizeZeroesAndCopiesOwnTheirBytes) {
  auto packet = make_outbound_packet(8);
  packet->bytes.resize_for_overwrite(4);
  for (std::size_t i = 0; i < 4; ++i) packet->bytes[i] = 0xEE;
  packet->bytes.resize(8);  // new bytes are zero, as in a vector
  EXPECT_TRUE(packet->bytes == (std::vector<uint8_t>{0xEE, 0xEE, 0xEE, 0xEE, 0, 0, 0, 0}));

  PacketBytes copy = packet->bytes;
  EXPECT_NE(copy.data(), packet->bytes.data());
  EXPECT_TRUE(copy == packet->bytes);
  packet.reset();  // the copy outlives the packet's storage
  copy.push_back(1);
  EXPECT_EQ(copy.size(), 9u);

  PacketBytes assigned;
  assigned = copy;
  assigned = assigned;  // self-assignment keeps the bytes
  EXPECT_TRUE(assigned == copy);
}

TEST(OutboundPacketBytes, ZeroCapacityPacketGrowsOnDemand) {
  auto packet = make_outbound_packet(0);
  const std::string text = "grows";
  packet->bytes.append(text.data(), text.size());
  EXPECT_EQ(std::string(packet->bytes.begin(), packet->bytes.end()), text);
}

}  // namespace
}  // namespace libvelquor
