// The library's codec against the testbed's independent one: what one side writes, the other
// must read back field for field.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <variant>
#include <vector>

#include "libvelquor/base/buffer.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "tests/libvelquor/bridge/bridge_test_util.h"
#include "tools/testbed/bridge/bridge_codec.h"

namespace {

using namespace libvelquor;
using namespace libvelquor::proxy_protocol;
namespace tb = velquor_testbed::bridge_codec;
using bridge_test::Bytes;
using bridge_test::hex;
using bridge_test::to_hex;
using bridge_test::view_of;

const Bytes kGid = hex("00 11 22 33 44 55 46 77 88 99 AA BB CC DD EE FF");

Bytes bytes_of(const PacketBufferWriter& writer) {
  return Bytes(writer.data(), writer.data() + writer.size());
}

// A message as a pool writes it: the three common fields, then its own.
PacketBufferWriter pool_message(uint32_t code) {
  PacketBufferWriter writer(64);
  writer.add_uint_field(field_id::message_id, code);
  writer.add_u8_field(field_id::fs_marker, kFsMarker);
  writer.add_bytes_field(field_id::session_gid, kGid.data(), kGid.size());
  return writer;
}

std::vector<tb::Field> pool_fields(uint32_t code) {
  return {tb::uint_field(1, code), tb::uint_field(2, 2), tb::bytes_field(3, kGid)};
}

struct MessageCase {
  const char* name;
  PacketBufferWriter library;
  std::vector<tb::Field> testbed;
};

std::vector<MessageCase> message_cases() {
  std::vector<MessageCase> cases;
  {
    PacketBufferWriter w;
    w.add_uint_field(field_id::message_id, message_code::ping);
    w.add_uint_field(field_id::ping_number, 0x01020304);
    cases.push_back({"ping", std::move(w), {tb::uint_field(1, 1), tb::uint_field(30, 0x01020304)}});
  }
  {
    PacketBufferWriter w;
    w.add_uint_field(field_id::message_id, message_code::routing);
    cases.push_back({"routing", std::move(w), {tb::uint_field(1, 5)}});
  }
  {
    const Bytes credentials(32, 0x5A);
    const Bytes relay = hex("00 00 00 07 00 00 01 00");
    PacketBufferWriter w(512);
    w.add_uint_field(field_id::message_id, message_code::connection_setup_request);
    w.add_bytes_field(field_id::session_gid, kGid.data(), kGid.size());
    w.add_u8_field(field_id::connection_flags, kConnectionFlagUdp | kConnectionFlagUdpRoutes);
    w.add_string_field(field_id::fs_alias, "fs-alias");
    w.add_uint_field(field_id::destination_ipv4, 0x0A000001);
    w.add_uint_field(field_id::destination_port, 27015);
    w.add_bytes_field(field_id::credentials, credentials.data(), credentials.size());
    w.add_u64_field(field_id::credentials_length, 29);
    w.add_bytes_field(field_id::relay_path, relay.data(), relay.size());
    cases.push_back({"connection_setup_request",
                     std::move(w),
                     {tb::uint_field(1, 3), tb::bytes_field(3, kGid), tb::uint_field(10, 9),
                      tb::string_field(11, "fs-alias"), tb::uint_field(12, 0x0A000001),
                      tb::uint_field(14, 27015), tb::bytes_field(16, credentials),
                      tb::uint_field(17, 29), tb::bytes_field(21, relay)}});
  }
  {
    PacketBufferWriter w = pool_message(message_code::data);
    const std::string payload(128, 'd');
    w.add_u64_field(field_id::packet_number, 0x100000000ull);
    w.add_string_field(field_id::payload, payload);
    w.add_u8_field(field_id::need_confirmation, 1);
    auto f = pool_fields(9);
    f.push_back(tb::uint_field(34, 0x100000000ull));
    f.push_back(tb::string_field(35, payload));
    f.push_back(tb::uint_field(37, 1));
    cases.push_back({"data", std::move(w), f});
  }
  {
    PacketBufferWriter w = pool_message(message_code::retransmission_request);
    w.add_u64_field(field_id::first_expected_number, 5);
    w.add_u64_field(field_id::last_expected_number, 0xFFFFFFFFFFFFFFFFull);
    auto f = pool_fields(13);
    f.push_back(tb::uint_field(50, 5));
    f.push_back(tb::uint_field(51, 0xFFFFFFFFFFFFFFFFull));
    cases.push_back({"retransmission_request", std::move(w), f});
  }
  {
    PacketBufferWriter w = pool_message(message_code::process_information);
    w.add_uint_field(field_id::app_id, 730);
    w.add_uint_field(field_id::community_server_id, 0);
    w.add_string_field(field_id::process_name, "game.exe");
    w.add_uint_field(field_id::process_id, 4242);
    auto f = pool_fields(14);
    f.push_back(tb::uint_field(60, 730));
    f.push_back(tb::uint_field(61, 0));
    f.push_back(tb::string_field(62, "game.exe"));
    f.push_back(tb::uint_field(63, 4242));
    cases.push_back({"process_information", std::move(w), f});
  }
  return cases;
}

TEST(CrossCodec, LibraryWriterTestbedDecoder) {
  for (const MessageCase& c : message_cases()) {
    const Bytes packet = bytes_of(c.library);
    const tb::Frame frame = tb::next_frame(packet);
    EXPECT_EQ(frame.state, tb::FrameState::complete) << c.name;
    EXPECT_EQ(frame.size, packet.size()) << c.name;
    const tb::DecodedFieldPacket decoded = tb::decode_field_packet(packet);
    ASSERT_TRUE(decoded.ok()) << c.name << ": " << decoded.error;
    EXPECT_EQ(decoded.fields, c.testbed) << c.name;
    // Both sides use the shortest forms, so the bytes agree exactly.
    EXPECT_EQ(to_hex(packet), to_hex(tb::encode_field_packet(c.testbed))) << c.name;
  }
}

TEST(CrossCodec, TestbedEncoderLibraryReader) {
  for (const MessageCase& c : message_cases()) {
    const Bytes packet = tb::encode_field_packet(c.testbed);
    const auto extracted = PacketBuffer::extract_packet(view_of(packet));
    ASSERT_TRUE(std::holds_alternative<PacketBuffer::CompletePacket>(extracted)) << c.name;
    EXPECT_EQ(std::get<PacketBuffer::CompletePacket>(extracted).size, packet.size());
    for (const tb::Field& field : c.testbed) {
      const BufferView value = PacketBuffer::find_field(view_of(packet), field.id);
      ASSERT_TRUE(is_present(value)) << c.name << " field " << field.id;
      EXPECT_EQ(Bytes(value.begin(), value.end()), field.value) << c.name << " field " << field.id;
    }
  }
  // Values as numbers: a connection-setup response and a server-port change.
  const Bytes response = tb::encode_field_packet({tb::uint_field(1, 4), tb::uint_field(26, 7)});
  EXPECT_EQ(read_u32(find_packet_field(view_of(response), field_id::message_id)), 4u);
  EXPECT_EQ(read_u32(find_packet_field(view_of(response), field_id::status)), 7u);
  const Bytes port = tb::encode_field_packet({tb::uint_field(1, 6), tb::uint_field(57, 40001)});
  EXPECT_EQ(read_u16(find_packet_field(view_of(port), field_id::new_port)), 40001u);
}

TEST(CrossCodec, ErrorMessageFromTestbed) {
  const Bytes packet = tb::encode_error_packet({"Session expired", "", "second line"});
  const auto extracted = PacketBuffer::extract_packet(view_of(packet));
  ASSERT_TRUE(std::holds_alternative<PacketBuffer::CompletePacket>(extracted));
  EXPECT_EQ(std::get<PacketBuffer::CompletePacket>(extracted).format, kTypedPacketFormat);
  const auto read = PacketBuffer::read_typed_packet(view_of(packet));
  ASSERT_FALSE(has_error(read));
  const auto& typed = std::get<PacketBuffer::TypedPacket>(read);
  EXPECT_EQ(typed.type, message_code::error);
  std::vector<std::string> texts;
  EXPECT_FALSE(
      for_each_error_text(typed.payload, [&](std::string_view text) { texts.emplace_back(text); }));
  EXPECT_EQ(texts, (std::vector<std::string>{"Session expired", "", "second line"}));
  // And the testbed reads its own packet the same way.
  const auto decoded = tb::decode_typed_packet(packet);
  ASSERT_TRUE(decoded.ok());
  EXPECT_EQ(tb::decode_error_texts(decoded.payload), texts);
}

TEST(CrossCodec, TcpPingGetsFixedPong) {
  const Bytes ping = hex("01 04 00 00 05 01 01 01");
  PacketBufferWriter writer;
  writer.add_uint_field(field_id::message_id, message_code::ping);
  ASSERT_EQ(bytes_of(writer), ping);
  const auto pong = tb::make_pong(ping);
  ASSERT_TRUE(pong.has_value());
  EXPECT_EQ(to_hex(*pong), "01 04 00 00 05 01 01 02");
}

TEST(CrossCodec, UdpPingGetsPongWithNumber) {
  for (const uint32_t number : {1u, 0xFFu, 0x100u, 0x123456u, 0xFFFFFFFFu}) {
    uint8_t memory[24] = {};
    Buffer request = Buffer::borrow(memory, 0, sizeof(memory));
    PacketWriter(request).add_uint_field(field_id::message_id, message_code::ping);
    PacketWriter(request).add_uint_field(field_id::ping_number, number);
    const auto pong = tb::make_pong(tb::ByteSpan(request.data(), request.size()));
    ASSERT_TRUE(pong.has_value()) << number;
    const BufferView view = view_of(*pong);
    EXPECT_EQ(read_u32(find_packet_field(view, field_id::message_id)), message_code::pong);
    EXPECT_EQ(read_u32(find_packet_field(view, field_id::ping_number)), number);
    if (number == 1) {
      EXPECT_EQ(to_hex(*pong), "01 08 00 00 05 01 01 02 05 1E 01 01");
    }
  }
}

TEST(CrossCodec, NoPongForOtherPackets) {
  const char* const packets[] = {
      "",
      "01 04 00 00 05 01 01",           // incomplete
      "01 04 00 00 05 01 01 02",        // a pong
      "01 02 00 00 01 1E",              // no message ID
      "01 06 00 00 05 01 01 01 05 1E",  // malformed second field
      "02 00 00 01 00 00 00 00",        // typed packet
  };
  for (const char* packet : packets) {
    EXPECT_FALSE(tb::make_pong(hex(packet)).has_value()) << packet;
  }
}

// Random mutations of valid packets: both readers agree on framing, and wherever the testbed
// decodes a packet, the library finds the same first value of every field.
TEST(CrossCodec, DifferentialOnMutatedPackets) {
  std::mt19937 random(20261217);
  auto cases = message_cases();
  for (int round = 0; round < 4000; ++round) {
    Bytes packet = bytes_of(cases[round % cases.size()].library);
    const int flips = 1 + static_cast<int>(random() % 3);
    for (int i = 0; i < flips; ++i) {
      packet[random() % packet.size()] = static_cast<uint8_t>(random());
    }
    if (random() % 4 == 0) packet.resize(random() % (packet.size() + 1));

    const tb::Frame frame = tb::next_frame(packet);
    const auto extracted = PacketBuffer::extract_packet(view_of(packet));
    if (const auto* complete = std::get_if<PacketBuffer::CompletePacket>(&extracted)) {
      ASSERT_EQ(frame.state, tb::FrameState::complete) << to_hex(packet);
      EXPECT_EQ(frame.size, complete->size);
      EXPECT_EQ(frame.format, complete->format);
    } else if (std::holds_alternative<PacketBuffer::Invalid>(extracted)) {
      EXPECT_EQ(frame.state, tb::FrameState::invalid) << to_hex(packet);
    } else {
      EXPECT_EQ(frame.state, tb::FrameState::need_more) << to_hex(packet);
    }

    const tb::DecodedFieldPacket decoded = tb::decode_field_packet(packet);
    if (!decoded.ok()) continue;
    for (const tb::Field& field : decoded.fields) {
      const BufferView value = PacketBuffer::find_field(view_of(packet), field.id);
      ASSERT_TRUE(is_present(value)) << to_hex(packet);
      EXPECT_EQ(Bytes(value.begin(), value.end()), decoded.find(field.id)->value);
    }
  }
}

}  // namespace
