#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>

#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error.h"

// Wire format between the library and the bridges. Two packet formats, told apart by byte 0:
//   field packet (0x01): 0x01, 24-bit little-endian length L, then L bytes of fields;
//   typed packet (0x02): 0x02, one byte not interpreted, 16-bit big-endian type, 32-bit big-endian
//                        payload length P, then P bytes of payload (only the bridge's error).
// A field is a descriptor byte (bits 0-1: ID byte count I, bits 2-3: length byte count N), I bytes
// of field ID and N bytes of value length (both little-endian), then the value.
namespace libvelquor::proxy_protocol {

class PacketBufferWriter;

inline constexpr uint8_t kFieldPacketFormat = 1;
inline constexpr uint8_t kTypedPacketFormat = 2;
inline constexpr std::size_t kFieldPacketHeaderSize = 4;
inline constexpr std::size_t kTypedPacketHeaderSize = 8;
// Largest field ID, field value length and field-area length L (24 bits each).
inline constexpr uint32_t kMaxFieldId = 0xFFFFFF;
inline constexpr uint64_t kMaxValueLength = 0xFFFFFF;
inline constexpr uint32_t kMaxFieldAreaLength = 0xFFFFFF;
// A reader never waits for (or accepts as typed packet) more than this many bytes of one packet.
inline constexpr std::size_t kMaxPacketSize = 1024 * 1024;

// Message codes: field 1 of a field packet, or the type of a typed packet.
namespace message_code {
inline constexpr uint32_t ping = 1;
inline constexpr uint32_t pong = 2;
inline constexpr uint32_t connection_setup_request = 3;
inline constexpr uint32_t connection_setup_response = 4;
inline constexpr uint32_t routing = 5;
inline constexpr uint32_t server_port_changed = 6;
inline constexpr uint32_t keep_alive_request = 7;
inline constexpr uint32_t keep_alive_response = 8;
inline constexpr uint32_t data = 9;
inline constexpr uint32_t confirmation = 10;
inline constexpr uint32_t tcp_fin = 11;
inline constexpr uint32_t tcp_rst = 12;
inline constexpr uint32_t retransmission_request = 13;
inline constexpr uint32_t process_information = 14;
inline constexpr uint32_t error = 15;  // typed packet
}  // namespace message_code

namespace field_id {
inline constexpr uint32_t message_id = 1;              // uint (32-bit)
inline constexpr uint32_t fs_marker = 2;               // byte, always kFsMarker
inline constexpr uint32_t session_gid = 3;             // 16 bytes
inline constexpr uint32_t connection_flags = 10;       // byte
inline constexpr uint32_t fs_alias = 11;               // string
inline constexpr uint32_t destination_ipv4 = 12;       // uint (32-bit), host order
inline constexpr uint32_t destination_ipv6 = 13;       // 16 bytes, network order
inline constexpr uint32_t destination_port = 14;       // uint (16-bit)
inline constexpr uint32_t credentials = 16;            // bytes, a multiple of 16
inline constexpr uint32_t credentials_length = 17;     // uint (64-bit)
inline constexpr uint32_t credentials_separator = 18;  // 1 byte, kCredentialsSeparator
inline constexpr uint32_t email = 19;                  // string
inline constexpr uint32_t hardware_id = 20;            // string
inline constexpr uint32_t relay_path = 21;             // 0 or 8 bytes: two big-endian bridge IDs
inline constexpr uint32_t asn = 23;                    // string, omitted when empty
inline constexpr uint32_t status = 26;                 // uint (32-bit)
inline constexpr uint32_t ping_number = 30;            // uint (32-bit)
inline constexpr uint32_t packet_number = 34;          // uint (64-bit)
inline constexpr uint32_t payload = 35;                // bytes
inline constexpr uint32_t need_confirmation = 37;      // byte
inline constexpr uint32_t confirmed_number = 43;       // uint (64-bit)
inline constexpr uint32_t first_expected_number = 50;  // uint (64-bit)
inline constexpr uint32_t last_expected_number = 51;   // uint (64-bit)
inline constexpr uint32_t new_port = 57;               // uint (16-bit)
inline constexpr uint32_t app_id = 60;                 // uint (32-bit)
inline constexpr uint32_t community_server_id = 61;    // uint (32-bit)
inline constexpr uint32_t process_name = 62;           // string
inline constexpr uint32_t process_id = 63;             // uint (32-bit)
}  // namespace field_id

// Bytes reserved before a packet is written, so that it is built with one allocation.
inline constexpr std::size_t kReserveWithoutOwnFields = 40;
inline constexpr std::size_t kReserveConfirmation = 50;
inline constexpr std::size_t kReserveRetransmissionRequest = 60;
inline constexpr std::size_t kReserveDataOverhead = 64;                // plus the payload
inline constexpr std::size_t kReserveProcessInformationOverhead = 60;  // plus the process name
inline constexpr std::size_t kReserveConnectionSetupRequest = 512;
inline constexpr std::size_t kReserveCredentialsBlock = 256;

inline constexpr uint8_t kFsMarker = 2;
inline constexpr uint8_t kCredentialsSeparator = 0x2E;
inline constexpr std::size_t kSessionGidSize = 16;

// Bits of field `connection_flags`.
inline constexpr uint8_t kConnectionFlagUdp = 0x01;
inline constexpr uint8_t kConnectionFlagTcpRoutes = 0x04;
inline constexpr uint8_t kConnectionFlagUdpRoutes = 0x08;

// Statuses of field `status` in `connection_setup_response`.
namespace setup_status {
inline constexpr int32_t none = 0;
inline constexpr int32_t fs_connecting = 1;
inline constexpr int32_t accepted = 2;
inline constexpr int32_t fs_offline = 3;
inline constexpr int32_t refused = 4;
inline constexpr int32_t too_many_connections = 6;
inline constexpr int32_t too_many_user_connections = 7;
inline constexpr int32_t ds_offline = 9;
inline constexpr int32_t invalid_token = 10;
inline constexpr int32_t incompatible_bs = 11;
inline constexpr int32_t incompatible_fs = 12;
}  // namespace setup_status

// The reason text of a setup status: "Bridge is closed" for 0, "Accepted" for 2, the marker text of
// an offline final server for 3, "<unknown>" for 5, 8, 13 and above, and negative values.
const char* connection_setup_status_text(int32_t status) noexcept;
// The reason marker of status 3 that the program recognises as "final server offline".
inline constexpr const char* kFsOfflineMarker = "{DEA74309-7A32-4EAA-B3CB-1FC1883C0C30}";

// Value of field `relay_path`: the two bridge IDs of a two-bridge route, big-endian, first hop
// first.
std::array<uint8_t, 8> encode_relay_path(uint32_t first_bridge, uint32_t second_bridge) noexcept;

// Writes the plaintext of field `credentials` into an empty `writer`: a field packet of `email`,
// `credentials_separator`, `hardware_id` and, when not empty, `asn`, then zero bytes up to the
// next multiple of 16. Returns the length before padding (field `credentials_length`), or the
// writer's failure.
Result<uint64_t> write_credentials_block(PacketBufferWriter& writer, std::string_view email,
                                         std::string_view hardware_id, std::string_view asn);

// A uint value read little-endian from at most its first 2, 4 or 8 bytes; empty or absent is 0.
uint16_t read_u16(BufferView value) noexcept;
uint32_t read_u32(BufferView value) noexcept;
uint64_t read_u64(BufferView value) noexcept;

// Walks the payload of an `error` message and calls `on_text` for every field 1 (the error
// text, possibly several), skipping other fields by their wire type. Stops at the first fault and
// returns it; texts already passed to `on_text` stay reported:
//   field number 0, above 2^29 - 1 or in 19000-19999   BAD_FORMAT "invalid tag exception"
//   wire type other than 0, 1, 2 and 5                  BAD_WIRE_TYPE "unknown pbf field type
//                                                       exception"
//   a varint or fixed value running past the end       UNEXPECTED_END "end of buffer exception"
//   a length running past the end                       BAD_ARRAY_LENGTH "end of buffer exception"
//   a varint longer than 10 bytes                       NUMERIC_OVERFLOW "varint too long
//                                                       exception"
Error for_each_error_text(BufferView payload, void (*on_text)(void* context, std::string_view text),
                          void* context);

template <typename Function>
Error for_each_error_text(BufferView payload, Function&& on_text) {
  using Callable = std::remove_reference_t<Function>;
  return for_each_error_text(
      payload,
      [](void* context, std::string_view text) { (*static_cast<Callable*>(context))(text); },
      const_cast<void*>(static_cast<const void*>(&on_text)));
}

}  // namespace libvelquor::proxy_protocol
