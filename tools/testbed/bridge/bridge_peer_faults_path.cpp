// Faults on the bridge peer's data path: packets to and from the library dropped, delayed, held
// back behind the next one or doubled as FaultInjection draws them.
#include <boost/asio/io_context.hpp>

#include "tools/testbed/bridge/bridge_peer_state.h"

namespace velquor_testbed {

namespace asio = boost::asio;
using boost::system::error_code;
using State = BridgePeer::State;

namespace {

void count_fault(PeerCounters& counters, FaultAction action) {
  switch (action) {
    case FaultAction::drop:
      ++counters.dropped;
      break;
    case FaultAction::delay:
      ++counters.delayed;
      break;
    case FaultAction::hold:
      ++counters.reordered;
      break;
    case FaultAction::duplicate:
      ++counters.duplicated;
      break;
    case FaultAction::pass:
      break;
  }
}

}  // namespace

// Runs `work` under the lock once `delay` has passed, unless the peer has stopped by then. The
// state outlives the timer: the handler holds it.
template <typename Work>
void State::later(std::chrono::milliseconds delay, Work work) {
  auto timer = std::make_shared<asio::steady_timer>(io, delay);
  timer->async_wait([self = shared_from_this(), timer, work = std::move(work)](
                        error_code error) mutable {
    std::lock_guard lock(self->mutex);
    if (!error && !self->stopped) work();
  });
}

const BridgeFaults& State::faults_for(const Connection& connection) const {
  static const std::optional<BridgeFaults> none;
  return injection.faults_for(connection.bridge,
                              connection.session ? connection.session->faults : none);
}

bool State::silent_for(const Connection& connection) const {
  return injection.bridge_silent(connection.bridge) || faults_for(connection).silent;
}

void State::send_faulted(const std::shared_ptr<Connection>& connection, Packet bytes,
                         uint32_t message) {
  if (connection->closed) return;
  const std::size_t bridge = connection->bridge;
  PeerCounters& counters = counters_of(bridge);
  if (silent_for(*connection)) {
    ++counters.suppressed;
    return;
  }
  const BridgeFaults& faults = faults_for(*connection);
  const FaultAction action =
      injection.draw(bridge, faults, FaultDirection::downstream, !connection->held_down);
  count_fault(counters, action);
  switch (action) {
    case FaultAction::drop:
      return;
    case FaultAction::delay:
      return later(faults.delay, [this, connection, bytes = std::move(bytes), message]() mutable {
        raw_send(connection, std::move(bytes), message);
      });
    case FaultAction::hold:
      connection->held_down = Held{std::move(bytes), message, PeerClock::now()};
      return;
    case FaultAction::duplicate:
      raw_send(connection, bytes, message);
      break;
    case FaultAction::pass:
      break;
  }
  raw_send(connection, std::move(bytes), message);
  release_held_down(connection);
}

void State::release_held_down(const std::shared_ptr<Connection>& connection) {
  if (!connection->held_down) return;
  Held held = std::move(*connection->held_down);
  connection->held_down.reset();
  raw_send(connection, std::move(held.bytes), held.message);
}

void State::receive_faulted(const std::shared_ptr<Connection>& connection,
                            const bridge_codec::FieldPacketView& packet, uint32_t message) {
  const std::size_t bridge = connection->bridge;
  PeerCounters& counters = counters_of(bridge);
  const BridgeFaults& faults = faults_for(*connection);
  const auto copy = [&packet] {
    const bridge_codec::ByteSpan bytes = packet.bytes();
    return peer_protocol::share(bridge_codec::Bytes(bytes.begin(), bytes.end()));
  };
  const FaultAction action =
      injection.draw(bridge, faults, FaultDirection::upstream, !connection->held_up);
  count_fault(counters, action);
  switch (action) {
    case FaultAction::drop:
      return;
    case FaultAction::delay:
      return later(faults.delay, [this, connection, bytes = copy()] {
        process_copy(connection, *bytes);
      });
    case FaultAction::hold:
      connection->held_up = Held{copy(), message, PeerClock::now()};
      return;
    case FaultAction::duplicate:
      process(connection, packet);
      break;
    case FaultAction::pass:
      break;
  }
  process(connection, packet);
  release_held_up(connection);
}

void State::release_held_up(const std::shared_ptr<Connection>& connection) {
  if (!connection->held_up || connection->closed) return;
  Held held = std::move(*connection->held_up);
  connection->held_up.reset();
  process_copy(connection, *held.bytes);
}

void State::process_copy(const std::shared_ptr<Connection>& connection,
                         const bridge_codec::Bytes& bytes) {
  if (const auto packet = bridge_codec::FieldPacketView::parse(bytes)) {
    process(connection, *packet);
  }
}

void State::release_due(const std::shared_ptr<Connection>& connection, PeerClock::time_point now) {
  const auto hold = faults_for(*connection).delay;
  if (connection->held_down && now - connection->held_down->since >= hold) {
    release_held_down(connection);
  }
  if (connection->held_up && now - connection->held_up->since >= hold) {
    release_held_up(connection);
  }
}

}  // namespace velquor_testbed
