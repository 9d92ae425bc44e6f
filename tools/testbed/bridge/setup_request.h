#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "tools/testbed/bridge/bridge_codec.h"

// The connection-setup request as a bridge reads it: the plain fields, and the credentials block
// decrypted with AES-256-CBC (key: the final server's alias, cut or zero-padded to 32 bytes; IV:
// 16 bytes given by the caller, as a rule the protocol's own below).
namespace velquor_testbed::bridge_codec {

using SessionGid = std::array<uint8_t, 16>;
using CredentialsIv = std::array<uint8_t, 16>;

// The credentials IV of the bridge protocol, a constant that the client library speaks too; a data
// set or the command line may name another.
inline constexpr CredentialsIv kProtocolCredentialsIv = {
    0x5e, 0x0a, 0x7c, 0x3f, 0x91, 0xd2, 0x4b, 0x68, 0xa0, 0xf7, 0xe2, 0xc4, 0x1b, 0x9d, 0x35, 0x86};

inline constexpr uint32_t kSetupRequestMessage = 3;
inline constexpr uint8_t kFlagOriginalUdp = 0x01;
inline constexpr uint8_t kFlagTcpRoutes = 0x04;
inline constexpr uint8_t kFlagUdpRoutes = 0x08;
// A credentials block is a few short strings; anything larger is not from a library.
inline constexpr std::size_t kCredentialsLimit = 4096;

struct SetupRequest {
  SessionGid session_gid{};
  uint8_t connection_flags = 0;
  std::string fs_alias;
  uint8_t ip_version = 0;             // 4 or 6
  std::array<uint8_t, 16> address{};  // IPv4: the 4 octets in dotted order; IPv6: network order
  uint16_t destination_port = 0;
  std::optional<std::pair<uint32_t, uint32_t>> relay_path;  // first hop, second hop
  // Credentials: empty error when the block decrypted and parsed.
  std::string credentials_error;
  std::string email;
  std::string hardware_id;
  std::string asn;

  bool original_udp() const { return (connection_flags & kFlagOriginalUdp) != 0; }
  bool credentials_ok() const { return credentials_error.empty(); }
  // "127.0.0.1" / "::1".
  std::string address_text() const;
};

struct ParsedSetupRequest {
  SetupRequest request;
  std::string error;  // non-empty: the packet is not a usable setup request at all

  bool ok() const { return error.empty(); }
};

// Reads one complete field packet. A malformed packet, a missing session ID or destination is an
// error; credentials that do not decrypt or parse only set `credentials_error`.
ParsedSetupRequest parse_setup_request(ByteSpan packet, const CredentialsIv& iv);

// AES-256-CBC without padding over a multiple of 16 bytes; nullopt for another length.
std::optional<Bytes> encrypt_credentials(ByteSpan plain, std::string_view fs_alias,
                                         const CredentialsIv& iv);
std::optional<Bytes> decrypt_credentials(ByteSpan cipher, std::string_view fs_alias,
                                         const CredentialsIv& iv);

// The request as a library builds it (fields 1, 3, 10, 11, 12 or 13, 14, 16, 17 and 21 when a
// relay path is set), for tests and tools that play the library's part.
Bytes encode_setup_request(const SetupRequest& request, const CredentialsIv& iv);

}  // namespace velquor_testbed::bridge_codec
