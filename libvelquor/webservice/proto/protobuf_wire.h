#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace google::protobuf {
class Descriptor;
}  // namespace google::protobuf

namespace libvelquor {

// The wire format as the generated parser reads it: the rules by which it accepts or refuses a
// buffer, and a walk over the fields of a buffer it accepts. The library reads the catalogue
// with these instead of parsing it into generated messages first, and must refuse exactly what
// the generated parser refuses.
//
// What the generated parser refuses (and check_message with it):
// - a tag of more than five bytes, a tag of 0, a field number 0, wire types 6 and 7, an end of
//   group where none is open or for another field number, a group left open;
// - a varint of more than ten bytes, a length of more than five bytes or of 2^31 or more, a
//   value or payload that runs past its buffer;
// - a field declared as a message whose payload is not such a message, a field declared as a
//   repeated number sent packed whose payload is not a whole list of its elements;
// - more than 100 messages and groups nested in one another, a buffer of 2^31 bytes or more.
// A field of a known number but another wire type than declared is kept as an unknown field,
// which the parser accepts like any other.

// One field of a buffer.
struct ProtobufField {
  uint32_t number = 0;
  uint32_t wire_type = 0;
  uint64_t value = 0;                // wire types 0, 1 and 5
  const uint8_t* payload = nullptr;  // wire type 2
  uint32_t length = 0;

  std::string_view text() const noexcept {
    return {reinterpret_cast<const char*>(payload), length};
  }
  // The value of a varint field as a field of 32 bits keeps it: its low 32 bits.
  uint32_t uint32() const noexcept { return static_cast<uint32_t>(value); }
  int32_t int32() const noexcept { return static_cast<int32_t>(static_cast<uint32_t>(value)); }
};

namespace protobuf_wire_detail {

// A base-128 number of at most `kMaxBytes` bytes, kept modulo the width of `T`, whose last
// possible byte must stay below `kLastByteBound`.
template <unsigned kMaxBytes, typename T, unsigned kLastByteBound = 0x80>
[[gnu::always_inline]] inline bool read_base128(const uint8_t*& p, const uint8_t* end,
                                                T& value) noexcept {
  if (p != end && *p < 0x80) {
    value = *p++;
    return true;
  }
  // Two bytes, the other common form (tags of fields 16 to 2047, ids below 16384).
  if (kMaxBytes > 2 && end - p >= 2 && p[1] < 0x80) {
    value = static_cast<T>((p[0] & 0x7F) | (static_cast<T>(p[1]) << 7));
    p += 2;
    return true;
  }
  T result = 0;
  for (unsigned i = 0; i < kMaxBytes; ++i) {
    if (p == end) return false;
    const uint8_t byte = *p++;
    if (i == kMaxBytes - 1 && byte >= kLastByteBound) return false;
    result |= static_cast<T>(static_cast<T>(byte & 0x7F) << (7 * i));
    if ((byte & 0x80) == 0) {
      value = result;
      return true;
    }
  }
  return false;
}

// A tag: at most five bytes, kept modulo 2^32.
[[gnu::always_inline]] inline bool read_tag(const uint8_t*& p, const uint8_t* end,
                                            uint32_t& tag) noexcept {
  return read_base128<5>(p, end, tag);
}

// A varint: at most ten bytes, kept modulo 2^64.
[[gnu::always_inline]] inline bool read_varint(const uint8_t*& p, const uint8_t* end,
                                               uint64_t& value) noexcept {
  return read_base128<10>(p, end, value);
}

// A length: at most five bytes and below 2^31.
[[gnu::always_inline]] inline bool read_length(const uint8_t*& p, const uint8_t* end,
                                               uint32_t& length) noexcept {
  return read_base128<5, uint32_t, 8>(p, end, length);
}

// Steps over a group whose start tag carried `number`, up to and past its end-of-group tag; false
// when the generated parser refuses it.
bool skip_group(const uint8_t*& p, const uint8_t* end, uint32_t number) noexcept;

}  // namespace protobuf_wire_detail

// Steps over the fields of a buffer one by one; groups are stepped over whole and never
// returned. Meant for buffers that check_message accepted: at bytes it cannot read it stops as if
// the buffer ended there.
class ProtobufFieldWalk {
 public:
  ProtobufFieldWalk(const uint8_t* data, std::size_t size) noexcept
      : cursor_(data), end_(data + size) {}
  ProtobufFieldWalk(std::string_view bytes) noexcept
      : ProtobufFieldWalk(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()) {}

  // The next field that is not a group; false at the end.
  bool next(ProtobufField& field) noexcept {
    using namespace protobuf_wire_detail;
    while (cursor_ < end_) {
      uint32_t tag = 0;
      const uint8_t* p = cursor_;
      if (!read_tag(p, end_, tag)) break;
      field.number = tag >> 3;
      field.wire_type = tag & 7;
      switch (field.wire_type) {
        case 0:
          if (!read_varint(p, end_, field.value)) return stop();
          cursor_ = p;
          return true;
        case 1:
          if (end_ - p < 8) return stop();
          field.value = load(p, 8);
          cursor_ = p + 8;
          return true;
        case 5:
          if (end_ - p < 4) return stop();
          field.value = load(p, 4);
          cursor_ = p + 4;
          return true;
        case 2: {
          uint32_t length = 0;
          if (!read_length(p, end_, length) || length > static_cast<std::size_t>(end_ - p)) {
            return stop();
          }
          field.payload = p;
          field.length = length;
          cursor_ = p + length;
          return true;
        }
        case 3:
          if (!skip_group(p, end_, field.number)) return stop();
          cursor_ = p;
          continue;
        default:
          return stop();
      }
    }
    return stop();
  }

  // After a varint field: calls `add` with the value of each varint field that follows with the
  // same tag in its shortest form (a repeated number sent one element per field), stepping past
  // them, as next() would return them one by one. Stops at any other field.
  template <typename Add>
  void take_repeated_varints(const ProtobufField& field, Add&& add) {
    using namespace protobuf_wire_detail;
    const uint32_t tag = field.number << 3;
    if (field.wire_type != 0 || tag >= (1u << 14)) return;
    const uint8_t first = tag < 0x80 ? static_cast<uint8_t>(tag) : static_cast<uint8_t>(tag | 0x80);
    const uint8_t second = static_cast<uint8_t>(tag >> 7);
    const std::ptrdiff_t tag_size = tag < 0x80 ? 1 : 2;
    while (end_ - cursor_ > tag_size && cursor_[0] == first &&
           (tag_size == 1 || cursor_[1] == second)) {
      const uint8_t* p = cursor_ + tag_size;
      uint64_t value = 0;
      if (!read_varint(p, end_, value)) return;  // next() stops there
      add(value);
      cursor_ = p;
    }
  }

 private:
  bool stop() noexcept {
    cursor_ = end_;
    return false;
  }
  static uint64_t load(const uint8_t* p, int bytes) noexcept {
    uint64_t value = 0;
    for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
    return value;
  }

  const uint8_t* cursor_;
  const uint8_t* end_;
};

// Called by check_message for every field at the top of the buffer, before the field is checked,
// with its number and wire type.
using ProtobufTopFieldVisitor = void (*)(void* user_data, uint32_t number, uint32_t wire_type);

// Called by check_message for every field of wire type 2 at the top of the buffer whose payload
// passed its check, with its number, where its tag begins and its payload: the bytes are in cache
// then, for a reader that takes them in the same pass. A field seen here may still belong to a
// buffer that is refused further on.
using ProtobufTopPayloadVisitor = void (*)(void* user_data, uint32_t number,
                                           const uint8_t* field_begin, const uint8_t* payload,
                                           uint32_t length);

// Whether the generated parser of `type` accepts `size` bytes at `data` (ParseFromArray
// succeeds). The messages reachable from `type` must have no required fields (std::logic_error
// otherwise). `visitor`, when given, sees each field at the top of the buffer before it is
// checked, and `checked` each payload at the top after it was; both get `user_data`.
bool check_message(const google::protobuf::Descriptor& type, const uint8_t* data, std::size_t size,
                   ProtobufTopFieldVisitor visitor = nullptr, void* user_data = nullptr,
                   ProtobufTopPayloadVisitor checked = nullptr);

// Whether the payload is a whole list of varints, as a packed repeated number field must be.
bool check_packed_varints(const uint8_t* payload, std::size_t length) noexcept;

// Calls `add` with each element of a repeated varint field as the generated parser collects it:
// one element for wire type 0, every element of the list for wire type 2 (packed), none for other
// wire types. The payload of a packed list must have passed check_packed_varints.
template <typename Add>
void for_each_varint(const ProtobufField& field, Add&& add) {
  if (field.wire_type == 0) {
    add(field.value);
    return;
  }
  if (field.wire_type != 2) return;
  const uint8_t* p = field.payload;
  const uint8_t* const end = p + field.length;
  while (p < end) {
    uint64_t value = 0;
    unsigned shift = 0;
    uint8_t byte = 0;
    do {
      byte = *p++;
      if (shift < 64) value |= static_cast<uint64_t>(byte & 0x7F) << shift;
      shift += 7;
    } while ((byte & 0x80) != 0 && p < end);
    add(value);
  }
}

// Appends the elements of a repeated varint field of 32 bits (or 64 for 64-bit `T`) to `out`.
template <typename T, typename Container>
void append_varints(const ProtobufField& field, Container& out) {
  static_assert(std::is_integral_v<T>);
  for_each_varint(field, [&out](uint64_t value) { out.push_back(static_cast<T>(value)); });
}

}  // namespace libvelquor
