#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <variant>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor::proxy_protocol {

class PacketBufferWriter;

// Cuts received bytes into bridge packets and finds fields in them. Pure and allocation-free, and
// malformed input never throws: the readers that can fail return the reason.
class PacketBuffer {
 public:
  // One packet at the start of an examined buffer.
  struct CompletePacket {
    uint8_t format = 0;         // 1: field packet, 2: typed packet
    std::size_t size = 0;       // the whole packet, header included
    std::size_t remaining = 0;  // bytes that follow it in the examined buffer
  };
  struct Invalid {};
  struct NeedMoreData {};
  using Extracted = std::variant<Invalid, NeedMoreData, CompletePacket>;

  // Header of a typed packet.
  struct TypedPacket {
    uint16_t type = 0;
    BufferView payload;
  };

  // Looks at the start of `buffer`. A field packet is complete once its 4 + L bytes are present
  // (whatever its size); while incomplete it is awaited only up to kMaxPacketSize bytes. A typed
  // packet declaring more than kMaxPacketSize bytes is invalid as soon as its header is readable,
  // so a peer can never make the caller buffer more than that for one packet.
  static Extracted extract_packet(BufferView buffer) noexcept;

  // The value of the first field `field_id` of the field packet at the start of `packet`, or an
  // absent view (null data) when the packet is incomplete, malformed, not a field packet or has no
  // such field. A field running past the packet's field area ends the walk.
  static BufferView find_field(BufferView packet, uint32_t field_id) noexcept;

  // Type and payload of a typed packet, or INCOMPLETE_PACKET: "Buffer is too short to contain a
  // packet header" below 8 bytes, "Buffer is too short to get specified message boundaries"
  // below 8 + P bytes.
  static Result<TypedPacket> read_typed_packet(BufferView packet) noexcept;

  // Removes a consumed packet of `packet_size` bytes from the front of `buffer`, moving the bytes
  // behind it down. OUT_OF_RANGE, with the buffer unchanged, when `packet_size` exceeds the
  // buffer's size.
  static Error erase_front(Buffer& buffer, std::size_t packet_size) noexcept;
  static Error erase_front(PacketBufferWriter& buffer, std::size_t packet_size) noexcept;
};

// The fields of one received field packet that the pool acts on, located in a single walk of the
// packet, so that the dispatch and its handlers never scan the packet once per field. get(id)
// returns exactly what PacketBuffer::find_field(packet, id) returns, for every input including
// malformed ones: the first occurrence of the field before the walk ends, or an absent view.
class PacketFields {
 public:
  PacketFields() noexcept = default;
  static PacketFields parse(BufferView packet) noexcept;

  BufferView get(uint32_t field_id) const noexcept {
    const int slot = slot_of(field_id);
    return slot >= 0 ? values_[static_cast<std::size_t>(slot)] : find_other(field_id);
  }

 private:
  static constexpr std::size_t kSlotCount = 9;
  // Slot of a field recorded by the walk, or -1 for one looked up on demand.
  static constexpr int slot_of(uint32_t field_id) noexcept {
    switch (field_id) {
      case field_id::message_id:
        return 0;
      case field_id::status:
        return 1;
      case field_id::packet_number:
        return 2;
      case field_id::payload:
        return 3;
      case field_id::need_confirmation:
        return 4;
      case field_id::confirmed_number:
        return 5;
      case field_id::first_expected_number:
        return 6;
      case field_id::last_expected_number:
        return 7;
      case field_id::new_port:
        return 8;
      default:
        return -1;
    }
  }
  BufferView find_other(uint32_t field_id) const noexcept;

  BufferView packet_;
  std::array<BufferView, kSlotCount> values_{};
};

// find_field() under the name the network map's pinger uses.
inline BufferView find_packet_field(BufferView bytes, uint32_t field_id) noexcept {
  return PacketBuffer::find_field(bytes, field_id);
}

}  // namespace libvelquor::proxy_protocol
