#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "libvelquor/base/buffer.h"

namespace libvelquor::proxy_protocol {

// The library's one encoder of field packets: appends fields to a packet held in a Buffer that
// the writer does not own (owned, borrowed or over outside storage; see Buffer). Every add_*
// appends one field, writing the packet header 01 00 00 00 first when the buffer is empty, and
// adds the field's size to the header's 24-bit length. The buffer grows to exactly the size
// needed (callers reserve a packet's expected size first, so a packet costs one allocation).
// Failures throw and leave the buffer unchanged; they are listed at PacketBufferWriter.
class PacketWriter {
 public:
  explicit PacketWriter(Buffer& bytes) noexcept : bytes_(&bytes) {}

  // Appends the header of a field whose `value_length` bytes the caller appends next with append().
  void add_field_header(uint32_t field_id, uint64_t value_length);
  // Raw bytes (a value announced by add_field_header).
  void append(const void* bytes, std::size_t count);

  void add_uint_field(uint32_t field_id, uint32_t value);
  void add_u64_field(uint32_t field_id, uint64_t value);
  void add_u8_field(uint32_t field_id, uint8_t value);
  void add_bytes_field(uint32_t field_id, const void* bytes, std::size_t length);
  void add_string_field(uint32_t field_id, std::string_view text);

 private:
  Buffer* bytes_;
};

// Builds one field packet in a buffer of its own (or in memory sized in advance by its owner,
// which cannot grow), with PacketWriter's encoding. Failures of both throw and leave the packet
// unchanged:
//   field ID above 0xFFFFFF            std::invalid_argument "Bad FieldID"
//   value length above 0xFFFFFF        std::length_error "Payload is too big"
//   packet length above 0xFFFFFF       std::length_error "VELQUOR_MESSAGE_TOO_LONG"
//   borrowed memory out of room        std::logic_error "The buffer does not own data"
//   size overflow                      std::overflow_error "addition result too large"
//   allocation failure                 std::bad_alloc
class PacketBufferWriter {
 public:
  // An owning, empty writer.
  PacketBufferWriter() noexcept = default;
  // An owning, empty writer with `capacity` bytes allocated.
  explicit PacketBufferWriter(std::size_t capacity);
  // An empty writer over `capacity` bytes owned elsewhere.
  static PacketBufferWriter borrow(uint8_t* data, std::size_t capacity) noexcept;

  uint8_t* data() noexcept { return bytes_.data(); }
  const uint8_t* data() const noexcept { return bytes_.data(); }
  std::size_t size() const noexcept { return bytes_.size(); }
  std::size_t capacity() const noexcept { return bytes_.capacity(); }
  bool owns_data() const noexcept { return bytes_.owns_data(); }
  bool empty() const noexcept { return bytes_.empty(); }
  BufferView view() const noexcept { return bytes_.view(); }

  // Makes room for `capacity` bytes (exactly that many when it must reallocate).
  void reserve(std::size_t capacity);
  // Sets the number of bytes in use, growing as reserve() does; new bytes are not initialised.
  void resize(std::size_t size);
  void clear() noexcept { bytes_.clear(); }

  // Appends the header of a field whose `value_length` bytes the caller appends next with append().
  void add_field_header(uint32_t field_id, uint64_t value_length) {
    PacketWriter(bytes_).add_field_header(field_id, value_length);
  }
  // Raw bytes (a value announced by add_field_header).
  void append(const void* bytes, std::size_t count) { PacketWriter(bytes_).append(bytes, count); }

  void add_uint_field(uint32_t field_id, uint32_t value) {
    PacketWriter(bytes_).add_uint_field(field_id, value);
  }
  void add_u64_field(uint32_t field_id, uint64_t value) {
    PacketWriter(bytes_).add_u64_field(field_id, value);
  }
  void add_u8_field(uint32_t field_id, uint8_t value) {
    PacketWriter(bytes_).add_u8_field(field_id, value);
  }
  void add_bytes_field(uint32_t field_id, const void* bytes, std::size_t length) {
    PacketWriter(bytes_).add_bytes_field(field_id, bytes, length);
  }
  void add_string_field(uint32_t field_id, std::string_view text) {
    PacketWriter(bytes_).add_string_field(field_id, text);
  }

 private:
  // Owned or borrowed memory; moves and release are the Buffer's.
  Buffer bytes_;
};

}  // namespace libvelquor::proxy_protocol
