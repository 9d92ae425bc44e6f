#include "libvelquor/wire/packet_buffer_writer.h"

#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <utility>

#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor::proxy_protocol {

namespace {

// Bytes of `value` in shortest little-endian form (0 for the value 0).
constexpr uint8_t minimal_byte_count(uint64_t value) noexcept {
  return static_cast<uint8_t>((std::bit_width(value) + 7) / 8);
}

bool add_overflows(std::size_t a, std::size_t b) noexcept {
  return b > std::numeric_limits<std::size_t>::max() - a;
}

Error overflow() noexcept {
  return Error::fixed(VELQUOR_E_NUMERIC_OVERFLOW, "addition result too large");
}

uint8_t* put_little_endian(uint8_t* out, uint64_t value, uint8_t count) noexcept {
  for (uint8_t i = 0; i < count; ++i, value >>= 8) *out++ = static_cast<uint8_t>(value);
  return out;
}

// Appends one field (header and, when given, its value) to `sink`, or returns the failure and
// leaves it as it was. `Sink` offers size(), data() and make_room(total_size) (an Error).
template <typename Sink>
Error write_field(Sink& sink, uint32_t field_id, uint64_t value_length, const void* value,
                  std::size_t value_bytes) noexcept {
  if (field_id > kMaxFieldId) return Error::fixed(VELQUOR_E_INVALID_ARGUMENT, "Bad FieldID");
  if (value_length > kMaxValueLength) {
    return Error::fixed(VELQUOR_E_MESSAGE_TOO_LONG, "Payload is too big");
  }

  const std::size_t old_size = sink.size();
  uint32_t area_length = 0;
  if (old_size != 0) {
    // Writers only ever hold a whole header followed by fields.
    if (old_size < kFieldPacketHeaderSize) {
      return Error::fixed(VELQUOR_E_INCOMPLETE_PACKET, "Packet header is incomplete");
    }
    const uint8_t* header = sink.data();
    area_length = static_cast<uint32_t>(header[1]) | static_cast<uint32_t>(header[2]) << 8 |
                  static_cast<uint32_t>(header[3]) << 16;
  }

  const uint8_t id_bytes = minimal_byte_count(field_id);
  const uint8_t length_bytes = minimal_byte_count(value_length);
  const uint64_t field_size = 1u + id_bytes + length_bytes + value_length;
  if (area_length + field_size > kMaxFieldAreaLength) {
    return Error::fixed(VELQUOR_E_MESSAGE_TOO_LONG, "VELQUOR_MESSAGE_TOO_LONG");
  }

  const std::size_t prefix = old_size == 0 ? kFieldPacketHeaderSize : 0;
  const std::size_t header_bytes = prefix + 1u + id_bytes + length_bytes;
  if (add_overflows(old_size, header_bytes) ||
      add_overflows(old_size + header_bytes, value_bytes)) {
    return overflow();
  }
  const std::size_t new_size = old_size + header_bytes + value_bytes;
  if (Error error = sink.make_room(new_size)) return error;
  uint8_t* const data = sink.data();

  uint8_t* out = data + old_size;
  if (prefix != 0) {
    *out++ = kFieldPacketFormat;
    *out++ = 0;
    *out++ = 0;
    *out++ = 0;
  }
  *out++ = static_cast<uint8_t>(length_bytes << 2 | id_bytes);
  out = put_little_endian(out, field_id, id_bytes);
  out = put_little_endian(out, value_length, length_bytes);
  if (value_bytes != 0) std::memcpy(out, value, value_bytes);

  area_length += static_cast<uint32_t>(field_size);
  data[1] = static_cast<uint8_t>(area_length);
  data[2] = static_cast<uint8_t>(area_length >> 8);
  data[3] = static_cast<uint8_t>(area_length >> 16);
  sink.set_size(new_size);
  return Error::success();
}

// Unsigned value in uint form: its shortest little-endian bytes, nothing for 0.
template <typename Sink>
Error write_uint_field(Sink& sink, uint32_t field_id, uint64_t value) noexcept {
  uint8_t bytes[8];
  const uint8_t count = minimal_byte_count(value);
  put_little_endian(bytes, value, count);
  return write_field(sink, field_id, count, bytes, count);
}

// Room is made to exactly the size asked: writers reserve a packet's whole size up front.
struct BufferSink {
  Buffer& buffer;
  std::size_t size() const noexcept { return buffer.size(); }
  uint8_t* data() noexcept { return buffer.data(); }
  Error make_room(std::size_t total) noexcept { return buffer.try_reserve_exact(total); }
  // Within the room just made: never reallocates.
  void set_size(std::size_t total) { buffer.resize(total); }
};

}  // namespace

Error PacketWriter::add_field_header(uint32_t field_id, uint64_t value_length) noexcept {
  BufferSink sink{*bytes_};
  return write_field(sink, field_id, value_length, nullptr, 0);
}

Error PacketWriter::append(const void* bytes, std::size_t count) noexcept {
  if (count == 0) return Error::success();
  const std::size_t old_size = bytes_->size();
  if (add_overflows(old_size, count)) return overflow();
  const std::size_t new_size = old_size + count;
  if (Error error = bytes_->try_reserve_exact(new_size)) return error;
  std::memcpy(bytes_->data() + old_size, bytes, count);
  bytes_->resize(new_size);
  return Error::success();
}

Error PacketWriter::add_uint_field(uint32_t field_id, uint32_t value) noexcept {
  BufferSink sink{*bytes_};
  return write_uint_field(sink, field_id, value);
}

Error PacketWriter::add_u64_field(uint32_t field_id, uint64_t value) noexcept {
  BufferSink sink{*bytes_};
  return write_uint_field(sink, field_id, value);
}

Error PacketWriter::add_u8_field(uint32_t field_id, uint8_t value) noexcept {
  BufferSink sink{*bytes_};
  return write_uint_field(sink, field_id, value);
}

Error PacketWriter::add_bytes_field(uint32_t field_id, const void* bytes,
                                    std::size_t length) noexcept {
  BufferSink sink{*bytes_};
  // A value too long for the field is refused before anything is copied.
  return write_field(sink, field_id, length, bytes, length <= kMaxValueLength ? length : 0);
}

Error PacketWriter::add_string_field(uint32_t field_id, std::string_view text) noexcept {
  return add_bytes_field(field_id, text.data(), text.size());
}

PacketBufferWriter::PacketBufferWriter(std::size_t capacity) { reserve(capacity); }

PacketBufferWriter PacketBufferWriter::borrow(uint8_t* data, std::size_t capacity) noexcept {
  PacketBufferWriter writer;
  writer.bytes_ = Buffer::borrow(data, 0, capacity);
  return writer;
}

// Exactly the asked capacity: writers reserve a packet's whole size up front.
void PacketBufferWriter::reserve(std::size_t capacity) { bytes_.reserve_exact(capacity); }

void PacketBufferWriter::resize(std::size_t size) {
  reserve(size);
  bytes_.resize(size);
}

}  // namespace libvelquor::proxy_protocol
