#include "tools/testbed/bridge/bridge_codec.h"

#include <stdexcept>

namespace velquor_testbed::bridge_codec {

namespace {

// Writes `value` little-endian in its shortest form; returns the byte count.
std::size_t push_shortest(Bytes& out, uint64_t value) {
  std::size_t count = 0;
  while (value > 0) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    value /= 256;
    ++count;
  }
  return count;
}

std::size_t shortest_size(uint64_t value) {
  std::size_t count = 0;
  for (; value > 0; value >>= 8) ++count;
  return count;
}

void push_varint(Bytes& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<uint8_t>(value));
}

void push_be(Bytes& out, uint64_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

uint64_t take_le(ByteSpan bytes, std::size_t at, std::size_t count) {
  uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value += uint64_t{bytes[at + i]} << (8 * i);
  return value;
}

uint64_t take_be(ByteSpan bytes, std::size_t at, std::size_t count) {
  uint64_t value = 0;
  for (std::size_t i = 0; i < count; ++i) value = value * 256 + bytes[at + i];
  return value;
}

}  // namespace

Bytes uint_bytes(uint64_t value) {
  Bytes out;
  push_shortest(out, value);
  return out;
}

Field uint_field(uint32_t id, uint64_t value) { return Field{id, uint_bytes(value)}; }

Field bytes_field(uint32_t id, ByteSpan value) {
  return Field{id, Bytes(value.begin(), value.end())};
}

Field string_field(uint32_t id, std::string_view text) {
  return Field{id, Bytes(text.begin(), text.end())};
}

uint64_t uint_from(ByteSpan value, std::size_t width) {
  return take_le(value, 0, value.size() < width ? value.size() : width);
}

FieldPacketWriter::FieldPacketWriter(std::size_t reserve) : FieldPacketWriter(Bytes{}, reserve) {}

FieldPacketWriter::FieldPacketWriter(Bytes buffer, std::size_t reserve) : bytes_(std::move(buffer)) {
  bytes_.clear();
  bytes_.reserve(reserve < 4 ? 4 : reserve);
  bytes_.insert(bytes_.end(), {0x01, 0, 0, 0});
}

FieldPacketWriter& FieldPacketWriter::uint(uint32_t id, uint64_t value) {
  header(id, shortest_size(value));
  push_shortest(bytes_, value);
  return *this;
}

FieldPacketWriter& FieldPacketWriter::bytes(uint32_t id, ByteSpan value) {
  header(id, value.size());
  bytes_.insert(bytes_.end(), value.begin(), value.end());
  return *this;
}

Bytes FieldPacketWriter::finish() {
  if (bytes_.empty()) bytes_.insert(bytes_.end(), {0x01, 0, 0, 0});
  return hand_out(bytes_.size() - 4);
}

Bytes FieldPacketWriter::finish_before_value(uint32_t id, std::size_t size, std::size_t after) {
  header(id, size);
  return hand_out(bytes_.size() - 4 + size + after);
}

Bytes FieldPacketWriter::hand_out(std::size_t area) {
  if (area > kLimit24) throw std::invalid_argument("field area above 24 bits");
  bytes_[1] = static_cast<uint8_t>(area & 0xFF);
  bytes_[2] = static_cast<uint8_t>((area >> 8) & 0xFF);
  bytes_[3] = static_cast<uint8_t>((area >> 16) & 0xFF);
  Bytes out = std::move(bytes_);
  bytes_.clear();  // the next field starts a new packet
  return out;
}

void FieldPacketWriter::header(uint32_t id, std::size_t length) {
  if (id > kLimit24) throw std::invalid_argument("field ID above 24 bits");
  if (length > kLimit24) throw std::invalid_argument("field value above 24 bits");
  if (bytes_.empty()) bytes_.insert(bytes_.end(), {0x01, 0, 0, 0});
  bytes_.push_back(static_cast<uint8_t>(shortest_size(length) * 4 + shortest_size(id)));
  push_shortest(bytes_, id);
  push_shortest(bytes_, length);
}

Bytes encode_field(uint32_t id, uint64_t value) {
  Bytes packet = FieldPacketWriter(16).uint(id, value).finish();
  return Bytes(packet.begin() + 4, packet.end());
}

Bytes encode_field_packet(const std::vector<Field>& fields) {
  std::size_t size = 4;
  for (const Field& field : fields) size += 7 + field.value.size();
  FieldPacketWriter writer(size);
  for (const Field& field : fields) writer.bytes(field.id, field.value);
  return writer.finish();
}

Bytes encode_typed_packet(uint16_t type, ByteSpan payload, uint8_t spare) {
  Bytes out = {0x02, spare};
  push_be(out, type, 2);
  push_be(out, payload.size(), 4);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

Bytes encode_error_packet(const std::vector<std::string>& texts) {
  Bytes payload;
  for (const std::string& text : texts) {
    payload.push_back(0x0A);  // field 1, wire type 2
    push_varint(payload, text.size());
    payload.insert(payload.end(), text.begin(), text.end());
  }
  return encode_typed_packet(kErrorMessage, payload);
}

Frame next_frame(ByteSpan stream) {
  if (stream.empty()) return {};
  if (stream[0] == 0x01) {
    if (stream.size() < 4) return {};
    const std::size_t total = 4 + take_le(stream, 1, 3);
    if (stream.size() >= total) return {FrameState::complete, 1, total};
    return {total > kPacketLimit ? FrameState::invalid : FrameState::need_more, 1, 0};
  }
  if (stream[0] == 0x02) {
    if (stream.size() < 8) return {};
    const uint64_t total = 8 + take_be(stream, 4, 4);
    if (total > kPacketLimit) return {FrameState::invalid, 2, 0};
    if (stream.size() < total) return {FrameState::need_more, 2, 0};
    return {FrameState::complete, 2, static_cast<std::size_t>(total)};
  }
  return {FrameState::invalid, 0, 0};
}

namespace {

// Calls `visit(id, value)` for each field of a field area that ends the packet until it returns
// true; an error text for a field that runs past the field area, else null.
template <typename Visit>
const char* walk_fields(ByteSpan packet, Visit visit) {
  std::size_t at = 4;
  const std::size_t end = packet.size();
  while (at != end) {
    const uint8_t descriptor = packet[at];
    const std::size_t id_count = descriptor % 4;
    const std::size_t length_count = (descriptor / 4) % 4;
    if (end - at < 1 + id_count + length_count) return "field header runs past the field area";
    const auto id = static_cast<uint32_t>(take_le(packet, at + 1, id_count));
    const std::size_t length = take_le(packet, at + 1 + id_count, length_count);
    at += 1 + id_count + length_count;
    if (end - at < length) return "field value runs past the field area";
    if (visit(id, packet.subspan(at, length))) return nullptr;
    at += length;
  }
  return nullptr;
}

// The packet cut at the end of its field area; an error text when it is no field packet.
const char* field_area(ByteSpan& packet) {
  if (packet.size() < 4) return "shorter than a header";
  if (packet[0] != 0x01) return "not a field packet";
  const std::size_t end = 4 + take_le(packet, 1, 3);
  if (end > packet.size()) return "field area runs past the packet";
  packet = packet.first(end);
  return nullptr;
}

}  // namespace

std::optional<FieldPacketView> FieldPacketView::parse(ByteSpan packet, std::string* error) {
  const char* wrong = field_area(packet);
  FieldPacketView view(packet);
  if (wrong == nullptr) {
    wrong = walk_fields(packet, [&view](uint32_t id, ByteSpan value) {
      if (view.count_ < kNoted) view.fields_[view.count_] = {id, value};
      ++view.count_;
      return false;
    });
  }
  if (wrong == nullptr) return view;
  if (error != nullptr) *error = wrong;
  return std::nullopt;
}

std::optional<ByteSpan> FieldPacketView::find(uint32_t id) const {
  const std::size_t noted = count_ < kNoted ? count_ : kNoted;
  for (std::size_t i = 0; i < noted; ++i) {
    if (fields_[i].first == id) return fields_[i].second;
  }
  if (count_ <= kNoted) return std::nullopt;
  std::optional<ByteSpan> found;
  walk_fields(packet_, [&](uint32_t field_id, ByteSpan value) {
    if (field_id != id) return false;
    found = value;
    return true;
  });
  return found;
}

uint64_t FieldPacketView::number(uint32_t id, std::size_t width) const {
  const auto value = find(id);
  return value ? uint_from(*value, width) : 0;
}

const Field* DecodedFieldPacket::find(uint32_t id) const {
  for (const Field& field : fields) {
    if (field.id == id) return &field;
  }
  return nullptr;
}

DecodedFieldPacket decode_field_packet(ByteSpan packet) {
  DecodedFieldPacket result;
  const char* wrong = field_area(packet);
  if (wrong == nullptr) {
    wrong = walk_fields(packet, [&result](uint32_t id, ByteSpan value) {
      result.fields.push_back(Field{id, Bytes(value.begin(), value.end())});
      return false;
    });
  }
  if (wrong != nullptr) result.error = wrong;
  return result;
}

DecodedTypedPacket decode_typed_packet(ByteSpan packet) {
  DecodedTypedPacket result;
  if (packet.size() < 8 || packet[0] != 0x02) {
    result.error = "not a typed packet";
    return result;
  }
  result.spare = packet[1];
  result.type = static_cast<uint16_t>(take_be(packet, 2, 2));
  const uint64_t length = take_be(packet, 4, 4);
  if (packet.size() - 8 < length) {
    result.error = "payload runs past the packet";
    return result;
  }
  result.payload.assign(packet.begin() + 8, packet.begin() + 8 + length);
  return result;
}

std::optional<std::vector<std::string>> decode_error_texts(ByteSpan payload) {
  std::vector<std::string> texts;
  std::size_t at = 0;
  const auto varint = [&](uint64_t& value) {
    value = 0;
    for (int index = 0; index < 10; ++index) {
      if (at == payload.size()) return false;
      const uint8_t byte = payload[at++];
      value |= uint64_t{byte & 0x7Fu} << (7 * index);
      if (byte < 0x80) return true;
    }
    return false;
  };
  const auto skip = [&](uint64_t count) {
    if (payload.size() - at < count) return false;
    at += count;
    return true;
  };
  while (at < payload.size()) {
    uint64_t tag = 0;
    if (!varint(tag)) return std::nullopt;
    const uint64_t number = tag >> 3;
    if (number == 0 || (number >= 19000 && number <= 19999)) return std::nullopt;
    uint64_t value = 0;
    switch (tag & 7) {
      case 0:
        if (!varint(value)) return std::nullopt;
        break;
      case 1:
        if (!skip(8)) return std::nullopt;
        break;
      case 5:
        if (!skip(4)) return std::nullopt;
        break;
      case 2: {
        if (!varint(value)) return std::nullopt;
        const std::size_t start = at;
        if (!skip(value)) return std::nullopt;
        if (number == 1) {
          texts.emplace_back(reinterpret_cast<const char*>(payload.data()) + start,
                             static_cast<std::size_t>(value));
        }
        break;
      }
      default:
        return std::nullopt;
    }
  }
  return texts;
}

std::optional<Bytes> make_pong(ByteSpan ping) {
  const Frame frame = next_frame(ping);
  if (frame.state != FrameState::complete || frame.format != 1) return std::nullopt;
  const DecodedFieldPacket request = decode_field_packet(ping.first(frame.size));
  if (!request.ok()) return std::nullopt;
  const Field* message = request.find(kMessageIdField);
  if (message == nullptr || uint_from(message->value, 4) != kPingMessage) return std::nullopt;

  std::vector<Field> answer = {uint_field(kMessageIdField, kPongMessage)};
  if (const Field* number = request.find(kPingNumberField)) {
    answer.push_back(uint_field(kPingNumberField, uint_from(number->value, 4)));
  }
  return encode_field_packet(answer);
}

}  // namespace velquor_testbed::bridge_codec
