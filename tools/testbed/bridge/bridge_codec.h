#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The testbed's own codec of the bridge protocol, kept apart from the library's so that each side
// checks the other. Field packets: 0x01, 24-bit little-endian length of the field area, fields
// (descriptor = length-byte count << 2 | ID-byte count, little-endian ID, little-endian length,
// value). Typed packets: 0x02, spare byte, big-endian 16-bit type, big-endian 32-bit payload size.
namespace velquor_testbed::bridge_codec {

using Bytes = std::vector<uint8_t>;
using ByteSpan = std::span<const uint8_t>;

inline constexpr uint32_t kLimit24 = 0xFFFFFF;
inline constexpr std::size_t kPacketLimit = 1u << 20;

inline constexpr uint32_t kMessageIdField = 1;
inline constexpr uint32_t kPingNumberField = 30;
inline constexpr uint32_t kPingMessage = 1;
inline constexpr uint32_t kPongMessage = 2;
inline constexpr uint16_t kErrorMessage = 15;

struct Field {
  uint32_t id = 0;
  Bytes value;

  bool operator==(const Field&) const = default;
};

// Value helpers: shortest little-endian form of an unsigned number (empty for 0).
Bytes uint_bytes(uint64_t value);
Field uint_field(uint32_t id, uint64_t value);
Field bytes_field(uint32_t id, ByteSpan value);
Field string_field(uint32_t id, std::string_view text);
// Little-endian number from at most `width` leading bytes of a value (empty: 0).
uint64_t uint_from(ByteSpan value, std::size_t width = 8);

// Writes a field packet in place, field by field, each in its shortest header form: the codec's
// one field packet encoder. Throws std::invalid_argument when an ID or a value does not fit in
// 24 bits, and at finish() when the whole field area does not.
class FieldPacketWriter {
 public:
  // `reserve`: the expected packet size, so that a packet is written with one allocation.
  explicit FieldPacketWriter(std::size_t reserve = 64);
  // Writes into `buffer` (its bytes dropped, its room kept): a packet encoded into a kept buffer
  // costs no allocation.
  FieldPacketWriter(Bytes buffer, std::size_t reserve);
  FieldPacketWriter& uint(uint32_t id, uint64_t value);
  FieldPacketWriter& bytes(uint32_t id, ByteSpan value);
  // The packet; the writer is empty afterwards (the next field starts a new packet, which is
  // given room then).
  Bytes finish();
  // The start of a packet whose field `id` has a value of `size` bytes that the caller puts right
  // behind what this returns (a read lands there), followed by `after` bytes of further fields
  // (encode_field): the fields so far and that field's header, with the packet's length counting
  // the value and what follows it.
  Bytes finish_before_value(uint32_t id, std::size_t size, std::size_t after = 0);

 private:
  void header(uint32_t id, std::size_t length);
  // The packet with `area` bytes of fields written in its length; the writer empty afterwards.
  Bytes hand_out(std::size_t area);

  Bytes bytes_;
};

// One field as it stands in a packet (FieldPacketWriter's rules), to follow a value put in place.
Bytes encode_field(uint32_t id, uint64_t value);
// A field packet with the fields in the given order (FieldPacketWriter's rules).
Bytes encode_field_packet(const std::vector<Field>& fields);
// A typed packet; `spare` is the byte the library never reads.
Bytes encode_typed_packet(uint16_t type, ByteSpan payload, uint8_t spare = 0);
// The bridge's error message: a typed packet of type 15 whose payload is a protobuf message with
// each text as a field 1 (length-delimited).
Bytes encode_error_packet(const std::vector<std::string>& texts);

// Where the next packet of a byte stream ends.
enum class FrameState { complete, need_more, invalid };
struct Frame {
  FrameState state = FrameState::need_more;
  uint8_t format = 0;
  std::size_t size = 0;  // of the whole packet, when complete
};
// Same framing and 1 MiB limit as a bridge: an incomplete packet announcing more than 1 MiB is
// invalid; a typed packet above 1 MiB is invalid outright.
Frame next_frame(ByteSpan stream);

// A well-formed field packet read where it lies, without copies: complete, starting with 0x01,
// every field inside the field area. The first fields are noted when it is parsed; a packet with
// more is searched again on lookup. Valid as long as the bytes it was parsed from.
class FieldPacketView {
 public:
  // Nothing for a malformed packet; `error` (when given) then says why.
  static std::optional<FieldPacketView> parse(ByteSpan packet, std::string* error = nullptr);

  // The packet up to the end of its field area.
  ByteSpan bytes() const { return packet_; }
  // The value of the first field with the ID.
  std::optional<ByteSpan> find(uint32_t id) const;
  // The number in the first field with the ID (uint_from), 0 without one.
  uint64_t number(uint32_t id, std::size_t width = 8) const;

 private:
  explicit FieldPacketView(ByteSpan packet) : packet_(packet) {}

  ByteSpan packet_;
  static constexpr std::size_t kNoted = 8;
  std::pair<uint32_t, ByteSpan> fields_[kNoted]{};
  std::size_t count_ = 0;
};

// Every field of a field packet, copied, with FieldPacketView's rules. `error` says why not.
struct DecodedFieldPacket {
  std::vector<Field> fields;
  std::string error;

  bool ok() const { return error.empty(); }
  // First field with the ID, or null.
  const Field* find(uint32_t id) const;
};
DecodedFieldPacket decode_field_packet(ByteSpan packet);

struct DecodedTypedPacket {
  uint16_t type = 0;
  uint8_t spare = 0;
  Bytes payload;
  std::string error;

  bool ok() const { return error.empty(); }
};
DecodedTypedPacket decode_typed_packet(ByteSpan packet);

// Texts of field 1 of an error message's payload; nullopt for a malformed protobuf payload.
std::optional<std::vector<std::string>> decode_error_texts(ByteSpan payload);

// What a bridge answers to a pinger's ping: for the TCP ping 01 04 00 00 05 01 01 01 the pong
// 01 04 00 00 05 01 01 02; for a UDP ping carrying field 30 the pong with field 1 = 2 and field 30
// echoing the number (01 08 00 00 05 01 01 02 05 1E 01 01 for number 1). Anything that is not a
// well-formed ping gets no answer.
std::optional<Bytes> make_pong(ByteSpan ping);

}  // namespace velquor_testbed::bridge_codec
