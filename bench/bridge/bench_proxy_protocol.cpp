// Packets per second written and read for data messages with a 128-byte payload, and heap
// allocations per packet in steady state (counted by interposing the C allocator).
#include <benchmark/benchmark.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <variant>
#include <vector>

#include "libvelquor/base/buffer.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* pointer, std::size_t size);
void __libc_free(void* pointer);
}

namespace {
std::atomic<uint64_t> g_allocations{0};
}  // namespace

// operator new goes through malloc, so these count every heap allocation of the process.
extern "C" void* malloc(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_malloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_calloc(count, size);
}
extern "C" void* realloc(void* pointer, std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  return __libc_realloc(pointer, size);
}
extern "C" void free(void* pointer) { __libc_free(pointer); }

namespace {

using namespace libvelquor;
using namespace libvelquor::proxy_protocol;

constexpr std::size_t kPayloadSize = 128;
const std::array<uint8_t, 16> kGid = {1, 2, 3, 4, 5, 6, 0x47, 8, 0x89, 10, 11, 12, 13, 14, 15, 16};

void write_data_packet(PacketBufferWriter& writer, uint64_t number, const uint8_t* payload) {
  writer.add_uint_field(field_id::message_id, message_code::data);
  writer.add_u8_field(field_id::fs_marker, kFsMarker);
  writer.add_bytes_field(field_id::session_gid, kGid.data(), kGid.size());
  writer.add_u64_field(field_id::packet_number, number);
  writer.add_bytes_field(field_id::payload, payload, kPayloadSize);
  writer.add_u8_field(field_id::need_confirmation, 1);
}

void report(benchmark::State& state, uint64_t allocations_before) {
  const auto packets = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["allocs_per_packet"] =
      static_cast<double>(g_allocations.load() - allocations_before) / packets;
}

// As a pool sends: payload + 64 bytes reserved once, written by an owning writer.
void BM_WriteDataPacketOwning(benchmark::State& state) {
  const std::vector<uint8_t> payload(kPayloadSize, 0x5A);
  uint64_t number = 1;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    PacketBufferWriter writer(kPayloadSize + 64);
    write_data_packet(writer, number++, payload.data());
    benchmark::DoNotOptimize(writer.data());
  }
  report(state, before);
}
BENCHMARK(BM_WriteDataPacketOwning);

// Into memory sized in advance (a reused send slot): no allocation at all.
void BM_WriteDataPacketBorrowed(benchmark::State& state) {
  const std::vector<uint8_t> payload(kPayloadSize, 0x5A);
  std::vector<uint8_t> memory(kPayloadSize + 64);
  uint64_t number = 1;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    PacketBufferWriter writer = PacketBufferWriter::borrow(memory.data(), memory.size());
    write_data_packet(writer, number++, payload.data());
    benchmark::DoNotOptimize(writer.data());
  }
  report(state, before);
}
BENCHMARK(BM_WriteDataPacketBorrowed);

// A receive buffer filled by one read of 64 packets, drained as a TCP socket does: extract, read
// packet number and payload, erase the packet from the front.
void BM_ReadDataPackets(benchmark::State& state) {
  constexpr int kPerRead = 64;
  const std::vector<uint8_t> payload(kPayloadSize, 0x5A);
  std::vector<uint8_t> stream;
  for (int i = 0; i < kPerRead; ++i) {
    PacketBufferWriter writer(kPayloadSize + 64);
    write_data_packet(writer, 1000 + i, payload.data());
    stream.insert(stream.end(), writer.data(), writer.data() + writer.size());
  }
  Buffer receive(stream.size());
  uint64_t packets = 0;
  uint64_t checksum = 0;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    receive.clear();
    receive.append(stream.data(), stream.size());
    for (;;) {
      const auto result = PacketBuffer::extract_packet(BufferView(receive.data(), receive.size()));
      const auto* packet = std::get_if<PacketBuffer::CompletePacket>(&result);
      if (packet == nullptr) break;
      const BufferView view(receive.data(), packet->size);
      checksum += read_u64(PacketBuffer::find_field(view, field_id::packet_number));
      checksum += PacketBuffer::find_field(view, field_id::payload).size();
      if (PacketBuffer::erase_front(receive, packet->size)) {
        state.SkipWithError("erase_front refused a whole packet");
        return;
      }
      ++packets;
    }
  }
  benchmark::DoNotOptimize(checksum);
  state.SetItemsProcessed(static_cast<int64_t>(packets));
  state.counters["allocs_per_packet"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(packets);
}
BENCHMARK(BM_ReadDataPackets);

// The same read without moving the tail down after each packet: the cost of the codec alone.
void BM_ReadDataPacketsInPlace(benchmark::State& state) {
  constexpr int kPerRead = 64;
  const std::vector<uint8_t> payload(kPayloadSize, 0x5A);
  std::vector<uint8_t> stream;
  for (int i = 0; i < kPerRead; ++i) {
    PacketBufferWriter writer(kPayloadSize + 64);
    write_data_packet(writer, 1000 + i, payload.data());
    stream.insert(stream.end(), writer.data(), writer.data() + writer.size());
  }
  uint64_t packets = 0;
  uint64_t checksum = 0;
  const uint64_t before = g_allocations.load();
  for (auto _ : state) {
    BufferView rest(stream.data(), stream.size());
    for (;;) {
      const auto result = PacketBuffer::extract_packet(rest);
      const auto* packet = std::get_if<PacketBuffer::CompletePacket>(&result);
      if (packet == nullptr) break;
      const BufferView view(rest.data(), packet->size);
      checksum += read_u64(PacketBuffer::find_field(view, field_id::packet_number));
      checksum += PacketBuffer::find_field(view, field_id::payload).size();
      rest = subview(rest, packet->size);
      ++packets;
    }
  }
  benchmark::DoNotOptimize(checksum);
  state.SetItemsProcessed(static_cast<int64_t>(packets));
  state.counters["allocs_per_packet"] =
      static_cast<double>(g_allocations.load() - before) / static_cast<double>(packets);
}
BENCHMARK(BM_ReadDataPacketsInPlace);

}  // namespace

BENCHMARK_MAIN();
