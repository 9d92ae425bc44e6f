// The bridge peer's public face: construction, start and stop, the fault and control calls. The
// work is in bridge_peer_*.cpp (see bridge_peer_state.h).
#include "tools/testbed/bridge/bridge_peer.h"

#include <boost/asio/io_context.hpp>

#include "tools/testbed/bridge/bridge_peer_state.h"

namespace velquor_testbed {

namespace code = peer_protocol::code;
namespace field = peer_protocol::field;
using peer_protocol::share;

BridgePeer::BridgePeer(boost::asio::io_context& io, BridgePeerConfig config)
    : state_(std::make_shared<State>(io, config)) {}

BridgePeer::~BridgePeer() { stop(); }

// The bridges and their ports never change after construction: no lock needed.
std::size_t BridgePeer::bridge_count() const { return state_->bridges.size(); }
uint16_t BridgePeer::tcp_port(std::size_t bridge) const {
  return state_->bridges.at(bridge)->tcp_port;
}
uint16_t BridgePeer::udp_port(std::size_t bridge) const {
  return state_->bridges.at(bridge)->udp_port;
}
std::vector<uint16_t> BridgePeer::extra_udp_ports(std::size_t bridge) const {
  return state_->bridges.at(bridge)->extra_udp_ports;
}
uint16_t BridgePeer::high_udp_port(std::size_t bridge) const {
  const auto& extra = state_->bridges.at(bridge)->extra_udp_ports;
  return extra.empty() ? 0 : extra.front();
}

void BridgePeer::start() {
  std::lock_guard lock(state_->mutex);
  state_->start_listening();
  state_->schedule_tick();
}

void BridgePeer::stop() {
  std::lock_guard lock(state_->mutex);
  state_->stop_all();
}

void BridgePeer::set_faults(const BridgeFaults& faults) {
  std::lock_guard lock(state_->mutex);
  state_->injection.set_global(faults);
}

void BridgePeer::set_session_faults(const SessionGid& gid, const BridgeFaults& faults) {
  std::lock_guard lock(state_->mutex);
  state_->injection.set_session(gid, faults);
  if (const auto found = state_->sessions.find(gid); found != state_->sessions.end()) {
    found->second->faults = faults;
  }
}

void BridgePeer::clear_session_faults(const SessionGid& gid) {
  std::lock_guard lock(state_->mutex);
  state_->injection.set_session(gid, std::nullopt);
  if (const auto found = state_->sessions.find(gid); found != state_->sessions.end()) {
    found->second->faults.reset();
  }
}

bool BridgePeer::set_bridge_faults(std::size_t bridge, const BridgeFaults& faults) {
  std::lock_guard lock(state_->mutex);
  return state_->injection.set_bridge(bridge, faults);
}

bool BridgePeer::clear_bridge_faults(std::size_t bridge) {
  std::lock_guard lock(state_->mutex);
  return state_->injection.set_bridge(bridge, std::nullopt);
}

void BridgePeer::refuse_setups(uint32_t status, int count) {
  std::lock_guard lock(state_->mutex);
  state_->injection.refuse(status, count);
}

bool BridgePeer::refuse_bridge_setups(std::size_t bridge, uint32_t status, int count) {
  std::lock_guard lock(state_->mutex);
  return state_->injection.refuse_on_bridge(bridge, status, count);
}

void BridgePeer::set_silent(bool silent) {
  std::lock_guard lock(state_->mutex);
  state_->injection.set_silent(silent);
}

bool BridgePeer::set_bridge_silent(std::size_t bridge, bool silent) {
  std::lock_guard lock(state_->mutex);
  return state_->injection.set_bridge_silent(bridge, silent);
}

std::optional<uint16_t> BridgePeer::change_server_port(uint64_t connection_id) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection || connection->transport != PeerTransport::udp || state_->stopped) {
    return std::nullopt;
  }
  return state_->change_server_port(connection);
}

bool BridgePeer::send_server_port_changed(uint64_t connection_id, uint16_t port) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection) return false;
  state_->send_direct(connection,
                      share(bridge_codec::FieldPacketWriter(16)
                                .uint(field::message_id, code::server_port_changed)
                                .uint(field::new_port, port)
                                .finish()),
                      code::server_port_changed);
  return true;
}

bool BridgePeer::send_error_message(uint64_t connection_id, const std::vector<std::string>& texts) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection) return false;
  state_->send_direct(connection, share(bridge_codec::encode_error_packet(texts)),
                      bridge_codec::kErrorMessage);
  return true;
}

bool BridgePeer::send_keep_alive_request(uint64_t connection_id) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection || !connection->session) return false;
  state_->send_faulted(connection,
                       State::session_message(*connection->session, code::keep_alive_request),
                       code::keep_alive_request);
  return true;
}

bool BridgePeer::send_raw(uint64_t connection_id, const bridge_codec::Bytes& bytes) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection) return false;
  state_->raw_send(connection, share(bytes), 0);
  return true;
}

bool BridgePeer::close_connection(uint64_t connection_id) {
  std::lock_guard lock(state_->mutex);
  const auto connection = state_->find_connection(connection_id);
  if (!connection) return false;
  state_->close_connection(connection);
  return true;
}

bool BridgePeer::close_session(const SessionGid& gid) {
  std::lock_guard lock(state_->mutex);
  const auto found = state_->sessions.find(gid);
  if (found == state_->sessions.end() || found->second->closed) return false;
  state_->close_session(found->second);
  return true;
}

}  // namespace velquor_testbed
