#include "libvelquor/webservice/proto/protobuf_wire.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/descriptor.pb.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

namespace libvelquor {

namespace {

namespace gp = google::protobuf;

// How many messages and groups may nest in one another.
constexpr int kRecursionLimit = 100;

using protobuf_wire_detail::read_length;
using protobuf_wire_detail::read_tag;
using protobuf_wire_detail::read_varint;

// What a field number of a message means to the check; numbers not listed are unknown fields.
enum class FieldKind : uint8_t {
  unknown,
  message,         // its payload must be a message of `child`
  packed_varint,   // a repeated varint number: a payload must be a whole list of varints
  packed_fixed32,  // a repeated fixed-size number: a payload's length a multiple of 4 or 8
  packed_fixed64,
};

struct Schema {
  // Indexed by field number up to the highest one (they are small), else searched.
  std::vector<FieldKind> kinds;
  std::vector<const Schema*> children;

  FieldKind kind_of(uint32_t number, const Schema** child) const noexcept {
    if (number >= kinds.size()) return FieldKind::unknown;
    *child = children[number];
    return kinds[number];
  }
};

// Read from the descriptor's proto form: the field accessors of the descriptor itself resolve
// types lazily through a once-flag, whose instantiation would be exported with the library.
FieldKind kind_of_field(const gp::FieldDescriptorProto& field, const std::string& message) {
  using Proto = gp::FieldDescriptorProto;
  if (field.label() == Proto::LABEL_REQUIRED) {
    throw std::logic_error("required fields are not checked: " + message + "." + field.name());
  }
  switch (field.type()) {
    case Proto::TYPE_MESSAGE:
      return FieldKind::message;
    case Proto::TYPE_GROUP:
      throw std::logic_error("group fields are not checked: " + message + "." + field.name());
    default:
      break;
  }
  if (field.label() != Proto::LABEL_REPEATED) return FieldKind::unknown;
  switch (field.type()) {
    case Proto::TYPE_INT32:
    case Proto::TYPE_INT64:
    case Proto::TYPE_UINT32:
    case Proto::TYPE_UINT64:
    case Proto::TYPE_SINT32:
    case Proto::TYPE_SINT64:
    case Proto::TYPE_BOOL:
    case Proto::TYPE_ENUM:
      return FieldKind::packed_varint;
    case Proto::TYPE_FIXED32:
    case Proto::TYPE_SFIXED32:
    case Proto::TYPE_FLOAT:
      return FieldKind::packed_fixed32;
    case Proto::TYPE_FIXED64:
    case Proto::TYPE_SFIXED64:
    case Proto::TYPE_DOUBLE:
      return FieldKind::packed_fixed64;
    default:
      return FieldKind::unknown;  // strings and bytes: a payload of any content
  }
}

// The schemas of every message type reachable from the types asked for, built once each from the
// generated descriptors and kept for the life of the process.
class Schemas {
 public:
  const Schema& of(const gp::Descriptor& type) {
    std::lock_guard<std::mutex> lock(mutex_);
    return build(type);
  }

 private:
  const Schema& build(const gp::Descriptor& type) {
    if (const auto found = schemas_.find(&type); found != schemas_.end()) return *found->second;
    Schema& schema = *schemas_.emplace(&type, std::make_unique<Schema>()).first->second;
    gp::DescriptorProto proto;
    type.CopyTo(&proto);
    uint32_t highest = 0;
    for (const gp::FieldDescriptorProto& field : proto.field()) {
      highest = std::max(highest, static_cast<uint32_t>(field.number()));
    }
    if (highest > 4096) throw std::logic_error("field numbers too large: " + type.full_name());
    schema.kinds.assign(highest + 1, FieldKind::unknown);
    schema.children.assign(highest + 1, nullptr);
    for (const gp::FieldDescriptorProto& field : proto.field()) {
      const auto number = static_cast<uint32_t>(field.number());
      schema.kinds[number] = kind_of_field(field, type.full_name());
      if (schema.kinds[number] != FieldKind::message) continue;
      // A fully qualified type name: ".package.Message".
      const std::string& name = field.type_name();
      const gp::Descriptor* child = type.file()->pool()->FindMessageTypeByName(
          !name.empty() && name[0] == '.' ? name.substr(1) : name);
      if (child == nullptr) throw std::logic_error("unknown message type: " + name);
      schema.children[number] = &build(*child);
    }
    return schema;
  }

  std::mutex mutex_;
  std::unordered_map<const gp::Descriptor*, std::unique_ptr<Schema>> schemas_;
};

Schemas& schemas() {
  static Schemas instance;
  return instance;
}

bool check_fields(const Schema& schema, const uint8_t* p, const uint8_t* end, int depth,
                  ProtobufTopFieldVisitor visitor = nullptr, void* user_data = nullptr,
                  ProtobufTopPayloadVisitor checked = nullptr);
bool check_group(const uint8_t*& p, const uint8_t* end, int depth, uint32_t number);

// The payload of a field of wire type 2 of `schema`.
bool check_payload(const Schema& schema, uint32_t number, const uint8_t* payload, uint32_t length,
                   int depth) {
  const Schema* child = nullptr;
  switch (schema.kind_of(number, &child)) {
    case FieldKind::message:
      if (depth == 0) return false;
      return check_fields(*child, payload, payload + length, depth - 1);
    case FieldKind::packed_varint:
      return check_packed_varints(payload, length);
    case FieldKind::packed_fixed32:
      return length % 4 == 0;
    case FieldKind::packed_fixed64:
      return length % 8 == 0;
    case FieldKind::unknown:
      return true;
  }
  return true;
}

// One field that is not a group's end, its tag already read: its value or payload is stepped
// over (and checked against `schema` when there is one). False when the parser refuses it.
bool check_field(const Schema* schema, uint32_t tag, const uint8_t*& p, const uint8_t* end,
                 int depth) {
  const uint32_t number = tag >> 3;
  if (number == 0) return false;
  switch (tag & 7) {
    case 0: {
      uint64_t ignored = 0;
      return read_varint(p, end, ignored);
    }
    case 1:
      if (end - p < 8) return false;
      p += 8;
      return true;
    case 5:
      if (end - p < 4) return false;
      p += 4;
      return true;
    case 2: {
      uint32_t length = 0;
      if (!read_length(p, end, length)) return false;
      if (length > static_cast<std::size_t>(end - p)) return false;
      if (schema != nullptr && !check_payload(*schema, number, p, length, depth)) return false;
      p += length;
      return true;
    }
    case 3:
      if (depth == 0) return false;
      return check_group(p, end, depth - 1, number);
    default:
      return false;
  }
}

// Steps over a varint of at most ten bytes, as read_varint does without its value: false when it
// runs past `end` or goes on. Eight bytes at a time where the buffer has them.
[[gnu::always_inline]] inline bool skip_varint(const uint8_t*& p, const uint8_t* end) noexcept {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  if (end - p >= 8) {
    uint64_t word = 0;
    std::memcpy(&word, p, sizeof(word));
    const uint64_t last_bytes = ~word & 0x8080808080808080ull;
    if (last_bytes != 0) {
      p += (__builtin_ctzll(last_bytes) >> 3) + 1;
      return true;
    }
    p += 8;  // eight continued bytes: the ninth or the tenth must end it
    for (int i = 0; i < 2 && p < end; ++i) {
      if ((*p++ & 0x80) == 0) return true;
    }
    return false;
  }
#endif
  for (int i = 0; i < 10 && p < end; ++i) {
    if ((*p++ & 0x80) == 0) return true;
  }
  return false;
}

// The fields of a message of `schema` up to `end`; `visitor` sees each of them first, `checked`
// each payload that passed.
bool check_fields(const Schema& schema, const uint8_t* p, const uint8_t* end, int depth,
                  ProtobufTopFieldVisitor visitor, void* user_data,
                  ProtobufTopPayloadVisitor checked) {
  while (p < end) {
    const uint8_t* const field_begin = p;
    uint32_t tag = 0;
    if (!read_tag(p, end, tag)) return false;
    // A tag of 0 or an end of group ends the message early: refused where a length bounds it.
    if (tag == 0 || (tag & 7) == 4) return false;
    if (visitor != nullptr) visitor(user_data, tag >> 3, tag & 7);
    // Varints and payloads, nearly every field of a catalogue, are stepped over here; the other
    // wire types as check_field steps over them.
    const uint32_t number = tag >> 3;
    if (number != 0 && (tag & 7) == 0) {
      const std::ptrdiff_t tag_size = p - field_begin;
      if (!skip_varint(p, end)) return false;
      // A repeated number sent one element per field repeats the same tag bytes: each repetition
      // is one more varint of the same field, stepped over without reading its tag again (where
      // no visitor needs to see each field).
      if (visitor == nullptr && tag_size == 1) {
        while (p < end && *p == *field_begin) {
          ++p;
          if (!skip_varint(p, end)) return false;
        }
      } else if (visitor == nullptr && tag_size == 2) {
        while (end - p > 2 && p[0] == field_begin[0] && p[1] == field_begin[1]) {
          p += 2;
          if (!skip_varint(p, end)) return false;
        }
      }
    } else if (number != 0 && (tag & 7) == 2) {
      uint32_t length = 0;
      if (!read_length(p, end, length)) return false;
      if (length > static_cast<std::size_t>(end - p)) return false;
      if (!check_payload(schema, number, p, length, depth)) return false;
      if (checked != nullptr) checked(user_data, number, field_begin, p, length);
      p += length;
    } else if (!check_field(&schema, tag, p, end, depth)) {
      return false;
    }
  }
  return true;
}

// A group's fields, all unknown to the parser, up to its end-of-group tag, which must carry the
// group's `number`; `p` then stands behind it.
bool check_group(const uint8_t*& p, const uint8_t* end, int depth, uint32_t number) {
  while (p < end) {
    uint32_t tag = 0;
    if (!read_tag(p, end, tag)) return false;
    if (tag == 0) return false;
    if ((tag & 7) == 4) return (tag >> 3) == number;
    if (!check_field(nullptr, tag, p, end, depth)) return false;
  }
  return false;
}

// Whether sixty-four continuation bits (bit i for byte i), after a run of `run` continuation bytes
// that ended the bytes before, hold a run of ten or more; `run` becomes the run they end with.
[[gnu::always_inline]] inline bool has_long_run(uint64_t bits, std::size_t& run) noexcept {
  const uint64_t two = bits & (bits >> 1);
  const uint64_t four = two & (two >> 2);
  const uint64_t eight = four & (four >> 4);
  if ((eight & (two >> 8)) != 0) return true;  // bits i to i + 9 all set
  if (run + static_cast<std::size_t>(__builtin_ctzll(~bits)) > 9) return true;
  run = static_cast<std::size_t>(__builtin_clzll(~bits));  // ~bits is not 0 here
  return false;
}

// The continuation runs of the whole 64-byte blocks of a payload, from `i` on (with AVX-512 or
// AVX2, of the bytes after them too); `i` then stands at the first byte not checked. False at a
// run of ten or more.
using PackedBlockCheck = bool (*)(const uint8_t* payload, std::size_t length, std::size_t& i,
                                  std::size_t& run);

bool check_blocks_bytewise(const uint8_t* payload, std::size_t length, std::size_t& i,
                           std::size_t& run) noexcept {
#if defined(__SSE2__)
  const auto mask16 = [payload](std::size_t at) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(payload + at));
    return static_cast<uint64_t>(static_cast<uint32_t>(_mm_movemask_epi8(bytes)));
  };
  for (; i + 64 <= length; i += 64) {
    const uint64_t bits =
        mask16(i) | (mask16(i + 16) << 16) | (mask16(i + 32) << 32) | (mask16(i + 48) << 48);
    if (has_long_run(bits, run)) return false;
  }
#else
  (void)payload;
  (void)length;
  (void)i;
  (void)run;
#endif
  return true;
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx512f,avx512bw,bmi2"))) bool check_blocks_avx512(
    const uint8_t* payload, std::size_t length, std::size_t& i, std::size_t& run) noexcept {
  for (; i + 64 <= length; i += 64) {
    const __m512i bytes = _mm512_loadu_si512(payload + i);
    if (has_long_run(static_cast<uint64_t>(_mm512_movepi8_mask(bytes)), run)) return false;
  }
  if (i < length) {  // the bytes left, read under a mask that stops at the payload's end
    const __mmask64 left = _bzhi_u64(~uint64_t{0}, static_cast<unsigned>(length - i));
    const __m512i bytes = _mm512_maskz_loadu_epi8(left, payload + i);
    if (has_long_run(static_cast<uint64_t>(_mm512_movepi8_mask(bytes)) & left, run)) return false;
    i = length;
  }
  return true;
}
#endif

#if defined(__x86_64__) && defined(__GNUC__)
// The continuation bits of the 64 bytes at `p`.
__attribute__((target("avx2"))) inline uint64_t continuation_bits_avx2(const uint8_t* p) noexcept {
  const __m256i low = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
  const __m256i high = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p + 32));
  return static_cast<uint32_t>(_mm256_movemask_epi8(low)) |
         static_cast<uint64_t>(static_cast<uint32_t>(_mm256_movemask_epi8(high))) << 32;
}

__attribute__((target("avx2"))) bool check_blocks_avx2(const uint8_t* payload, std::size_t length,
                                                       std::size_t& i, std::size_t& run) noexcept {
  for (; i + 64 <= length; i += 64) {
    if (has_long_run(continuation_bits_avx2(payload + i), run)) return false;
  }
  if (i < length) {
    // The bytes left: the high bits of the payload's last 64 bytes, or a copy followed by zeros
    // when the payload is shorter.
    const std::size_t left = length - i;
    uint64_t bits = 0;
    if (length >= 64) {
      bits = continuation_bits_avx2(payload + length - 64) >> (64 - left);
    } else {
      alignas(32) uint8_t copy[64] = {};
      std::memcpy(copy, payload + i, left);
      bits = continuation_bits_avx2(copy);
    }
    if (has_long_run(bits, run)) return false;
    i = length;
  }
  return true;
}
#endif

PackedBlockCheck packed_block_check() noexcept {
  static const PackedBlockCheck check = [] {
#if defined(__x86_64__) && defined(__GNUC__)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw") &&
        __builtin_cpu_supports("bmi2")) {
      return &check_blocks_avx512;
    }
    if (__builtin_cpu_supports("avx2")) return &check_blocks_avx2;
#endif
    return &check_blocks_bytewise;
  }();
  return check;
}

}  // namespace

bool check_packed_varints(const uint8_t* payload, std::size_t length) noexcept {
  if (length == 0) return true;
  if ((payload[length - 1] & 0x80) != 0) return false;
  // Ten bytes or fewer that end a varint hold no run of ten continued bytes: most lists of a
  // catalogue are that short.
  if (length <= 10) return true;
  // Every run of bytes with the continuation bit is at most nine long: whole blocks of sixty-four
  // bytes by their continuation bits, then the bytes left one by one.
  std::size_t i = 0;
  std::size_t run = 0;  // continuation bytes at the end of the bytes before
  if (length >= 16 && !packed_block_check()(payload, length, i, run)) return false;
  for (; i < length; ++i) {
    if ((payload[i] & 0x80) != 0) {
      if (++run > 9) return false;
    } else {
      run = 0;
    }
  }
  return true;
}

bool check_message(const google::protobuf::Descriptor& type, const uint8_t* data, std::size_t size,
                   ProtobufTopFieldVisitor visitor, void* user_data,
                   ProtobufTopPayloadVisitor checked) {
  if (size > static_cast<std::size_t>(INT_MAX)) return false;
  return check_fields(schemas().of(type), data, data + size, kRecursionLimit, visitor, user_data,
                      checked);
}

namespace protobuf_wire_detail {

bool skip_group(const uint8_t*& p, const uint8_t* end, uint32_t number) noexcept {
  return check_group(p, end, kRecursionLimit, number);
}

}  // namespace protobuf_wire_detail

}  // namespace libvelquor
