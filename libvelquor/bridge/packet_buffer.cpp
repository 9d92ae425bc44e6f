#include "libvelquor/bridge/packet_buffer.h"

#include <cstring>
#include <stdexcept>

#include <fmt/format.h>

#include "libvelquor/bridge/packet_buffer_writer.h"
#include "libvelquor/bridge/proxy_protocol.h"

namespace libvelquor::proxy_protocol {

namespace {

uint32_t field_area_length(const uint8_t* header) noexcept {
  return static_cast<uint32_t>(header[1]) | static_cast<uint32_t>(header[2]) << 8 |
         static_cast<uint32_t>(header[3]) << 16;
}

uint32_t big_endian_u32(const uint8_t* bytes) noexcept {
  return static_cast<uint32_t>(bytes[0]) << 24 | static_cast<uint32_t>(bytes[1]) << 16 |
         static_cast<uint32_t>(bytes[2]) << 8 | static_cast<uint32_t>(bytes[3]);
}

// Reads `count` (0-3) little-endian bytes at `cursor`, or fails when they pass `end`.
bool read_small_uint(const uint8_t*& cursor, const uint8_t* end, unsigned count,
                     uint32_t& value) noexcept {
  if (static_cast<std::size_t>(end - cursor) < count) return false;
  value = 0;
  for (unsigned i = 0; i < count; ++i) value |= static_cast<uint32_t>(cursor[i]) << (8 * i);
  cursor += count;
  return true;
}

// Moves the bytes behind a consumed packet to the front; returns the new size.
std::size_t shift_down(uint8_t* data, std::size_t size, std::size_t packet_size) {
  if (packet_size > size) {
    throw std::out_of_range(
        "Cannot detect size of the packet tail to copy due to out-of-range error.");
  }
  const std::size_t tail = size - packet_size;
  if (tail == 0) return 0;
  if (packet_size >= size) {
    throw std::out_of_range(fmt::format(
        "Buffer contains only {} bytes, but requested byte {} (index from 0)", size, packet_size));
  }
  std::memmove(data, data + packet_size, tail);
  return tail;
}

}  // namespace

PacketBuffer::Extracted PacketBuffer::extract_packet(BufferView buffer) noexcept {
  const std::size_t size = buffer.size;
  if (size == 0 || buffer.data == nullptr) return NeedMoreData{};
  switch (buffer.data[0]) {
    case kFieldPacketFormat: {
      if (size < kFieldPacketHeaderSize) return NeedMoreData{};
      const std::size_t total = kFieldPacketHeaderSize + field_area_length(buffer.data);
      if (total <= size) return CompletePacket{kFieldPacketFormat, total, size - total};
      if (total <= kMaxPacketSize) return NeedMoreData{};
      return Invalid{};
    }
    case kTypedPacketFormat: {
      if (size < kTypedPacketHeaderSize) return NeedMoreData{};
      const uint64_t total = kTypedPacketHeaderSize + uint64_t{big_endian_u32(buffer.data + 4)};
      // Checked before waiting: a declared size of up to 4 GiB must not be buffered.
      if (total > kMaxPacketSize) return Invalid{};
      if (size < total) return NeedMoreData{};
      return CompletePacket{kTypedPacketFormat, static_cast<std::size_t>(total),
                            size - static_cast<std::size_t>(total)};
    }
    default:
      return Invalid{};
  }
}

BufferView PacketBuffer::find_field(BufferView packet, uint32_t field_id) noexcept {
  if (packet.data == nullptr || packet.size < kFieldPacketHeaderSize ||
      packet.data[0] != kFieldPacketFormat) {
    return {};
  }
  const std::size_t area = field_area_length(packet.data);
  if (area > packet.size - kFieldPacketHeaderSize) return {};

  const uint8_t* cursor = packet.data + kFieldPacketHeaderSize;
  const uint8_t* const end = cursor + area;
  // Every step consumes at least the descriptor byte, so the walk ends within `area` steps.
  while (cursor < end) {
    const uint8_t descriptor = *cursor++;
    uint32_t id = 0;
    uint32_t length = 0;
    if (!read_small_uint(cursor, end, descriptor & 0x03, id) ||
        !read_small_uint(cursor, end, (descriptor >> 2) & 0x03, length) ||
        length > static_cast<std::size_t>(end - cursor)) {
      return {};
    }
    if (id == field_id) return BufferView(cursor, length);
    cursor += length;
  }
  return {};
}

PacketBuffer::TypedPacket PacketBuffer::read_typed_packet(BufferView packet) {
  if (packet.data == nullptr || packet.size < kTypedPacketHeaderSize) {
    throw std::logic_error("Buffer is too short to contain a packet header");
  }
  TypedPacket typed;
  typed.type = static_cast<uint16_t>(packet.data[2] << 8 | packet.data[3]);
  const uint32_t payload_length = big_endian_u32(packet.data + 4);
  if (packet.size - kTypedPacketHeaderSize < payload_length) {
    throw std::range_error("Buffer is too short to get specified message boundaries");
  }
  typed.payload = BufferView(packet.data + kTypedPacketHeaderSize, payload_length);
  return typed;
}

void PacketBuffer::erase_front(Buffer& buffer, std::size_t packet_size) {
  buffer.resize(shift_down(buffer.data(), buffer.size(), packet_size));
}

void PacketBuffer::erase_front(PacketBufferWriter& buffer, std::size_t packet_size) {
  buffer.resize(shift_down(buffer.data(), buffer.size(), packet_size));
}

}  // namespace libvelquor::proxy_protocol
