// A setup request written with the library's writer and credentials block, read by the testbed
// bridge (only the AES step is the testbed's: the two sides share no code for the fields).
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <variant>

#include "libvelquor/wire/packet_buffer_writer.h"
#include "libvelquor/wire/proxy_protocol.h"
#include "tools/testbed/bridge/setup_request.h"

namespace {

using namespace libvelquor::proxy_protocol;
namespace tb = velquor_testbed::bridge_codec;

constexpr tb::CredentialsIv kCrossIv = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 1, 2, 3, 4, 5, 6};

struct Case {
  const char* name;
  std::string alias;
  std::string email;
  std::string hardware_id;
  std::string asn;
  bool relay;
};

TEST(BridgePeerCross, LibrarySetupRequestReadsBack) {
  const std::array<uint8_t, 16> gid = {0, 1, 2, 3, 4, 5, 0x46, 7, 0x88, 9, 10, 11, 12, 13, 14, 15};
  const Case cases[] = {
      {"with ASN", "fs-de-1", "player@example.test", "HW-1", "AS64500", false},
      {"without ASN, exact blocks", "fs-de-1", "a@b.c", "0123456789abcd", "", false},
      {"long alias, relay path", std::string(40, 'x'), "p@q.r", "HW-2", "AS1", true},
  };
  for (const Case& item : cases) {
    SCOPED_TRACE(item.name);
    PacketBufferWriter credentials(kReserveCredentialsBlock);
    const uint64_t length = std::get<uint64_t>(
        write_credentials_block(credentials, item.email, item.hardware_id, item.asn));
    ASSERT_EQ(credentials.size() % 16, 0u);
    const auto cipher = tb::encrypt_credentials(
        tb::ByteSpan(credentials.data(), credentials.size()), item.alias, kCrossIv);
    ASSERT_TRUE(cipher);

    PacketBufferWriter request(kReserveConnectionSetupRequest);
    request.add_uint_field(field_id::message_id, message_code::connection_setup_request);
    request.add_bytes_field(field_id::session_gid, gid.data(), gid.size());
    request.add_u8_field(field_id::connection_flags, kConnectionFlagUdp | kConnectionFlagUdpRoutes);
    request.add_string_field(field_id::fs_alias, item.alias);
    request.add_uint_field(field_id::destination_ipv4, 0x7F000001);
    request.add_uint_field(field_id::destination_port, 27015);
    request.add_bytes_field(field_id::credentials, cipher->data(), cipher->size());
    request.add_u64_field(field_id::credentials_length, length);
    if (item.relay) {
      const auto path = encode_relay_path(7, 0x01020304);
      request.add_bytes_field(field_id::relay_path, path.data(), path.size());
    }

    const auto parsed =
        tb::parse_setup_request(tb::ByteSpan(request.data(), request.size()), kCrossIv);
    ASSERT_TRUE(parsed.ok()) << parsed.error;
    const auto& seen = parsed.request;
    EXPECT_TRUE(seen.credentials_ok()) << seen.credentials_error;
    EXPECT_EQ(seen.session_gid, gid);
    EXPECT_TRUE(seen.original_udp());
    EXPECT_EQ(seen.address_text(), "127.0.0.1");
    EXPECT_EQ(seen.destination_port, 27015);
    EXPECT_EQ(seen.email, item.email);
    EXPECT_EQ(seen.hardware_id, item.hardware_id);
    EXPECT_EQ(seen.asn, item.asn);
    EXPECT_EQ(seen.relay_path.has_value(), item.relay);
    if (item.relay) {
      EXPECT_EQ(seen.relay_path->first, 7u);
      EXPECT_EQ(seen.relay_path->second, 0x01020304u);
    }
  }
}

}  // namespace
