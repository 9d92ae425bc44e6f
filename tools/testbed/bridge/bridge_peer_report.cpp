#include "tools/testbed/bridge/bridge_peer_report.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace velquor_testbed {

namespace {

constexpr const char* kMessageNames[] = {"unknown",
                                         "ping",
                                         "pong",
                                         "connection_setup_request",
                                         "connection_setup_response",
                                         "routing",
                                         "server_port_changed",
                                         "keep_alive_request",
                                         "keep_alive_response",
                                         "data",
                                         "confirmation",
                                         "tcp_fin",
                                         "tcp_rst",
                                         "retransmission_request",
                                         "process_information",
                                         "error"};

bool valid_utf8(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto lead = static_cast<uint8_t>(text[at]);
    std::size_t extra = 0;
    if (lead < 0x80) {
      extra = 0;
    } else if ((lead & 0xE0) == 0xC0 && lead >= 0xC2) {
      extra = 1;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
    } else if ((lead & 0xF8) == 0xF0 && lead <= 0xF4) {
      extra = 3;
    } else {
      return false;
    }
    if (text.size() - at <= extra) return false;
    for (std::size_t i = 1; i <= extra; ++i) {
      if ((static_cast<uint8_t>(text[at + i]) & 0xC0) != 0x80) return false;
    }
    at += extra + 1;
  }
  return true;
}

// A JSON string; bytes that are not UTF-8 are shown one by one as \u00XX.
std::string quoted(std::string_view text) {
  const bool utf8 = valid_utf8(text);
  std::string out = "\"";
  for (const char c : text) {
    const auto byte = static_cast<uint8_t>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20 || (byte >= 0x80 && !utf8)) {
      char escaped[8];
      std::snprintf(escaped, sizeof(escaped), "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string boolean(bool value) { return value ? "true" : "false"; }

std::string transport_text(PeerTransport transport) {
  return transport == PeerTransport::tcp ? "\"tcp\"" : "\"udp\"";
}

template <std::size_t N>
std::optional<std::array<uint8_t, N>> parse_hex(std::string_view text) {
  std::array<uint8_t, N> out{};
  std::size_t digits = 0;
  for (const char c : text) {
    if (c == '-') continue;
    int value = 0;
    if (c >= '0' && c <= '9') {
      value = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      value = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      value = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    if (digits == 2 * N) return std::nullopt;
    out[digits / 2] = static_cast<uint8_t>(out[digits / 2] * 16 + value);
    ++digits;
  }
  if (digits != 2 * N) return std::nullopt;
  return out;
}

}  // namespace

const char* bridge_message_name(uint32_t code) {
  return code < std::size(kMessageNames) ? kMessageNames[code] : kMessageNames[0];
}

std::string gid_text(const SessionGid& gid) {
  static const char* const kDigits = "0123456789abcdef";
  std::string out;
  for (std::size_t i = 0; i < gid.size(); ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += kDigits[gid[i] >> 4];
    out += kDigits[gid[i] & 15];
  }
  return out;
}

std::optional<SessionGid> parse_gid(std::string_view text) { return parse_hex<16>(text); }

std::optional<CredentialsIv> parse_iv(std::string_view text) { return parse_hex<16>(text); }

std::string setup_requests_json(const BridgePeer& peer, std::optional<std::size_t> bridge) {
  std::string out = "[";
  for (const SetupRecord& record : peer.setup_requests()) {
    if (bridge && record.bridge != *bridge) continue;
    const auto& request = record.request;
    if (out.size() > 1) out += ',';
    out += "{\"connection\":" + std::to_string(record.connection_id) +
           ",\"bridge\":" + std::to_string(record.bridge) +
           ",\"transport\":" + transport_text(record.transport) +
           ",\"error\":" + quoted(record.error) +
           ",\"session\":" + quoted(gid_text(request.session_gid)) +
           ",\"connection_flags\":" + std::to_string(request.connection_flags) +
           ",\"fs_alias\":" + quoted(request.fs_alias) +
           ",\"destination\":" + quoted(request.address_text()) +
           ",\"destination_port\":" + std::to_string(request.destination_port) +
           ",\"credentials_error\":" + quoted(request.credentials_error) +
           ",\"email\":" + quoted(request.email) +
           ",\"hardware_id\":" + quoted(request.hardware_id) + ",\"asn\":" + quoted(request.asn) +
           ",\"relay_path\":";
    out += request.relay_path ? "[" + std::to_string(request.relay_path->first) + "," +
                                    std::to_string(request.relay_path->second) + "]"
                              : std::string("null");
    out += ",\"status\":" + (record.status ? std::to_string(*record.status) : std::string("null"));
    out += '}';
  }
  return out + "]";
}

std::string sessions_json(const BridgePeer& peer, std::optional<std::size_t> bridge) {
  std::string out = "[";
  for (const SessionSnapshot& session : peer.sessions()) {
    if (bridge && std::find(session.bridges.begin(), session.bridges.end(), *bridge) ==
                      session.bridges.end()) {
      continue;
    }
    if (out.size() > 1) out += ',';
    out += "{\"session\":" + quoted(gid_text(session.gid)) +
           ",\"original\":" + (session.original_udp ? "\"udp\"" : "\"tcp\"") +
           ",\"destination\":" + quoted(session.destination) +
           ",\"destination_open\":" + boolean(session.destination_open) +
           ",\"closed\":" + boolean(session.closed) + ",\"process\":";
    if (session.process) {
      out += "{\"app_id\":" + std::to_string(session.process->app_id) +
             ",\"community_server_id\":" +
             (session.process->community_server_id
                  ? std::to_string(*session.process->community_server_id)
                  : std::string("null")) +
             ",\"process_name\":" + quoted(session.process->process_name) +
             ",\"process_id\":" + std::to_string(session.process->process_id) + "}";
    } else {
      out += "null";
    }
    out += ",\"connections\":[";
    for (std::size_t i = 0; i < session.connection_ids.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(session.connection_ids[i]);
    }
    out += "],\"bridges\":[";
    for (std::size_t i = 0; i < session.bridges.size(); ++i) {
      if (i) out += ',';
      out += std::to_string(session.bridges[i]);
    }
    out += "],\"upstream_packets\":" + std::to_string(session.upstream_packets) +
           ",\"upstream_bytes\":" + std::to_string(session.upstream_bytes) +
           ",\"upstream_duplicates\":" + std::to_string(session.upstream_duplicates) +
           ",\"upstream_out_of_order\":" + std::to_string(session.upstream_out_of_order) +
           ",\"downstream_packets\":" + std::to_string(session.downstream_packets) +
           ",\"downstream_unconfirmed\":" + std::to_string(session.downstream_unconfirmed) +
           ",\"confirmations_received\":" + std::to_string(session.confirmations_received) +
           ",\"fin_from_library\":" + boolean(session.fin_from_library) +
           ",\"rst_from_library\":" + boolean(session.rst_from_library) +
           ",\"fin_to_library\":" + boolean(session.fin_to_library) +
           ",\"rst_to_library\":" + boolean(session.rst_to_library) + "}";
  }
  return out + "]";
}

std::string connections_json(const BridgePeer& peer, std::optional<std::size_t> bridge) {
  std::string out = "[";
  for (const ConnectionSnapshot& connection : peer.connections()) {
    if (bridge && connection.bridge != *bridge) continue;
    if (out.size() > 1) out += ',';
    out += "{\"connection\":" + std::to_string(connection.id) +
           ",\"bridge\":" + std::to_string(connection.bridge) +
           ",\"transport\":" + transport_text(connection.transport) + ",\"session\":" +
           (connection.session ? quoted(gid_text(*connection.session)) : std::string("null")) +
           ",\"accepted\":" + boolean(connection.accepted) +
           ",\"closed\":" + boolean(connection.closed) +
           ",\"local_port\":" + std::to_string(connection.local_port) +
           ",\"upstream_data\":" + std::to_string(connection.upstream_data) + "}";
  }
  return out + "]";
}

std::string counters_json(const BridgePeer& peer, std::optional<std::size_t> bridge) {
  const PeerCounters counters = bridge ? peer.counters(*bridge) : peer.counters();
  const auto by_name = [](const std::array<uint64_t, 16>& counts) {
    std::string out = "{";
    for (uint32_t code = 1; code < counts.size(); ++code) {
      if (code > 1) out += ',';
      out += quoted(bridge_message_name(code)) + ":" + std::to_string(counts[code]);
    }
    return out + "}";
  };
  return "{\"received\":" + by_name(counters.received) + ",\"sent\":" + by_name(counters.sent) +
         ",\"tcp_pings\":" + std::to_string(counters.tcp_pings) +
         ",\"udp_pings\":" + std::to_string(counters.udp_pings) +
         ",\"malformed\":" + std::to_string(counters.malformed) +
         ",\"protocol_errors\":" + std::to_string(counters.protocol_errors) +
         ",\"dropped\":" + std::to_string(counters.dropped) +
         ",\"duplicated\":" + std::to_string(counters.duplicated) +
         ",\"delayed\":" + std::to_string(counters.delayed) +
         ",\"reordered\":" + std::to_string(counters.reordered) +
         ",\"retransmission_requests_sent\":" +
         std::to_string(counters.retransmission_requests_sent) +
         ",\"downstream_resent\":" + std::to_string(counters.downstream_resent) +
         ",\"suppressed\":" + std::to_string(counters.suppressed) + "}";
}

namespace {

// Reads the parameters of one control request; throws std::invalid_argument naming the bad one.
class Params {
 public:
  explicit Params(const BridgeControlParams& params) : params_(params) {}

  bool has(std::string_view name) const { return params_.find(name) != params_.end(); }

  const std::string& text(std::string_view name) const {
    const auto found = params_.find(name);
    if (found == params_.end()) throw std::invalid_argument("missing " + std::string(name));
    return found->second;
  }

  template <typename Number>
  Number number(std::string_view name) const {
    const std::string& value = text(name);
    Number out{};
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    if (error != std::errc() || end != value.data() + value.size()) {
      throw std::invalid_argument("bad " + std::string(name));
    }
    return out;
  }

  template <typename Number>
  Number number_or(std::string_view name, Number fallback) const {
    return has(name) ? number<Number>(name) : fallback;
  }

  double percent_or(std::string_view name, double fallback) const {
    if (!has(name)) return fallback;
    // Whole or decimal percentages ("12.5"), independent of the locale.
    const std::string& value = text(name);
    double out = -1;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), out);
    const std::size_t used =
        error == std::errc() ? static_cast<std::size_t>(end - value.data()) : 0;
    if (used == 0 || used != value.size() || !(out >= 0 && out <= 100)) {
      throw std::invalid_argument("bad " + std::string(name));
    }
    return out;
  }

  bool flag_or(std::string_view name, bool fallback) const {
    if (!has(name)) return fallback;
    const std::string& value = text(name);
    if (value == "true" || value == "1") return true;
    if (value == "false" || value == "0") return false;
    throw std::invalid_argument("bad " + std::string(name));
  }

  SessionGid gid(std::string_view name) const {
    const auto gid = parse_gid(text(name));
    if (!gid) throw std::invalid_argument("bad " + std::string(name));
    return *gid;
  }

 private:
  const BridgeControlParams& params_;
};

BridgeControlResult done(std::string body = "{}") { return {true, std::move(body)}; }

BridgeControlResult found_or_not(bool found, std::string_view what) {
  if (found) return done();
  return {false, "no such " + std::string(what)};
}

}  // namespace

namespace {

// `bridge` empty: the whole peer.
BridgeControlResult run_control(BridgePeer& peer, std::optional<std::size_t> bridge,
                                std::string_view command, const BridgeControlParams& raw) {
  const Params params(raw);
  if (bridge && *bridge >= peer.bridge_count()) {
    return {false, "no bridge " + std::to_string(*bridge)};
  }
  // A connection or session named with a bridge must have come through it.
  const auto connection_here = [&](uint64_t id) {
    return !bridge || peer.connection_bridge(id) == bridge;
  };
  const auto session_here = [&](const SessionGid& gid) {
    if (!bridge) return true;
    const auto session = peer.session(gid);
    return session && std::find(session->bridges.begin(), session->bridges.end(), *bridge) !=
                          session->bridges.end();
  };
  try {
    if (command == "setups") return done(setup_requests_json(peer, bridge));
    if (command == "sessions") return done(sessions_json(peer, bridge));
    if (command == "connections") return done(connections_json(peer, bridge));
    if (command == "counters") return done(counters_json(peer, bridge));
    if (command == "clear") {
      if (bridge) {
        peer.clear_records(*bridge);
      } else {
        peer.clear_records();
      }
      return done();
    }
    if (command == "faults") {
      BridgeFaults faults;
      faults.drop_percent = params.percent_or("drop", 0);
      faults.duplicate_percent = params.percent_or("duplicate", 0);
      faults.delay_percent = params.percent_or("delay", 0);
      faults.reorder_percent = params.percent_or("reorder", 0);
      faults.delay = std::chrono::milliseconds(params.number_or<uint32_t>("delay_ms", 200));
      faults.upstream = params.flag_or("upstream", true);
      faults.downstream = params.flag_or("downstream", true);
      faults.close_after_upstream_data = params.number_or<uint64_t>("close_after", 0);
      faults.silent = params.flag_or("silent", false);
      if (params.has("session")) {
        // Also for a session not seen yet: its faults wait for its first socket.
        peer.set_session_faults(params.gid("session"), faults);
      } else if (bridge) {
        peer.set_bridge_faults(*bridge, faults);
      } else {
        peer.set_faults(faults);
      }
      return done();
    }
    if (command == "faults/clear") {
      if (params.has("session")) {
        peer.clear_session_faults(params.gid("session"));
      } else if (bridge) {
        peer.clear_bridge_faults(*bridge);
      } else {
        peer.set_faults(BridgeFaults{});
      }
      return done();
    }
    if (command == "refuse") {
      const auto status = params.number<uint32_t>("status");
      const auto count = params.number_or<int>("count", -1);
      if (bridge) {
        peer.refuse_bridge_setups(*bridge, status, count);
      } else {
        peer.refuse_setups(status, count);
      }
      return done();
    }
    if (command == "silent") {
      const bool on = params.flag_or("on", true);
      if (bridge) {
        peer.set_bridge_silent(*bridge, on);
      } else {
        peer.set_silent(on);
      }
      return done();
    }
    if (command == "port-change") {
      const auto connection = params.number<uint64_t>("connection");
      const auto port =
          connection_here(connection) ? peer.change_server_port(connection) : std::nullopt;
      if (!port) return {false, "no such open UDP connection"};
      return done("{\"port\":" + std::to_string(*port) + "}");
    }
    if (command == "port-changed") {
      const auto connection = params.number<uint64_t>("connection");
      const auto port = params.number<uint16_t>("port");
      return found_or_not(
          connection_here(connection) && peer.send_server_port_changed(connection, port),
          "connection");
    }
    if (command == "error") {
      const auto connection = params.number<uint64_t>("connection");
      const std::string& text = params.text("text");
      return found_or_not(
          connection_here(connection) && peer.send_error_message(connection, {text}), "connection");
    }
    if (command == "keep-alive") {
      const auto connection = params.number<uint64_t>("connection");
      return found_or_not(connection_here(connection) && peer.send_keep_alive_request(connection),
                          "connection");
    }
    if (command == "close") {
      if (params.has("session")) {
        const SessionGid gid = params.gid("session");
        return found_or_not(session_here(gid) && peer.close_session(gid), "session");
      }
      const auto connection = params.number<uint64_t>("connection");
      return found_or_not(connection_here(connection) && peer.close_connection(connection),
                          "connection");
    }
  } catch (const std::invalid_argument& error) {
    return {false, error.what()};
  }
  return {false, "unknown command"};
}

}  // namespace

BridgeControlResult run_bridge_control(BridgePeer& peer, std::string_view command,
                                       const BridgeControlParams& params) {
  return run_control(peer, std::nullopt, command, params);
}

BridgeControlResult run_bridge_control(BridgePeer& peer, std::size_t bridge,
                                       std::string_view command,
                                       const BridgeControlParams& params) {
  return run_control(peer, bridge, command, params);
}

}  // namespace velquor_testbed
