#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error.h"

namespace libvelquor::proxy_protocol {

// The library's one encoder of field packets: appends fields to a packet held in a Buffer that
// the writer does not own (owned, borrowed or over outside storage; see Buffer). Every add_*
// appends one field, writing the packet header 01 00 00 00 first when the buffer is empty, and
// adds the field's size to the header's 24-bit length. The buffer grows to exactly the size
// needed (callers reserve a packet's expected size first, so a packet costs one allocation).
// Every add_* returns its failure and then leaves the buffer unchanged; the failures are listed
// at PacketBufferWriter.
class PacketWriter {
 public:
  explicit PacketWriter(Buffer& bytes) noexcept : bytes_(&bytes) {}

  // Appends the header of a field whose `value_length` bytes the caller appends next with append().
  Error add_field_header(uint32_t field_id, uint64_t value_length) noexcept;
  // Raw bytes (a value announced by add_field_header).
  Error append(const void* bytes, std::size_t count) noexcept;

  Error add_uint_field(uint32_t field_id, uint32_t value) noexcept;
  Error add_u64_field(uint32_t field_id, uint64_t value) noexcept;
  Error add_u8_field(uint32_t field_id, uint8_t value) noexcept;
  Error add_bytes_field(uint32_t field_id, const void* bytes, std::size_t length) noexcept;
  Error add_string_field(uint32_t field_id, std::string_view text) noexcept;

 private:
  Buffer* bytes_;
};

// Builds one field packet in a buffer of its own (or in memory sized in advance by its owner,
// which cannot grow), with PacketWriter's encoding. The fields' failures of both leave the packet
// unchanged:
//   field ID above 0xFFFFFF            VELQUOR_E_INVALID_ARGUMENT "Bad FieldID"
//   value length above 0xFFFFFF        VELQUOR_E_MESSAGE_TOO_LONG "Payload is too big"
//   packet length above 0xFFFFFF       VELQUOR_E_MESSAGE_TOO_LONG "VELQUOR_MESSAGE_TOO_LONG"
//   borrowed memory out of room        VELQUOR_E_BUFFER_TOO_SMALL "The buffer does not own data"
//   a buffer holding a partial header  VELQUOR_E_INCOMPLETE_PACKET "Packet header is incomplete"
//   size overflow                      VELQUOR_E_NUMERIC_OVERFLOW "addition result too large"
//   allocation failure                 VELQUOR_E_NO_MEMORY
// reserve and resize are the Buffer's (they raise as it does).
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
  Error add_field_header(uint32_t field_id, uint64_t value_length) noexcept {
    return PacketWriter(bytes_).add_field_header(field_id, value_length);
  }
  // Raw bytes (a value announced by add_field_header).
  Error append(const void* bytes, std::size_t count) noexcept {
    return PacketWriter(bytes_).append(bytes, count);
  }

  Error add_uint_field(uint32_t field_id, uint32_t value) noexcept {
    return PacketWriter(bytes_).add_uint_field(field_id, value);
  }
  Error add_u64_field(uint32_t field_id, uint64_t value) noexcept {
    return PacketWriter(bytes_).add_u64_field(field_id, value);
  }
  Error add_u8_field(uint32_t field_id, uint8_t value) noexcept {
    return PacketWriter(bytes_).add_u8_field(field_id, value);
  }
  Error add_bytes_field(uint32_t field_id, const void* bytes, std::size_t length) noexcept {
    return PacketWriter(bytes_).add_bytes_field(field_id, bytes, length);
  }
  Error add_string_field(uint32_t field_id, std::string_view text) noexcept {
    return PacketWriter(bytes_).add_string_field(field_id, text);
  }

 private:
  // Owned or borrowed memory; moves and release are the Buffer's.
  Buffer bytes_;
};

}  // namespace libvelquor::proxy_protocol
