#pragma once

#include <cstdint>
#include <memory>

#include "tools/testbed/bridge/bridge_codec.h"

// The bridge protocol's message codes, field IDs and setup statuses as the bridge peer uses them.
namespace velquor_testbed::peer_protocol {

namespace code {
inline constexpr uint32_t ping = 1;
inline constexpr uint32_t pong = 2;
inline constexpr uint32_t setup_request = 3;
inline constexpr uint32_t setup_response = 4;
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
}  // namespace code

namespace field {
inline constexpr uint32_t message_id = 1;
inline constexpr uint32_t fs_marker = 2;
inline constexpr uint32_t session_gid = 3;
inline constexpr uint32_t status = 26;
inline constexpr uint32_t packet_number = 34;
inline constexpr uint32_t payload = 35;
inline constexpr uint32_t need_confirmation = 37;
inline constexpr uint32_t confirmed_number = 43;
inline constexpr uint32_t first_expected = 50;
inline constexpr uint32_t last_expected = 51;
inline constexpr uint32_t new_port = 57;
inline constexpr uint32_t app_id = 60;
inline constexpr uint32_t community_server_id = 61;
inline constexpr uint32_t process_name = 62;
inline constexpr uint32_t process_id = 63;
}  // namespace field

// Setup answers.
inline constexpr uint32_t kAccepted = 2;
inline constexpr uint32_t kTooManyConnections = 6;
inline constexpr uint32_t kDestinationOffline = 9;
inline constexpr uint32_t kInvalidToken = 10;
// The value of field 2 in the final server's messages.
inline constexpr uint8_t kFsMarker = 2;

// Messages of the data path: the ones faults apply to (keep-alive, data, confirmation, FIN, RST,
// retransmission request).
constexpr bool data_path(uint32_t message) {
  return message >= code::keep_alive_request && message <= code::retransmission_request;
}

// An encoded packet shared by every socket it goes out through and by the resend records.
using Packet = std::shared_ptr<const bridge_codec::Bytes>;

inline Packet share(bridge_codec::Bytes bytes) {
  return std::make_shared<const bridge_codec::Bytes>(std::move(bytes));
}

}  // namespace velquor_testbed::peer_protocol
