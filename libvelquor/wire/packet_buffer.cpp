#include "libvelquor/wire/packet_buffer.h"

#include <cstring>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"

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

// The `count` (0-3) little-endian bytes at `bytes`.
uint32_t small_uint(const uint8_t* bytes, unsigned count) noexcept {
  switch (count) {
    case 1:
      return bytes[0];
    case 2:
      return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8;
    case 3:
      return static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
             static_cast<uint32_t>(bytes[2]) << 16;
    default:
      return 0;
  }
}

// Moves the bytes behind a consumed packet to the front. Shrinking never reallocates, so the resize
// cannot fail.
template <typename Bytes>
Error erase_packet_from_front(Bytes& buffer, std::size_t packet_size) noexcept {
  if (packet_size > buffer.size()) {
    return Error::fixed(VELQUOR_E_OUT_OF_RANGE,
                        "Cannot detect size of the packet tail to copy due to out-of-range error.");
  }
  const std::size_t tail = buffer.size() - packet_size;
  if (tail != 0) std::memmove(buffer.data(), buffer.data() + packet_size, tail);
  buffer.resize(tail);
  return Error::success();
}

}  // namespace

PacketBuffer::Extracted PacketBuffer::extract_packet(BufferView buffer) noexcept {
  const std::size_t size = buffer.size();
  if (size == 0 || buffer.data() == nullptr) return NeedMoreData{};
  switch (buffer.data()[0]) {
    case kFieldPacketFormat: {
      if (size < kFieldPacketHeaderSize) return NeedMoreData{};
      const std::size_t total = kFieldPacketHeaderSize + field_area_length(buffer.data());
      if (total <= size) return CompletePacket{kFieldPacketFormat, total, size - total};
      if (total <= kMaxPacketSize) return NeedMoreData{};
      return Invalid{};
    }
    case kTypedPacketFormat: {
      if (size < kTypedPacketHeaderSize) return NeedMoreData{};
      const uint64_t total = kTypedPacketHeaderSize + uint64_t{big_endian_u32(buffer.data() + 4)};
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

namespace {

// Walks the fields of the field packet at the start of `packet` in order, calling
// `on_field(id, value)` for each until it returns true. Stops silently at the end of the field
// area, at a field running past it, and at once for anything that is not a whole field packet.
template <typename OnField>
void walk_fields(BufferView packet, OnField&& on_field) noexcept {
  if (packet.data() == nullptr || packet.size() < kFieldPacketHeaderSize ||
      packet.data()[0] != kFieldPacketFormat) {
    return;
  }
  const std::size_t area = field_area_length(packet.data());
  if (area > packet.size() - kFieldPacketHeaderSize) return;

  const uint8_t* cursor = packet.data() + kFieldPacketHeaderSize;
  const uint8_t* const end = cursor + area;
  // Every step consumes at least the descriptor byte, so the walk ends within `area` steps.
  while (cursor < end) {
    const uint8_t descriptor = *cursor++;
    const unsigned id_bytes = descriptor & 0x03u;
    const unsigned length_bytes = (descriptor >> 2) & 0x03u;
    // An ID or length running past the field area ends the walk, as does a value doing so.
    if (static_cast<std::size_t>(end - cursor) < id_bytes + length_bytes) return;
    const uint32_t id = small_uint(cursor, id_bytes);
    const uint32_t length = small_uint(cursor + id_bytes, length_bytes);
    cursor += id_bytes + length_bytes;
    if (length > static_cast<std::size_t>(end - cursor)) return;
    if (on_field(id, BufferView(cursor, length))) return;
    cursor += length;
  }
}

}  // namespace

BufferView PacketBuffer::find_field(BufferView packet, uint32_t field_id) noexcept {
  BufferView found;
  walk_fields(packet, [&](uint32_t id, BufferView value) {
    if (id != field_id) return false;
    found = value;
    return true;
  });
  return found;
}

PacketFields PacketFields::parse(BufferView packet) noexcept {
  PacketFields fields;
  fields.packet_ = packet;
  walk_fields(packet, [&](uint32_t id, BufferView value) {
    const int slot = slot_of(id);
    // Only the first occurrence counts, as for find_field().
    if (slot >= 0 && !is_present(fields.values_[static_cast<std::size_t>(slot)])) {
      fields.values_[static_cast<std::size_t>(slot)] = value;
    }
    return false;
  });
  return fields;
}

BufferView PacketFields::find_other(uint32_t field_id) const noexcept {
  return PacketBuffer::find_field(packet_, field_id);
}

Result<PacketBuffer::TypedPacket> PacketBuffer::read_typed_packet(BufferView packet) noexcept {
  if (packet.data() == nullptr || packet.size() < kTypedPacketHeaderSize) {
    return Error::fixed(VELQUOR_E_INCOMPLETE_PACKET,
                        "Buffer is too short to contain a packet header");
  }
  TypedPacket typed;
  typed.type = static_cast<uint16_t>(packet.data()[2] << 8 | packet.data()[3]);
  const uint32_t payload_length = big_endian_u32(packet.data() + 4);
  if (packet.size() - kTypedPacketHeaderSize < payload_length) {
    return Error::fixed(VELQUOR_E_INCOMPLETE_PACKET,
                        "Buffer is too short to get specified message boundaries");
  }
  typed.payload = BufferView(packet.data() + kTypedPacketHeaderSize, payload_length);
  return typed;
}

Error PacketBuffer::erase_front(Buffer& buffer, std::size_t packet_size) noexcept {
  return erase_packet_from_front(buffer, packet_size);
}

Error PacketBuffer::erase_front(PacketBufferWriter& buffer, std::size_t packet_size) noexcept {
  return erase_packet_from_front(buffer, packet_size);
}

}  // namespace libvelquor::proxy_protocol
