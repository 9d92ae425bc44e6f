#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tools/testbed/bridge/bridge_peer.h"

// Text forms of the bridge peer's records and settings for the testbed's control channel: JSON
// texts out, hexadecimal session IDs and IVs in.
namespace velquor_testbed {

// 32 lower-case hex digits in UUID groups: "0011aabb-ccdd-4eff-8011-223344556677".
std::string gid_text(const SessionGid& gid);
// 32 hex digits, dashes allowed anywhere; nullopt for anything else.
std::optional<SessionGid> parse_gid(std::string_view text);
// The credentials IV from 32 hex digits (e.g. a command-line value); nullopt for anything else.
std::optional<CredentialsIv> parse_iv(std::string_view text);

// One JSON array each: setup requests in arrival order (credentials shown decrypted: the values
// are test data), sessions, bridge sockets; counters as one object with messages by name.
// With `bridge`, only what came through that bridge: its setups and sockets, the sessions that
// had a socket on it (whole, with their sockets on other bridges), its counters.
std::string setup_requests_json(const BridgePeer& peer,
                                std::optional<std::size_t> bridge = std::nullopt);
std::string sessions_json(const BridgePeer& peer, std::optional<std::size_t> bridge = std::nullopt);
std::string connections_json(const BridgePeer& peer,
                             std::optional<std::size_t> bridge = std::nullopt);
std::string counters_json(const BridgePeer& peer, std::optional<std::size_t> bridge = std::nullopt);

// Name of a bridge message code ("data", "tcp_fin", ...), "unknown" outside 1-15.
const char* bridge_message_name(uint32_t code);

// One control request of the testbed as a command name and text parameters (what the control
// channel carries, e.g. the members of its JSON body as texts). Commands:
//   setups | sessions | connections | counters          the records above
//   clear                                               forget setup requests and counters
//   faults [session] drop duplicate delay reorder (percent) delay_ms upstream downstream
//          (true/false) close_after silent               set the global or one session's faults
//   faults/clear [session]                              no faults (globally, or session default)
//   refuse status [count]                               answer setups with status (count -1: all)
//   silent on                                           go silent / speak again
//   port-change connection                              move a UDP socket; answers {"port":N}
//   port-changed connection port                        a raw server_port_changed message
//   error connection text                               the bridge's error message
//   keep-alive connection                               a keep-alive request of the bridge
//   close connection | close session                    close one socket, or a whole session
// `ok` false: unknown command or bad parameter, `body` says which.
//
// The form with a bridge index acts on that bridge alone: records as above, `clear` its records,
// `faults`/`faults/clear` without a session its faults, `refuse` and `silent` its setups and
// sockets; commands that name a connection or a session refuse one that never came through it
// (a session's faults and closing it still concern the whole session).
struct BridgeControlResult {
  bool ok = false;
  std::string body;  // JSON on success, the error text otherwise
};
using BridgeControlParams = std::map<std::string, std::string, std::less<>>;
BridgeControlResult run_bridge_control(BridgePeer& peer, std::string_view command,
                                       const BridgeControlParams& params);
BridgeControlResult run_bridge_control(BridgePeer& peer, std::size_t bridge,
                                       std::string_view command, const BridgeControlParams& params);

}  // namespace velquor_testbed
