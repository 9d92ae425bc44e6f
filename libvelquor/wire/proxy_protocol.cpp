#include "libvelquor/wire/proxy_protocol.h"

#include <algorithm>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/wire/packet_buffer_writer.h"

namespace libvelquor::proxy_protocol {

const char* connection_setup_status_text(int32_t status) noexcept {
  switch (status) {
    case 0:
      return "Bridge is closed";
    case 1:
      return "FS is connecting to DS";
    case 2:
      return "Accepted";
    case 3:
      return kFsOfflineMarker;
    case 4:
      return "Refused";
    case 6:
      return "Too many connections on FS";
    case 7:
      return "Too many connections on FS for this user";
    case 9:
      return "DS is offline";
    case 10:
      return "Invalid authentication token";
    case 11:
      return "Incompatible BS";
    case 12:
      return "Incompatible FS";
    default:
      return "<unknown>";
  }
}

namespace {

template <typename T>
T read_little_endian(BufferView value) noexcept {
  const std::size_t count = value.size() < sizeof(T) ? value.size() : sizeof(T);
  T result = 0;
  for (std::size_t i = count; i > 0; --i)
    result = static_cast<T>((result << 8) | value.data()[i - 1]);
  return result;
}

constexpr const char* kEndOfBuffer = "end of buffer exception";

class ProtobufCursor {
 public:
  explicit ProtobufCursor(BufferView bytes) noexcept
      : at_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  bool at_end() const noexcept { return at_ == end_; }

  Error varint(uint64_t& value) noexcept {
    value = 0;
    for (int shift = 0; shift < 70; shift += 7) {
      if (at_ == end_) return Error::fixed(VELQUOR_E_UNEXPECTED_END, kEndOfBuffer);
      const uint8_t byte = *at_++;
      value |= static_cast<uint64_t>(byte & 0x7F) << shift;
      if ((byte & 0x80) == 0) return Error::success();
    }
    return Error::fixed(VELQUOR_E_NUMERIC_OVERFLOW, "varint too long exception");
  }

  // The next `count` bytes; `code` names the fault when fewer are left.
  Error take(uint64_t count, int code, BufferView& taken) noexcept {
    if (count > static_cast<uint64_t>(end_ - at_)) return Error::fixed(code, kEndOfBuffer);
    taken = BufferView(at_, static_cast<std::size_t>(count));
    at_ += count;
    return Error::success();
  }

 private:
  const uint8_t* at_;
  const uint8_t* end_;
};

}  // namespace

std::array<uint8_t, 8> encode_relay_path(uint32_t first_bridge, uint32_t second_bridge) noexcept {
  std::array<uint8_t, 8> path{};
  for (int i = 0; i < 4; ++i) {
    path[i] = static_cast<uint8_t>(first_bridge >> (24 - 8 * i));
    path[4 + i] = static_cast<uint8_t>(second_bridge >> (24 - 8 * i));
  }
  return path;
}

Result<uint64_t> write_credentials_block(PacketBufferWriter& writer, std::string_view email,
                                         std::string_view hardware_id, std::string_view asn) {
  if (Error error = writer.add_string_field(field_id::email, email)) return error;
  if (Error error =
          writer.add_bytes_field(field_id::credentials_separator, &kCredentialsSeparator, 1)) {
    return error;
  }
  if (Error error = writer.add_string_field(field_id::hardware_id, hardware_id)) return error;
  if (!asn.empty()) {
    if (Error error = writer.add_string_field(field_id::asn, asn)) return error;
  }
  const std::size_t length = writer.size();
  const std::size_t padded = (length + 15) / 16 * 16;
  if (padded != length) {
    writer.resize(padded);
    std::fill(writer.data() + length, writer.data() + padded, uint8_t{0});
  }
  return uint64_t{length};
}

uint16_t read_u16(BufferView value) noexcept { return read_little_endian<uint16_t>(value); }
uint32_t read_u32(BufferView value) noexcept { return read_little_endian<uint32_t>(value); }
uint64_t read_u64(BufferView value) noexcept { return read_little_endian<uint64_t>(value); }

Error for_each_error_text(BufferView payload, void (*on_text)(void* context, std::string_view text),
                          void* context) {
  ProtobufCursor cursor(is_present(payload) ? payload : BufferView());
  while (!cursor.at_end()) {
    uint64_t tag = 0;
    if (Error error = cursor.varint(tag)) return error;
    const uint64_t field_number = tag >> 3;
    if (field_number == 0 || field_number > 0x1FFFFFFF ||
        (field_number >= 19000 && field_number <= 19999)) {
      return Error::fixed(VELQUOR_E_BAD_FORMAT, "invalid tag exception");
    }
    uint64_t length = 0;
    BufferView value;
    Error error = Error::success();
    switch (tag & 7) {
      case 0:
        error = cursor.varint(length);
        break;
      case 1:
        error = cursor.take(8, VELQUOR_E_UNEXPECTED_END, value);
        break;
      case 2:
        error = cursor.varint(length);
        if (!error) error = cursor.take(length, VELQUOR_E_BAD_ARRAY_LENGTH, value);
        if (!error && field_number == 1) on_text(context, as_string(value));
        break;
      case 5:
        error = cursor.take(4, VELQUOR_E_UNEXPECTED_END, value);
        break;
      default:
        return Error::fixed(VELQUOR_E_BAD_WIRE_TYPE, "unknown pbf field type exception");
    }
    if (error) return error;
  }
  return Error::success();
}

}  // namespace libvelquor::proxy_protocol
