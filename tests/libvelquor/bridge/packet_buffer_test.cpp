#include "libvelquor/wire/packet_buffer.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "tests/libvelquor/bridge/bridge_test_util.h"

namespace {

using namespace libvelquor;
using namespace libvelquor::proxy_protocol;
using bridge_test::Bytes;
using bridge_test::hex;
using bridge_test::to_hex;
using bridge_test::view_of;

// "invalid", "more", or "complete f=<format> size=<n> rest=<n>".
std::string describe(const PacketBuffer::Extracted& result) {
  if (std::holds_alternative<PacketBuffer::Invalid>(result)) return "invalid";
  if (std::holds_alternative<PacketBuffer::NeedMoreData>(result)) return "more";
  const auto& packet = std::get<PacketBuffer::CompletePacket>(result);
  return "complete f=" + std::to_string(packet.format) + " size=" + std::to_string(packet.size) +
         " rest=" + std::to_string(packet.remaining);
}

std::string extract(const Bytes& bytes) {
  return describe(PacketBuffer::extract_packet(view_of(bytes)));
}

Bytes with_size(Bytes bytes, std::size_t size) {
  bytes.resize(size, 0x00);
  return bytes;
}

TEST(PacketBufferExtract, Table) {
  const struct {
    Bytes bytes;
    const char* expected;
  } cases[] = {
      {{}, "more"},
      {hex("01"), "more"},
      {hex("01 05 00"), "more"},                           // header not yet whole
      {hex("01 00 00 00"), "complete f=1 size=4 rest=0"},  // L = 0: no fields
      {hex("01 04 00 00 05 01 01"), "more"},
      {hex("01 04 00 00 05 01 01 05"), "complete f=1 size=8 rest=0"},
      {hex("01 04 00 00 05 01 01 05 FF FF"), "complete f=1 size=8 rest=2"},  // trailing bytes
      {with_size(hex("01 FF FF FF"), 100), "invalid"},  // would wait for more than 1 MiB
      {with_size(hex("01 FC FF 0F"), 100), "more"},     // exactly 1 MiB in total
      {with_size(hex("01 FD FF 0F"), 100), "invalid"},  // 1 MiB + 1
      {hex("02 00 00 0F 00 00"), "more"},
      {hex("02 00 00 0F 00 00 00 00"), "complete f=2 size=8 rest=0"},
      {hex("02 77 00 0F 00 00 00 02 0A"), "more"},
      {hex("02 77 00 0F 00 00 00 02 0A 00 01"), "complete f=2 size=10 rest=1"},
      {hex("02 00 00 0F 00 0F FF F8"), "more"},     // exactly 1 MiB in total
      {hex("02 00 00 0F 00 0F FF F9"), "invalid"},  // 1 MiB + 1
      {hex("02 00 00 0F FF FF FF FF"), "invalid"},  // never waits for 4 GiB
      {hex("00 04 00 00"), "invalid"},              // unknown first byte
      {hex("03"), "invalid"},
      {hex("FF 00 00 00 00 00 00 00"), "invalid"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(extract(c.bytes), c.expected) << to_hex(c.bytes);
  }
}

TEST(PacketBufferExtract, FieldPacketAboveLimitIsCompleteOnceWhole) {
  // The limit only stops waiting: a field packet already wholly received is returned.
  Bytes big = with_size(hex("01 00 00 20"), 4 + 0x200000);
  EXPECT_EQ(extract(big), "complete f=1 size=" + std::to_string(big.size()) + " rest=0");
  big.pop_back();
  EXPECT_EQ(extract(big), "invalid");
}

TEST(PacketBufferExtract, TypedPacketAboveLimitIsInvalidEvenWhenWhole) {
  const std::size_t payload = (1u << 20) - 7;
  Bytes big = hex("02 00 00 0F");
  big.push_back(static_cast<uint8_t>(payload >> 24));
  big.push_back(static_cast<uint8_t>(payload >> 16));
  big.push_back(static_cast<uint8_t>(payload >> 8));
  big.push_back(static_cast<uint8_t>(payload));
  big.resize(8 + payload);
  EXPECT_EQ(extract(big), "invalid");
}

// A TCP stream of several packets of both formats, cut at every byte position: the first read
// yields the packets wholly inside it, the rest follow after the second read.
TEST(PacketBufferExtract, StreamCutAtEveryPosition) {
  PacketBufferWriter data;
  data.add_uint_field(field_id::message_id, message_code::data);
  data.add_u64_field(field_id::packet_number, 300);
  data.add_string_field(field_id::payload, std::string(300, 'p'));
  const Bytes packets[] = {hex("01 04 00 00 05 01 01 05"),
                           Bytes(data.data(), data.data() + data.size()),
                           hex("02 00 00 0F 00 00 00 03 0A 01 21"), hex("01 00 00 00")};
  Bytes stream;
  for (const Bytes& packet : packets) stream.insert(stream.end(), packet.begin(), packet.end());

  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    Buffer receive(16);
    std::vector<Bytes> seen;
    const auto drain = [&] {
      for (;;) {
        const auto result =
            PacketBuffer::extract_packet(BufferView(receive.data(), receive.size()));
        ASSERT_FALSE(std::holds_alternative<PacketBuffer::Invalid>(result)) << "cut " << cut;
        if (std::holds_alternative<PacketBuffer::NeedMoreData>(result)) return;
        const auto& packet = std::get<PacketBuffer::CompletePacket>(result);
        EXPECT_EQ(packet.remaining, receive.size() - packet.size);
        seen.emplace_back(receive.data(), receive.data() + packet.size);
        ASSERT_FALSE(PacketBuffer::erase_front(receive, packet.size)) << "cut " << cut;
      }
    };
    receive.append(stream.data(), cut);
    drain();
    receive.append(stream.data() + cut, stream.size() - cut);
    drain();
    ASSERT_EQ(seen.size(), std::size(packets)) << "cut " << cut;
    for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_EQ(seen[i], packets[i]) << "cut " << cut;
    EXPECT_EQ(receive.size(), 0u);
  }
}

TEST(PacketBufferExtract, OneAndAHalfPackets) {
  const Bytes field = hex("01 04 00 00 05 01 01 07");
  const Bytes typed = hex("02 00 00 0F 00 00 00 02 0A 00");
  Bytes buffer = field;
  buffer.insert(buffer.end(), field.begin(), field.begin() + 4);
  EXPECT_EQ(extract(buffer), "complete f=1 size=8 rest=4");
  buffer = typed;
  buffer.insert(buffer.end(), typed.begin(), typed.begin() + 5);
  EXPECT_EQ(extract(buffer), "complete f=2 size=10 rest=5");
}

TEST(PacketBufferEraseFront, MovesTailAndChecksSize) {
  Buffer buffer(8);
  const Bytes bytes = hex("01 02 03 04 05");
  buffer.append(bytes.data(), bytes.size());
  EXPECT_FALSE(PacketBuffer::erase_front(buffer, 2));
  EXPECT_EQ(to_hex(buffer.data(), buffer.size()), "03 04 05");
  // A packet larger than the buffer: refused, nothing moved.
  const Error refused = PacketBuffer::erase_front(buffer, 4);
  EXPECT_EQ(refused.code(), VELQUOR_E_OUT_OF_RANGE);
  EXPECT_EQ(refused.view(),
            "Cannot detect size of the packet tail to copy due to out-of-range error.");
  EXPECT_EQ(to_hex(buffer.data(), buffer.size()), "03 04 05");
  EXPECT_FALSE(PacketBuffer::erase_front(buffer, 3));
  EXPECT_EQ(buffer.size(), 0u);
  EXPECT_FALSE(PacketBuffer::erase_front(buffer, 0));
  EXPECT_EQ(PacketBuffer::erase_front(buffer, 1).code(), VELQUOR_E_OUT_OF_RANGE);

  PacketBufferWriter writer;
  writer.add_uint_field(1, 1);
  writer.add_uint_field(2, 2);
  EXPECT_FALSE(PacketBuffer::erase_front(writer, 8));
  EXPECT_EQ(to_hex(writer.data(), writer.size()), "05 02 01 02");
  EXPECT_EQ(PacketBuffer::erase_front(writer, 5).code(), VELQUOR_E_OUT_OF_RANGE);
  EXPECT_EQ(to_hex(writer.data(), writer.size()), "05 02 01 02");
}

// A packet with fields 1 (value 9), 0 (empty), 30 (0x0102), 35 ("hi") and a duplicate 30.
Bytes sample_packet() {
  PacketBufferWriter writer;
  writer.add_uint_field(1, 9);
  writer.add_uint_field(0, 0);
  writer.add_uint_field(30, 0x0102);
  writer.add_string_field(35, "hi");
  writer.add_uint_field(30, 7);
  return Bytes(writer.data(), writer.data() + writer.size());
}

TEST(PacketBufferFindField, FindsFirstMatch) {
  const Bytes packet = sample_packet();
  EXPECT_EQ(to_hex(PacketBuffer::find_field(view_of(packet), 1)), "09");
  EXPECT_EQ(read_u32(find_packet_field(view_of(packet), 30)), 0x0102u);  // first of two
  EXPECT_EQ(as_string(PacketBuffer::find_field(view_of(packet), 35)), "hi");
  const BufferView empty = PacketBuffer::find_field(view_of(packet), 0);
  EXPECT_TRUE(is_present(empty));
  EXPECT_EQ(empty.size(), 0u);
  EXPECT_FALSE(is_present(PacketBuffer::find_field(view_of(packet), 2)));
  // Trailing bytes behind the packet are not searched.
  Bytes longer = packet;
  longer.insert(longer.end(), {0x05, 0x02, 0x01, 0x02});
  EXPECT_FALSE(is_present(PacketBuffer::find_field(view_of(longer), 2)));
}

TEST(PacketBufferFindField, ZeroValueIsPresentAndReadsZero) {
  PacketBufferWriter writer;
  writer.add_uint_field(26, 0);
  EXPECT_EQ(to_hex(writer.data(), writer.size()), "01 02 00 00 01 1A");
  const BufferView status = PacketBuffer::find_field(writer.view(), 26);
  EXPECT_TRUE(is_present(status));
  EXPECT_EQ(read_u32(status), 0u);
  // An absent status reads 0 as well.
  const Bytes response = hex("01 04 00 00 05 01 01 04");
  EXPECT_FALSE(is_present(PacketBuffer::find_field(view_of(response), 26)));
  EXPECT_EQ(read_u32(PacketBuffer::find_field(view_of(response), 26)), 0u);
}

TEST(PacketBufferFindField, MalformedPacketsAreAbsent) {
  const struct {
    const char* bytes;
    uint32_t id;
    bool present;
  } cases[] = {
      {"", 1, false},
      {"01 04 00", 1, false},                            // shorter than a header
      {"02 04 00 00 05 01 01 01", 1, false},             // typed packet
      {"01 05 00 00 05 01 01 01", 1, false},             // field area beyond the view
      {"01 00 00 00", 1, false},                         // no fields at all
      {"01 00 00 00 05 01 01 01", 1, false},             // bytes behind L = 0 are not fields
      {"01 03 00 00 05 01 01", 1, false},                // value past the area
      {"01 02 00 00 05 01", 1, false},                   // length byte missing
      {"01 01 00 00 03", 0, false},                      // ID bytes missing
      {"01 04 00 00 F5 01 01 01", 1, true},              // bits 4-7 of the descriptor ignored
      {"01 08 00 00 0F 01 00 00 01 00 00 2A", 1, true},  // non-shortest forms accepted
  };
  for (const auto& c : cases) {
    const Bytes bytes = hex(c.bytes);
    EXPECT_EQ(is_present(PacketBuffer::find_field(view_of(bytes), c.id)), c.present) << c.bytes;
  }
}

TEST(PacketBufferFindField, OverlongFieldHidesItselfAndLaterFields) {
  // Field 1 ok, field 2 claims 9 bytes of 3 left, field 3 behind it.
  const Bytes packet = hex("01 0A 00 00 05 01 01 07 05 02 09 05 03 00");
  EXPECT_TRUE(is_present(PacketBuffer::find_field(view_of(packet), 1)));
  EXPECT_FALSE(is_present(PacketBuffer::find_field(view_of(packet), 2)));
  EXPECT_FALSE(is_present(PacketBuffer::find_field(view_of(packet), 3)));
}

// The one-pass field table gives what a lookup by id gives, for every id and any bytes: the
// well-formed and malformed packets above, then random mutations of a real data packet.
TEST(PacketFields, SameAsLookupById) {
  const auto same_for_every_id = [](const Bytes& bytes) {
    const BufferView view = view_of(bytes);
    const PacketFields fields = PacketFields::parse(view);
    for (uint32_t id = 0; id < 70; ++id) {
      const BufferView expected = PacketBuffer::find_field(view, id);
      const BufferView got = fields.get(id);
      if (is_present(expected) != is_present(got) || expected.size() != got.size() ||
          (is_present(expected) && expected.data() != got.data())) {
        return ::testing::AssertionFailure() << "field " << id << " of " << to_hex(view);
      }
    }
    return ::testing::AssertionSuccess();
  };
  for (const char* text :
       {"", "01 04 00", "02 04 00 00 05 01 01 01", "01 05 00 00 05 01 01 01", "01 00 00 00",
        "01 00 00 00 05 01 01 01", "01 03 00 00 05 01 01", "01 02 00 00 05 01", "01 01 00 00 03",
        "01 04 00 00 F5 01 01 01", "01 08 00 00 0F 01 00 00 01 00 00 2A",
        "01 0A 00 00 05 01 01 07 05 02 09 05 03 00"}) {
    EXPECT_TRUE(same_for_every_id(hex(text)));
  }
  PacketBufferWriter writer(128);
  writer.add_uint_field(field_id::message_id, message_code::data);
  writer.add_u8_field(field_id::fs_marker, kFsMarker);
  writer.add_u64_field(field_id::packet_number, 77);
  const std::string payload = "payload";
  writer.add_bytes_field(field_id::payload, payload.data(), payload.size());
  writer.add_u8_field(field_id::need_confirmation, 1);
  const Bytes packet(writer.data(), writer.data() + writer.size());
  uint32_t seed = 12345;
  const auto next = [&seed] { return seed = seed * 1664525u + 1013904223u; };
  for (int round = 0; round < 20000; ++round) {
    Bytes mutated = packet;
    for (int flips = 1 + next() % 3; flips > 0; --flips) {
      mutated[next() % mutated.size()] = static_cast<uint8_t>(next() >> 24);
    }
    mutated.resize(next() % (mutated.size() + 1));
    ASSERT_TRUE(same_for_every_id(mutated)) << "round " << round;
  }
}

TEST(ProxyProtocolUint, ReadsAtMostWidth) {
  const Bytes nine = hex("01 02 03 04 05 06 07 08 09");
  EXPECT_EQ(read_u16(view_of(nine)), 0x0201u);
  EXPECT_EQ(read_u32(view_of(nine)), 0x04030201u);
  EXPECT_EQ(read_u64(view_of(nine)), 0x0807060504030201ull);
  EXPECT_EQ(read_u64(BufferView()), 0u);
  EXPECT_EQ(read_u32(view_of(hex("FF"))), 0xFFu);
}

TEST(PacketBufferTyped, HeaderAndBoundaries) {
  const Bytes packet = hex("02 99 00 0F 00 00 00 02 0A 00 EE");
  const auto read = PacketBuffer::read_typed_packet(view_of(packet));
  ASSERT_FALSE(has_error(read)) << std::get<Error>(read).view();
  const auto& typed = std::get<PacketBuffer::TypedPacket>(read);
  EXPECT_EQ(typed.type, 15);
  EXPECT_EQ(to_hex(typed.payload), "0A 00");
  // An empty payload is a whole packet too.
  const auto empty = PacketBuffer::read_typed_packet(view_of(hex("02 00 01 02 00 00 00 00")));
  ASSERT_FALSE(has_error(empty));
  EXPECT_EQ(std::get<PacketBuffer::TypedPacket>(empty).type, 0x0102);
  EXPECT_EQ(std::get<PacketBuffer::TypedPacket>(empty).payload.size(), 0u);
}

TEST(PacketBufferTyped, MalformedPacketsAreRefused) {
  const struct {
    const char* name;
    const char* bytes;  // null: an absent view
    const char* text;
  } cases[] = {
      {"absent", nullptr, "Buffer is too short to contain a packet header"},
      {"empty", "", "Buffer is too short to contain a packet header"},
      {"short header", "02 00 00 0F 00 00 00", "Buffer is too short to contain a packet header"},
      {"payload past the end", "02 00 00 0F 00 00 00 03 0A 00",
       "Buffer is too short to get specified message boundaries"},
      {"length of 4 GiB", "02 00 00 0F FF FF FF FF 0A",
       "Buffer is too short to get specified message boundaries"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes bytes = c.bytes ? hex(c.bytes) : Bytes();
    const auto read = PacketBuffer::read_typed_packet(
        c.bytes ? BufferView(bytes.data(), bytes.size()) : BufferView());
    ASSERT_TRUE(has_error(read));
    EXPECT_EQ(std::get<Error>(read).code(), VELQUOR_E_INCOMPLETE_PACKET);
    EXPECT_EQ(std::get<Error>(read).view(), c.text);
  }
}

std::vector<std::string> error_texts(const Bytes& payload) {
  std::vector<std::string> texts;
  const Error error = for_each_error_text(view_of(payload),
                                          [&](std::string_view text) { texts.emplace_back(text); });
  EXPECT_FALSE(error) << error.view();
  return texts;
}

TEST(ErrorMessagePayload, TextsAndSkippedFields) {
  // field 1 "ab", field 2 varint, field 3 fixed64, field 4 fixed32, field 5 bytes, field 1 "c"
  const Bytes payload =
      hex("0A 02 61 62 10 96 01 19 01 02 03 04 05 06 07 08 25 01 02 03 04 2A 01 00 0A 01 63");
  EXPECT_EQ(error_texts(payload), (std::vector<std::string>{"ab", "c"}));
  EXPECT_TRUE(error_texts({}).empty());
}

TEST(ErrorMessagePayload, MalformedPayloadsAreRefused) {
  const struct {
    const char* bytes;
    int code;
    const char* text;
  } cases[] = {
      {"0A 05 61", VELQUOR_E_BAD_ARRAY_LENGTH, "end of buffer exception"},   // text past the end
      {"0A", VELQUOR_E_UNEXPECTED_END, "end of buffer exception"},           // length missing
      {"0A 80", VELQUOR_E_UNEXPECTED_END, "end of buffer exception"},        // length cut off
      {"10", VELQUOR_E_UNEXPECTED_END, "end of buffer exception"},           // varint missing
      {"80", VELQUOR_E_UNEXPECTED_END, "end of buffer exception"},           // tag cut off
      {"19 01 02", VELQUOR_E_UNEXPECTED_END, "end of buffer exception"},     // fixed64 cut off
      {"25 01 02 03", VELQUOR_E_UNEXPECTED_END, "end of buffer exception"},  // fixed32 cut off
      {"10 FF FF FF FF FF FF FF FF FF FF 01", VELQUOR_E_NUMERIC_OVERFLOW,
       "varint too long exception"},
      {"02 00", VELQUOR_E_BAD_FORMAT, "invalid tag exception"},              // field number 0
      {"C2 A4 09 00", VELQUOR_E_BAD_FORMAT, "invalid tag exception"},        // field 19016
      {"80 80 80 80 10 00", VELQUOR_E_BAD_FORMAT, "invalid tag exception"},  // field 2^29
      {"0B", VELQUOR_E_BAD_WIRE_TYPE, "unknown pbf field type exception"},   // group start
      {"0C", VELQUOR_E_BAD_WIRE_TYPE, "unknown pbf field type exception"},   // group end
      {"0E", VELQUOR_E_BAD_WIRE_TYPE, "unknown pbf field type exception"},   // wire type 6
      {"0F", VELQUOR_E_BAD_WIRE_TYPE, "unknown pbf field type exception"},   // wire type 7
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const Error error = for_each_error_text(
        view_of(hex(c.bytes)), [](std::string_view text) { ADD_FAILURE() << "reported " << text; });
    EXPECT_EQ(error.code(), c.code);
    EXPECT_EQ(error.view(), c.text);
  }
  // Texts before the fault were already reported.
  std::vector<std::string> texts;
  const Error error = for_each_error_text(view_of(hex("0A 01 61 0B")),
                                          [&](std::string_view text) { texts.emplace_back(text); });
  EXPECT_EQ(error.code(), VELQUOR_E_BAD_WIRE_TYPE);
  EXPECT_EQ(texts, std::vector<std::string>{"a"});
}

TEST(ConnectionSetupStatus, ReasonTexts) {
  const struct {
    int32_t status;
    const char* text;
  } cases[] = {{0, "Bridge is closed"},
               {1, "FS is connecting to DS"},
               {2, "Accepted"},
               {3, "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}"},
               {4, "Refused"},
               {5, "<unknown>"},
               {6, "Too many connections on FS"},
               {7, "Too many connections on FS for this user"},
               {8, "<unknown>"},
               {9, "DS is offline"},
               {10, "Invalid authentication token"},
               {11, "Incompatible BS"},
               {12, "Incompatible FS"},
               {13, "<unknown>"},
               {1000, "<unknown>"},
               {-1, "<unknown>"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(connection_setup_status_text(c.status), c.text) << c.status;
  }
}

}  // namespace
