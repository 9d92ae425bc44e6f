#pragma once

#include <cstdint>
#include <vector>

#include "libvelquor/wire/packet_bytes.h"

namespace libvelquor::proxy_protocol {

// Appends fields to a packet held in a growable byte vector, for fields that follow a packet's
// header when their size is not known in advance. Same encoding as PacketBufferWriter (an empty
// vector first gets the header 01 00 00 00); failures throw and leave the vector unchanged:
//   field ID above 0xFFFFFF            std::runtime_error "Field ID must fit in 3 bytes"
//   value length above 0xFFFFFF        std::runtime_error "Payload size must fit in 3 bytes"
//   packet length above 0xFFFFFF       std::length_error "VELQUOR_MESSAGE_TOO_LONG"
//   size overflow                      std::runtime_error "New buffer size is too big"
class PacketVectorWriter {
 public:
  explicit PacketVectorWriter(std::vector<uint8_t>& bytes) noexcept : vector_(&bytes) {}
  explicit PacketVectorWriter(PacketBytes& bytes) noexcept : packet_bytes_(&bytes) {}

  // Appends the header of a field whose `value_length` bytes the caller appends next.
  void add_field_header(uint32_t field_id, uint64_t value_length);
  void add_uint_field(uint32_t field_id, uint32_t value);

 private:
  void add_field(uint32_t field_id, uint64_t value_length, const uint8_t* value,
                 uint8_t value_bytes);

  // Exactly one of them is set.
  std::vector<uint8_t>* vector_ = nullptr;
  PacketBytes* packet_bytes_ = nullptr;
};

}  // namespace libvelquor::proxy_protocol
