// The bridge peer's records: setup requests, snapshots of sessions and bridge sockets, and the
// message counters of each bridge.
#include "tools/testbed/bridge/bridge_peer_state.h"

namespace velquor_testbed {

using boost::system::error_code;
using State = BridgePeer::State;

namespace {

std::string endpoint_text(const boost::asio::ip::address& address, uint16_t port) {
  return (address.is_v6() ? "[" + address.to_string() + "]" : address.to_string()) + ":" +
         std::to_string(port);
}

void add_counters(PeerCounters& total, const PeerCounters& more) {
  for (std::size_t i = 0; i < total.received.size(); ++i) total.received[i] += more.received[i];
  for (std::size_t i = 0; i < total.sent.size(); ++i) total.sent[i] += more.sent[i];
  total.tcp_pings += more.tcp_pings;
  total.udp_pings += more.udp_pings;
  total.malformed += more.malformed;
  total.protocol_errors += more.protocol_errors;
  total.dropped += more.dropped;
  total.duplicated += more.duplicated;
  total.delayed += more.delayed;
  total.reordered += more.reordered;
  total.retransmission_requests_sent += more.retransmission_requests_sent;
  total.downstream_resent += more.downstream_resent;
  total.suppressed += more.suppressed;
}

}  // namespace

SessionSnapshot State::snapshot(const Session& session) const {
  SessionSnapshot out;
  out.gid = session.gid;
  out.original_udp = session.original_udp;
  out.destination = endpoint_text(session.address, session.port);
  out.destination_open = session.destination == Session::Destination::open;
  out.closed = session.closed;
  out.process = session.process;
  for (const auto& connection : session.connections) out.connection_ids.push_back(connection->id);
  out.upstream_packets = session.upstream_packets;
  out.upstream_bytes = session.upstream_bytes;
  out.upstream_duplicates = session.upstream_duplicates;
  out.upstream_out_of_order = session.upstream_out_of_order;
  out.downstream_packets = session.last_downstream;
  out.downstream_unconfirmed = session.unconfirmed.size();
  out.confirmations_received = session.confirmations;
  out.fin_from_library = session.fin_from_library;
  out.rst_from_library = session.rst_from_library;
  out.fin_to_library = session.fin_to_library;
  out.rst_to_library = session.rst_to_library;
  out.bridges.assign(session.bridges.begin(), session.bridges.end());
  return out;
}

ConnectionSnapshot State::snapshot(const Connection& connection) const {
  ConnectionSnapshot item;
  item.id = connection.id;
  item.transport = connection.transport;
  item.session = connection.gid;
  item.accepted = connection.accepted;
  item.closed = connection.closed;
  item.bridge = connection.bridge;
  item.local_port = bridges[connection.bridge]->tcp_port;
  if (connection.transport == PeerTransport::udp) {
    error_code error;
    const auto local = udp_ports[connection.udp_index]->socket->local_endpoint(error);
    item.local_port = error ? 0 : local.port();
  }
  item.upstream_data = connection.upstream_data;
  return item;
}

void State::forget_records() {
  setup_records.clear();
  for (const auto& bridge : bridges) bridge->counters = PeerCounters{};
  for (const auto& [id, connection] : connection_records) connection->setup_record.reset();
}

void State::forget_records(std::size_t bridge) {
  if (bridge >= bridges.size()) return;
  bridges[bridge]->counters = PeerCounters{};
  // Sockets keep pointing at their own setup record (its status is filled in on answering).
  std::vector<std::optional<std::size_t>> moved_to(setup_records.size());
  std::size_t kept = 0;
  for (std::size_t at = 0; at < setup_records.size(); ++at) {
    if (setup_records[at].bridge == bridge) continue;
    moved_to[at] = kept;
    if (kept != at) setup_records[kept] = std::move(setup_records[at]);
    ++kept;
  }
  setup_records.resize(kept);
  for (const auto& [id, connection] : connection_records) {
    if (!connection->setup_record) continue;
    const std::size_t at = *connection->setup_record;
    connection->setup_record = at < moved_to.size() ? moved_to[at] : std::nullopt;
  }
}

std::optional<std::size_t> BridgePeer::connection_bridge(uint64_t connection_id) const {
  std::lock_guard lock(state_->mutex);
  const auto found = state_->connection_records.find(connection_id);
  if (found == state_->connection_records.end()) return std::nullopt;
  return found->second->bridge;
}

std::vector<SetupRecord> BridgePeer::setup_requests() const {
  std::lock_guard lock(state_->mutex);
  return state_->setup_records;
}

std::vector<SessionSnapshot> BridgePeer::sessions() const {
  std::lock_guard lock(state_->mutex);
  std::vector<SessionSnapshot> out;
  for (const auto& [gid, session] : state_->sessions) out.push_back(state_->snapshot(*session));
  return out;
}

std::optional<SessionSnapshot> BridgePeer::session(const SessionGid& gid) const {
  std::lock_guard lock(state_->mutex);
  const auto found = state_->sessions.find(gid);
  if (found == state_->sessions.end()) return std::nullopt;
  return state_->snapshot(*found->second);
}

std::vector<ConnectionSnapshot> BridgePeer::connections() const {
  std::lock_guard lock(state_->mutex);
  std::vector<ConnectionSnapshot> out;
  for (const auto& [id, connection] : state_->connection_records) {
    out.push_back(state_->snapshot(*connection));
  }
  return out;
}

PeerCounters BridgePeer::counters() const {
  std::lock_guard lock(state_->mutex);
  PeerCounters total;
  for (const auto& bridge : state_->bridges) add_counters(total, bridge->counters);
  return total;
}

PeerCounters BridgePeer::counters(std::size_t bridge) const {
  std::lock_guard lock(state_->mutex);
  if (bridge >= state_->bridges.size()) return PeerCounters{};
  return state_->bridges[bridge]->counters;
}

void BridgePeer::clear_records() {
  std::lock_guard lock(state_->mutex);
  state_->forget_records();
}

void BridgePeer::clear_records(std::size_t bridge) {
  std::lock_guard lock(state_->mutex);
  state_->forget_records(bridge);
}

}  // namespace velquor_testbed
