#include "libvelquor/wire/packet_vector_writer.h"

#include <stdexcept>

#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor::proxy_protocol {

namespace {

uint8_t minimal_byte_count(uint64_t value) noexcept {
  uint8_t count = 0;
  for (; value != 0; value >>= 8) ++count;
  return count;
}

}  // namespace

void PacketVectorWriter::add_field_header(uint32_t field_id, uint64_t value_length) {
  add_field(field_id, value_length, nullptr, 0);
}

void PacketVectorWriter::add_uint_field(uint32_t field_id, uint32_t value) {
  uint8_t bytes[4];
  const uint8_t count = minimal_byte_count(value);
  for (uint8_t i = 0; i < count; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  add_field(field_id, count, bytes, count);
}

namespace {

template <typename Bytes>
void append_field(Bytes& bytes, uint32_t field_id, uint64_t value_length, const uint8_t* value,
                  uint8_t value_bytes) {
  if (field_id > kMaxFieldId) throw std::runtime_error("Field ID must fit in 3 bytes");
  if (value_length > kMaxValueLength) throw std::runtime_error("Payload size must fit in 3 bytes");

  const std::size_t old_size = bytes.size();
  uint32_t area_length = 0;
  if (old_size != 0) {
    if (old_size < kFieldPacketHeaderSize) throw std::logic_error("Packet header is incomplete");
    area_length = static_cast<uint32_t>(bytes[1]) | static_cast<uint32_t>(bytes[2]) << 8 |
                  static_cast<uint32_t>(bytes[3]) << 16;
  }
  const uint8_t id_bytes = minimal_byte_count(field_id);
  const uint8_t length_bytes = minimal_byte_count(value_length);
  const uint64_t field_size = 1u + id_bytes + length_bytes + value_length;
  // Past 24 bits the header's length would wrap and corrupt the packet.
  if (area_length + field_size > kMaxFieldAreaLength) {
    throw std::length_error("VELQUOR_MESSAGE_TOO_LONG");
  }
  const std::size_t added =
      (old_size == 0 ? kFieldPacketHeaderSize : 0) + 1u + id_bytes + length_bytes + value_bytes;
  if (added > bytes.max_size() - old_size) throw std::runtime_error("New buffer size is too big");

  bytes.reserve(old_size + added);  // the only step that can throw from here on
  if (old_size == 0) bytes.insert(bytes.end(), {kFieldPacketFormat, 0, 0, 0});
  bytes.push_back(static_cast<uint8_t>(length_bytes << 2 | id_bytes));
  for (uint8_t i = 0; i < id_bytes; ++i) bytes.push_back(static_cast<uint8_t>(field_id >> (8 * i)));
  for (uint8_t i = 0; i < length_bytes; ++i) {
    bytes.push_back(static_cast<uint8_t>(value_length >> (8 * i)));
  }
  bytes.insert(bytes.end(), value, value + value_bytes);

  area_length += static_cast<uint32_t>(field_size);
  bytes[1] = static_cast<uint8_t>(area_length);
  bytes[2] = static_cast<uint8_t>(area_length >> 8);
  bytes[3] = static_cast<uint8_t>(area_length >> 16);
}

}  // namespace

void PacketVectorWriter::add_field(uint32_t field_id, uint64_t value_length, const uint8_t* value,
                                   uint8_t value_bytes) {
  if (packet_bytes_ != nullptr) {
    append_field(*packet_bytes_, field_id, value_length, value, value_bytes);
  } else {
    append_field(*vector_, field_id, value_length, value, value_bytes);
  }
}

}  // namespace libvelquor::proxy_protocol
