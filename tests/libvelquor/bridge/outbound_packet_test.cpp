// Outbound packets keep their bytes in the packet's own allocation until they outgrow it, and a
// steady flow of them reuses the memory of those that have gone.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

#include "libvelquor/base/buffer.h"
#include "libvelquor/bridge/outbound_packet.h"

// Heap allocations of the calling thread while it counts them.
namespace {
thread_local bool t_counting = false;
thread_local std::size_t t_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
  if (t_counting) ++t_allocations;
  if (void* block = std::malloc(size == 0 ? 1 : size)) return block;
  throw std::bad_alloc();
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace libvelquor {
namespace {

class AllocationCount {
 public:
  AllocationCount() {
    t_allocations = 0;
    t_counting = true;
  }
  ~AllocationCount() { t_counting = false; }
  std::size_t count() const { return t_allocations; }
};

// Packets of the sizes a pool makes (control, confirmation, game data of several sizes), some
// held while later ones are made, as a socket's queue and the pool's outbound queue hold them.
void packet_round(std::vector<std::shared_ptr<OutboundPacket>>& held) {
  for (const std::size_t capacity : {40u, 50u, 60u, 192u, 1264u, 16448u, 50u, 50u}) {
    auto packet = make_outbound_packet(capacity);
    packet->bytes.resize(capacity);
    held.push_back(std::move(packet));
  }
  // The oldest half goes, as confirmations release them.
  held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(held.size() / 2));
}

bool same_bytes(const Buffer& bytes, const std::vector<uint8_t>& expected) {
  return std::ranges::equal(bytes.view(), expected);
}

TEST(OutboundPacketBytes, StayInPlaceUntilTheyOutgrowTheirRoom) {
  auto packet = make_outbound_packet(16);
  Buffer& bytes = packet->bytes;
  EXPECT_EQ(bytes.capacity(), 16u);
  EXPECT_TRUE(bytes.empty());
  // The room lies right behind the packet, in the same allocation.
  const auto* room = bytes.data();
  EXPECT_GT(reinterpret_cast<uintptr_t>(room), reinterpret_cast<uintptr_t>(packet.get()));

  const std::vector<uint8_t> first = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  bytes.append(first.data(), first.size());
  EXPECT_EQ(bytes.data(), room);
  EXPECT_TRUE(same_bytes(bytes, first));
  EXPECT_FALSE(bytes.owns_data());

  // Growing past the room moves the bytes; nothing is lost, later growth is amortised.
  const uint8_t more[] = {0xAA, 0xBB};
  bytes.append(more, sizeof(more));
  EXPECT_NE(bytes.data(), room);
  EXPECT_TRUE(bytes.owns_data());
  std::vector<uint8_t> expected = first;
  expected.insert(expected.end(), {0xAA, 0xBB});
  EXPECT_TRUE(same_bytes(bytes, expected));
  for (int i = 0; i < 1000; ++i) bytes.push_back(static_cast<uint8_t>(i));
  EXPECT_EQ(bytes.size(), expected.size() + 1000);
  EXPECT_EQ(bytes[expected.size() + 999], static_cast<uint8_t>(999));
}

TEST(OutboundPacketBytes, ClonesAndMovesOwnTheirBytes) {
  auto packet = make_outbound_packet(8);
  packet->bytes.resize(4);
  for (std::size_t i = 0; i < 4; ++i) packet->bytes[i] = 0xEE;
  EXPECT_TRUE(same_bytes(packet->bytes, {0xEE, 0xEE, 0xEE, 0xEE}));

  Buffer copy = packet->bytes.clone();
  EXPECT_NE(copy.data(), packet->bytes.data());
  EXPECT_TRUE(copy.owns_data());
  EXPECT_TRUE(std::ranges::equal(copy.view(), packet->bytes.view()));
  packet.reset();  // the copy outlives the packet's storage
  copy.push_back(1);
  EXPECT_EQ(copy.size(), 5u);

  Buffer moved = std::move(copy);
  EXPECT_TRUE(same_bytes(moved, {0xEE, 0xEE, 0xEE, 0xEE, 1}));
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Wself-move"
#endif
  moved = std::move(moved);  // self-assignment keeps the bytes
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  EXPECT_TRUE(same_bytes(moved, {0xEE, 0xEE, 0xEE, 0xEE, 1}));
}

TEST(OutboundPacketBytes, ZeroCapacityPacketGrowsOnDemand) {
  auto packet = make_outbound_packet(0);
  const std::string text = "grows";
  packet->bytes.append(text.data(), text.size());
  EXPECT_EQ(std::string(packet->bytes.begin(), packet->bytes.end()), text);
}

TEST(OutboundPacketMemory, SteadyFlowAllocatesNothingOnceWarm) {
  if (!VELQUOR_KEEP_PACKET_BLOCKS) GTEST_SKIP() << "released blocks go back to the heap at once";
  std::vector<std::shared_ptr<OutboundPacket>> held;
  held.reserve(64);
  for (int round = 0; round < 20; ++round) packet_round(held);
  AllocationCount count;
  for (int round = 0; round < 1000; ++round) packet_round(held);
  EXPECT_EQ(count.count(), 0u);
}

TEST(OutboundPacketMemory, PacketsOutliveTheThreadThatMadeThem) {
  // Made on a thread that ends first, released here: the block leaves with this thread's cache.
  std::vector<std::shared_ptr<OutboundPacket>> packets;
  std::thread maker([&] {
    std::vector<std::shared_ptr<OutboundPacket>> round;
    for (int i = 0; i < 100; ++i) packet_round(round);
    packets = std::move(round);
  });
  maker.join();
  ASSERT_FALSE(packets.empty());
  for (const auto& packet : packets) EXPECT_EQ(packet->bytes.size(), packet->bytes.capacity());
  packets.clear();
  auto again = make_outbound_packet(1264);
  again->bytes.resize(1264);
  EXPECT_EQ(again->bytes.size(), 1264u);
}

}  // namespace
}  // namespace libvelquor
