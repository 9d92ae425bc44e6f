#include "libvelquor/wire/packet_buffer_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/error_codes.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "tests/libvelquor/bridge/bridge_test_util.h"

namespace {

using namespace libvelquor;
using namespace libvelquor::proxy_protocol;
using bridge_test::hex;
using bridge_test::to_hex;

std::string written(const PacketBufferWriter& writer) {
  return to_hex(writer.data(), writer.size());
}

// Expects the writer's failure `code` with `text`.
void expect_refused(const Error& error, int code, const std::string& text) {
  EXPECT_EQ(error.code(), code) << error.view();
  EXPECT_EQ(error.view(), text);
}

TEST(PacketBufferWriter, FieldOneValueOneInEmptyBuffer) {
  PacketBufferWriter writer;
  writer.add_uint_field(1, 1);
  EXPECT_EQ(written(writer), "01 04 00 00 05 01 01 01");
}

TEST(PacketBufferWriter, RoutingMessageIsEightBytes) {
  PacketBufferWriter writer;
  writer.add_uint_field(field_id::message_id, message_code::routing);
  EXPECT_EQ(written(writer), "01 04 00 00 05 01 01 05");
}

// Descriptor, ID and length bytes always in their shortest forms.
TEST(PacketBufferWriter, UintFieldShortestForms) {
  const struct {
    uint32_t id;
    uint32_t value;
    const char* field;  // bytes after the 4-byte packet header
  } cases[] = {
      {0, 0, "00"},        // ID 0, empty value: one byte
      {1, 0, "01 01"},     // value 0 has no bytes
      {0, 7, "04 01 07"},  // ID 0 has no bytes
      {0xFF, 0xFF, "05 FF 01 FF"},
      {0x100, 0x100, "06 00 01 02 00 01"},
      {0xFFFF, 0x10000, "06 FF FF 03 00 00 01"},
      {0x10000, 0xFFFFFF, "07 00 00 01 03 FF FF FF"},
      {0xFFFFFF, 0xFFFFFFFF, "07 FF FF FF 04 FF FF FF FF"},
      {30, 0x12345, "05 1E 03 45 23 01"},
  };
  for (const auto& c : cases) {
    PacketBufferWriter writer;
    writer.add_uint_field(c.id, c.value);
    ASSERT_GE(writer.size(), 4u);
    EXPECT_EQ(to_hex(writer.data() + 4, writer.size() - 4), c.field) << c.id << "=" << c.value;
    EXPECT_EQ(writer.data()[0], 0x01);
    // The header's 24-bit length counts exactly the field.
    const std::size_t area = writer.data()[1] | writer.data()[2] << 8 | writer.data()[3] << 16;
    EXPECT_EQ(area, writer.size() - 4);
  }
}

TEST(PacketBufferWriter, LengthBytesGrowWithValue) {
  const struct {
    std::size_t length;
    const char* header;
  } cases[] = {{0, "01 2A"},           {1, "05 2A 01"},         {0xFF, "05 2A FF"},
               {0x100, "09 2A 00 01"}, {0xFFFF, "09 2A FF FF"}, {0x10000, "0D 2A 00 00 01"}};
  for (const auto& c : cases) {
    PacketBufferWriter writer;
    const std::vector<uint8_t> value(c.length, 0xAB);
    writer.add_bytes_field(42, value.data(), value.size());
    const std::size_t header_size = (std::string(c.header).size() + 1) / 3;
    EXPECT_EQ(to_hex(writer.data() + 4, header_size), c.header) << c.length;
    EXPECT_EQ(writer.size(), 4 + header_size + c.length);
  }
}

TEST(PacketBufferWriter, U64AndU8AndString) {
  PacketBufferWriter writer;
  writer.add_u64_field(34, 0x0102030405060708ull);
  writer.add_u8_field(37, 1);
  writer.add_u8_field(2, 0);
  writer.add_string_field(62, "ab");
  EXPECT_EQ(written(writer),
            "01 16 00 00 05 22 08 08 07 06 05 04 03 02 01 05 25 01 01 01 02 05 3E 02 61 62");
}

TEST(PacketBufferWriter, KeepAliveRequestWorkedExample) {
  std::array<uint8_t, 16> gid{};
  for (std::size_t i = 0; i < gid.size(); ++i) gid[i] = static_cast<uint8_t>(0xA0 + i);
  PacketBufferWriter writer(40);
  writer.add_uint_field(field_id::message_id, message_code::keep_alive_request);
  writer.add_u8_field(field_id::fs_marker, kFsMarker);
  writer.add_bytes_field(field_id::session_gid, gid.data(), gid.size());
  ASSERT_EQ(writer.size(), 31u);
  EXPECT_EQ(to_hex(writer.data(), 15), "01 1B 00 00 05 01 01 07 05 02 01 02 05 03 10");
  EXPECT_EQ(writer.capacity(), 40u);  // one allocation, reserved up front
}

TEST(PacketBufferWriter, HeaderThenCallerValue) {
  PacketBufferWriter writer;
  writer.add_field_header(35, 3);
  writer.append("xyz", 3);
  EXPECT_EQ(written(writer), "01 06 00 00 05 23 03 78 79 7A");
}

TEST(PacketBufferWriter, OwningWriterGrowsToExactSize) {
  PacketBufferWriter writer;
  writer.add_uint_field(1, 1);
  EXPECT_EQ(writer.capacity(), 8u);
  writer.add_uint_field(30, 1);
  EXPECT_EQ(writer.capacity(), 12u);
}

TEST(PacketBufferWriter, FieldLimits) {
  PacketBufferWriter writer;
  expect_refused(writer.add_uint_field(0x1000000, 1), VELQUOR_E_INVALID_ARGUMENT, "Bad FieldID");
  expect_refused(writer.add_field_header(1, 0x1000000), VELQUOR_E_MESSAGE_TOO_LONG,
                 "Payload is too big");
  // A value of 0xFFFFFF bytes is a valid field but no longer fits the packet's 24-bit length.
  expect_refused(writer.add_field_header(1, 0xFFFFFF), VELQUOR_E_MESSAGE_TOO_LONG,
                 "VELQUOR_MESSAGE_TOO_LONG");
  // Refused fields leave nothing behind, not even the packet header.
  EXPECT_EQ(writer.size(), 0u);

  writer.add_uint_field(0xFFFFFF, 0);  // the largest ID is fine
  EXPECT_EQ(written(writer), "01 04 00 00 03 FF FF FF");
}

TEST(PacketBufferWriter, PacketLengthLimitIsExact) {
  PacketBufferWriter writer;
  writer.add_uint_field(1, 9);  // 4 bytes of field area
  // descriptor + 1 ID byte + 3 length bytes = 5; 4 + 5 + value must stay <= 0xFFFFFF.
  const uint64_t fits = 0xFFFFFF - 4 - 5;
  expect_refused(writer.add_field_header(2, fits + 1), VELQUOR_E_MESSAGE_TOO_LONG,
                 "VELQUOR_MESSAGE_TOO_LONG");
  EXPECT_EQ(written(writer), "01 04 00 00 05 01 01 09");
  writer.add_field_header(2, fits);
  EXPECT_EQ(to_hex(writer.data(), 4), "01 FF FF FF");
  expect_refused(writer.add_uint_field(0, 0), VELQUOR_E_MESSAGE_TOO_LONG,
                 "VELQUOR_MESSAGE_TOO_LONG");
}

TEST(PacketBufferWriter, BorrowedWriterCannotGrow) {
  std::array<uint8_t, 10> memory{};
  PacketBufferWriter writer = PacketBufferWriter::borrow(memory.data(), memory.size());
  EXPECT_FALSE(writer.owns_data());
  writer.add_uint_field(1, 1);
  EXPECT_EQ(writer.data(), memory.data());
  expect_refused(writer.add_uint_field(30, 1), VELQUOR_E_BUFFER_TOO_SMALL,
                 "The buffer does not own data");
  EXPECT_EQ(writer.size(), 8u);
  writer.add_uint_field(0, 0);
  writer.add_uint_field(0, 0);
  EXPECT_EQ(to_hex(memory.data(), 10), "01 06 00 00 05 01 01 01 00 00");
  expect_refused(writer.append("x", 1), VELQUOR_E_BUFFER_TOO_SMALL, "The buffer does not own data");
}

TEST(PacketBufferWriter, BytesFieldTooLongIsRefusedBeforeCopy) {
  PacketBufferWriter writer;
  // The pointer is never read: the length check comes first.
  expect_refused(writer.add_bytes_field(35, nullptr, 0x1000000), VELQUOR_E_MESSAGE_TOO_LONG,
                 "Payload is too big");
}

TEST(PacketBufferWriter, MovesOwnership) {
  PacketBufferWriter first;
  first.add_uint_field(1, 5);
  PacketBufferWriter second(std::move(first));
  EXPECT_EQ(first.size(), 0u);
  EXPECT_EQ(written(second), "01 04 00 00 05 01 01 05");
  first = std::move(second);
  EXPECT_EQ(written(first), "01 04 00 00 05 01 01 05");
}

TEST(PacketWriterOnBorrowedMemory, PingRequestInBorrowedMemory) {
  std::array<uint8_t, 24> memory{};
  Buffer buffer = Buffer::borrow(memory.data(), 0, memory.size());
  PacketWriter(buffer).add_uint_field(1, 1);
  PacketWriter(buffer).add_uint_field(30, 1);
  EXPECT_EQ(to_hex(buffer.data(), buffer.size()), "01 08 00 00 05 01 01 01 05 1E 01 01");

  buffer.clear();
  PacketWriter(buffer).add_uint_field(1, 1);
  PacketWriter(buffer).add_uint_field(30, 0xFFFFFFFF);
  EXPECT_EQ(buffer.size(), 15u);  // the longest ping still fits 24 bytes
}

TEST(PacketWriterOnBorrowedMemory, SameFailures) {
  std::array<uint8_t, 9> memory{};
  Buffer buffer = Buffer::borrow(memory.data(), 0, memory.size());
  expect_refused(PacketWriter(buffer).add_uint_field(0x1000000, 1), VELQUOR_E_INVALID_ARGUMENT,
                 "Bad FieldID");
  PacketWriter(buffer).add_uint_field(1, 1);
  expect_refused(PacketWriter(buffer).add_uint_field(30, 1), VELQUOR_E_BUFFER_TOO_SMALL,
                 "The buffer does not own data");
  EXPECT_EQ(buffer.size(), 8u);
}

TEST(PacketWriter, AppendsAfterAnExistingPacket) {
  PacketBufferWriter head;
  head.add_uint_field(1, 14);
  Buffer bytes(head.size());
  bytes.append(head.data(), head.size());
  PacketWriter writer(bytes);
  writer.add_uint_field(60, 0x1234);
  writer.add_field_header(62, 2);
  writer.append("go", 2);
  EXPECT_EQ(to_hex(bytes.data(), bytes.size()),
            "01 0E 00 00 05 01 01 0E 05 3C 02 34 12 05 3E 02 67 6F");
}

TEST(PacketWriter, EmptyBufferGetsHeaderAndLimits) {
  Buffer bytes;
  PacketWriter writer(bytes);
  expect_refused(writer.add_uint_field(0x1000000, 0), VELQUOR_E_INVALID_ARGUMENT, "Bad FieldID");
  expect_refused(writer.add_field_header(1, 0x1000000), VELQUOR_E_MESSAGE_TOO_LONG,
                 "Payload is too big");
  expect_refused(writer.add_field_header(1, 0xFFFFFF), VELQUOR_E_MESSAGE_TOO_LONG,
                 "VELQUOR_MESSAGE_TOO_LONG");
  EXPECT_TRUE(bytes.empty());
  writer.add_uint_field(1, 1);
  EXPECT_EQ(to_hex(bytes.data(), bytes.size()), "01 04 00 00 05 01 01 01");
}

// A packet over outside storage (an outbound packet's room in its own allocation) stays there
// while it fits and moves to memory of its own, bytes and all, once it grows past it.
TEST(PacketWriter, LeavesOutsideStorageWhenItOutgrowsIt) {
  std::array<uint8_t, 8> room{};
  Buffer bytes;
  bytes.use_storage(room.data(), room.size());
  PacketWriter writer(bytes);
  writer.add_uint_field(1, 14);
  EXPECT_EQ(bytes.data(), room.data());
  EXPECT_FALSE(bytes.owns_data());
  writer.add_string_field(62, "go");
  EXPECT_NE(bytes.data(), room.data());
  EXPECT_TRUE(bytes.owns_data());
  EXPECT_EQ(to_hex(bytes.data(), bytes.size()), "01 09 00 00 05 01 01 0E 05 3E 02 67 6F");
}

TEST(ProxyProtocolCredentials, BlockIsPaddedToSixteen) {
  PacketBufferWriter writer(256);
  const Result<uint64_t> length = write_credentials_block(writer, "a@b", "HW", "");
  ASSERT_FALSE(has_error(length));
  EXPECT_EQ(std::get<uint64_t>(length), 19u);
  ASSERT_EQ(writer.size(), 32u);
  EXPECT_EQ(to_hex(writer.data(), 19), "01 0F 00 00 05 13 03 61 40 62 05 12 01 2E 05 14 02 48 57");
  for (std::size_t i = 19; i < 32; ++i) EXPECT_EQ(writer.data()[i], 0) << i;

  // 32 bytes exactly: no padding; a non-empty ASN is field 23 at the end.
  PacketBufferWriter exact(256);
  EXPECT_EQ(std::get<uint64_t>(write_credentials_block(exact, "0123456789", "abcdefgh", "")), 32u);
  EXPECT_EQ(exact.size(), 32u);
  PacketBufferWriter with_asn(256);
  EXPECT_EQ(std::get<uint64_t>(write_credentials_block(with_asn, "a@b", "HW", "AS1")), 25u);
  EXPECT_EQ(to_hex(with_asn.data() + 19, 6), "05 17 03 41 53 31");
  EXPECT_EQ(with_asn.size(), 32u);

  // Memory too small for the block: the writer's failure, not a length.
  std::array<uint8_t, 12> small{};
  PacketBufferWriter cramped = PacketBufferWriter::borrow(small.data(), small.size());
  const Result<uint64_t> refused = write_credentials_block(cramped, "a@b", "HW", "");
  ASSERT_TRUE(has_error(refused));
  EXPECT_EQ(std::get<Error>(refused).code(), VELQUOR_E_BUFFER_TOO_SMALL);
}

TEST(PacketWriter, AcceptedFieldIsSuccessAndAPartialHeaderIsRefused) {
  Buffer bytes;
  EXPECT_EQ(PacketWriter(bytes).add_uint_field(1, 1).code(), VELQUOR_E_SUCCESS);
  EXPECT_EQ(PacketWriter(bytes).append("ab", 2).code(), VELQUOR_E_SUCCESS);
  EXPECT_EQ(PacketWriter(bytes).append(nullptr, 0).code(), VELQUOR_E_SUCCESS);

  // Only ever a whole header followed by fields: two bytes of a header are refused untouched.
  Buffer partial;
  partial.append("\x01\x00", 2);
  expect_refused(PacketWriter(partial).add_uint_field(1, 1), VELQUOR_E_INCOMPLETE_PACKET,
                 "Packet header is incomplete");
  EXPECT_EQ(partial.size(), 2u);
}

TEST(ProxyProtocolRelayPath, BigEndianFirstHopFirst) {
  const auto path = encode_relay_path(0x01020304, 7);
  EXPECT_EQ(to_hex(path.data(), path.size()), "01 02 03 04 00 00 00 07");
}

}  // namespace
