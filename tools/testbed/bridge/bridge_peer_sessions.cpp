// The bridge peer's sessions: setup requests judged and answered, the messages of a session's
// sockets, upstream numbering across every socket (in order for TCP originals, once each for UDP),
// downstream numbering, confirmations and resends, and the timer that drives them.
#include <algorithm>

#include "tools/testbed/bridge/bridge_peer_state.h"
#include "tools/testbed/bridge/setup_request.h"

namespace velquor_testbed {

using boost::system::error_code;
using bridge_codec::ByteSpan;
using bridge_codec::FieldPacketView;
using bridge_codec::FieldPacketWriter;
using State = BridgePeer::State;
namespace code = peer_protocol::code;
namespace field = peer_protocol::field;
using peer_protocol::kAccepted;
using peer_protocol::kDestinationOffline;

// A message of a session: its message ID, the marker and the session's GID; more fields may
// follow within `reserve` bytes.
FieldPacketWriter State::session_writer(const Session& session, uint32_t message,
                                        std::size_t reserve, bridge_codec::Bytes buffer) {
  FieldPacketWriter writer(std::move(buffer), reserve);
  writer.uint(field::message_id, message)
      .uint(field::fs_marker, peer_protocol::kFsMarker)
      .bytes(field::session_gid, session.gid);
  return writer;
}

State::Packet State::session_message(const Session& session, uint32_t message) {
  return peer_protocol::share(session_writer(session, message).finish());
}

void State::count_sent(std::size_t bridge, uint32_t message) {
  PeerCounters& counters = counters_of(bridge);
  if (message < counters.sent.size()) ++counters.sent[message];
}

void State::process(const std::shared_ptr<Connection>& connection, const FieldPacketView& packet) {
  if (connection->closed) return;
  const auto kind = static_cast<uint32_t>(packet.number(field::message_id, 4));
  PeerCounters& counters = counters_of(connection->bridge);
  if (kind < counters.received.size()) ++counters.received[kind];
  // What follows a refused setup on the same socket (the library does not wait for the answer) is
  // ignored until the socket closes.
  if (connection->refused) return;
  if (kind == code::setup_request) return on_setup(connection, packet.bytes());
  const auto session = connection->session;
  // Data may follow the setup request before it is answered.
  if (!session) return protocol_error(connection);
  if (const auto gid = packet.find(field::session_gid)) {
    if (!std::equal(gid->begin(), gid->end(), session->gid.begin(), session->gid.end())) {
      return protocol_error(connection);
    }
  }
  switch (kind) {
    case code::routing:
      return;
    case code::keep_alive_response:
      return on_keep_alive_response(connection);
    case code::keep_alive_request:
      return send_faulted(connection, session_message(*session, code::keep_alive_response),
                          code::keep_alive_response);
    case code::data:
      return on_data(connection, packet);
    case code::confirmation:
      return on_confirmation(connection, packet);
    case code::tcp_fin:
      return on_fin(session);
    case code::tcp_rst:
      return on_rst(session);
    case code::retransmission_request:
      return on_retransmission_request(connection, packet);
    case code::process_information:
      return on_process_information(*session, packet);
    default:
      return protocol_error(connection);
  }
}

// ---- setup ----

void State::on_setup(const std::shared_ptr<Connection>& connection, ByteSpan bytes) {
  if (connection->setup_seen) return protocol_error(connection);
  connection->setup_seen = true;
  bridge_codec::ParsedSetupRequest parsed =
      bridge_codec::parse_setup_request(bytes, config.credentials_iv);
  if (setup_records.size() < kPeerMaxSetupRecords) {
    connection->setup_record = setup_records.size();
    setup_records.push_back(SetupRecord{connection->id,
                                        connection->transport,
                                        parsed.error,
                                        parsed.request,
                                        {},
                                        connection->bridge});
  }
  if (!parsed.ok()) return protocol_error(connection);
  const bridge_codec::SetupRequest& request = parsed.request;
  connection->gid = request.session_gid;

  if (const auto status = injection.take_refusal(connection->bridge)) {
    return refuse(connection, *status);
  }
  if (!request.credentials_ok()) return refuse(connection, peer_protocol::kInvalidToken);
  error_code bad;
  auto address = boost::asio::ip::make_address(request.address_text(), bad);
  uint16_t destination_port = request.destination_port;
  if (!bad) map_destination(address, destination_port);
  if (bad || !destination_is_loopback(address) || destination_port == 0) {
    return refuse(connection, kDestinationOffline);
  }

  const auto existing = sessions.find(request.session_gid);
  if (existing == sessions.end() &&
      sessions.size() - closed_sessions.size() >= kPeerMaxLiveSessions) {
    return refuse(connection, peer_protocol::kTooManyConnections);
  }
  auto& session = sessions[request.session_gid];
  if (session && session->closed) return refuse(connection, kDestinationOffline);
  if (!session) {
    session = std::make_shared<Session>();
    session->gid = request.session_gid;
    session->original_udp = request.original_udp();
    session->address = address;
    session->port = destination_port;
    session->faults = injection.session_preset(request.session_gid);
    open_destination(session);
  }
  connection->session = session;
  switch (session->destination) {
    case Session::Destination::open:
      session->connections.push_back(connection);
      session->bridges.insert(connection->bridge);
      return accept(connection);
    case Session::Destination::connecting:
      session->connections.push_back(connection);
      session->bridges.insert(connection->bridge);
      connection->awaiting_answer = true;
      return;
    default:
      refuse(connection, kDestinationOffline);
      if (session->destination == Session::Destination::failed) close_session(session);
      return;
  }
}

void State::answer_setup(const std::shared_ptr<Connection>& connection, uint32_t status) {
  FieldPacketWriter answer(16);
  answer.uint(field::message_id, code::setup_response);
  if (status != 0) answer.uint(field::status, status);
  if (connection->setup_record && *connection->setup_record < setup_records.size()) {
    setup_records[*connection->setup_record].status = status;
  }
  send_direct(connection, peer_protocol::share(answer.finish()), code::setup_response);
}

void State::refuse(const std::shared_ptr<Connection>& connection, uint32_t status) {
  // Out of the session first, so that closing the session cannot cut the answer short.
  if (const auto session = connection->session) {
    std::erase(session->connections, connection);
    if (session->connections.empty()) session->alone_since = PeerClock::now();
  }
  answer_setup(connection, status);
  connection->awaiting_answer = false;
  connection->refused = true;
  // A refused socket is done: TCP closes once the answer is out, UDP is ignored from now.
  if (connection->transport == PeerTransport::tcp &&
      (connection->writing || !connection->outgoing.empty())) {
    connection->close_after_flush = true;
  } else {
    close_connection(connection);
  }
}

void State::accept(const std::shared_ptr<Connection>& connection) {
  connection->accepted = true;
  connection->awaiting_answer = false;
  connection->last_keep_alive = PeerClock::now();
  answer_setup(connection, kAccepted);
  // A socket that joins later gets what the others have not confirmed yet.
  Session& session = *connection->session;
  if (!session.original_udp) {
    session.unconfirmed.for_each([&](uint64_t, Downstream& packet) {
      send_faulted(connection, packet.bytes, code::data);
    });
  }
}

void State::close_session(const std::shared_ptr<Session>& session) {
  if (session->closed) return;
  session->closed = true;
  for (const auto& connection : std::vector(session->connections)) close_connection(connection);
  error_code ignored;
  if (session->destination_tcp) session->destination_tcp->close(ignored);
  if (session->destination_udp) session->destination_udp->close(ignored);
  session->destination = Session::Destination::closed;
  session->pending_upstream.clear();
  held_total -= session->pending_bytes + session->destination_out_bytes;
  session->pending_bytes = 0;
  session->unconfirmed.clear();
  session->destination_out.clear();
  session->destination_borrowed.clear();
  session->destination_out_bytes = 0;
  closed_sessions.push_back(session->gid);
  while (closed_sessions.size() > kPeerMaxClosedSessions) {
    const auto found = sessions.find(closed_sessions.front());
    if (found != sessions.end() && found->second->closed) sessions.erase(found);
    closed_sessions.pop_front();
  }
}

// ---- upstream ----

void State::on_data(const std::shared_ptr<Connection>& connection, const FieldPacketView& packet) {
  const auto shared_session = connection->session;
  Session& session = *shared_session;
  ++connection->upstream_data;
  const uint64_t number = packet.number(field::packet_number);
  const auto payload = packet.find(field::payload);
  const auto need = packet.find(field::need_confirmation);
  if (number != 0 && payload && !payload->empty()) {
    if (session.original_udp ? !accept_udp_upstream(shared_session, number, *payload)
                             : !accept_tcp_upstream(connection, number, *payload)) {
      return protocol_error(connection);
    }
  }
  if (need && !need->empty() && (*need)[0] != 0) {
    auto confirmation = spare_message();
    *confirmation = session_writer(session, code::confirmation, 50, std::move(*confirmation))
                        .uint(field::confirmed_number, number)
                        .finish();
    send_faulted(connection, std::move(confirmation), code::confirmation);
  }
  const uint64_t limit = faults_for(*connection).close_after_upstream_data;
  if (limit != 0 && connection->upstream_data >= limit) close_connection(connection);
}

// False: a number beyond the receive window or too much held payload.
bool State::accept_tcp_upstream(const std::shared_ptr<Connection>& connection, uint64_t number,
                                ByteSpan payload) {
  const auto shared_session = connection->session;
  Session& session = *shared_session;
  if (number < session.next_upstream) {
    ++session.upstream_duplicates;
    return true;
  }
  if (number - session.next_upstream > config.receive_window) return false;
  if (session.pending_upstream.contains(number)) {
    ++session.upstream_duplicates;
    return true;
  }
  // Payload held here, in order or not, is bounded: a peer that outruns the destination errs.
  if (session.pending_bytes + session.destination_out_bytes + payload.size() >
          config.max_pending_bytes ||
      held_total + payload.size() > config.max_held_bytes) {
    return false;
  }
  if (number == session.next_upstream) {
    deliver_upstream(shared_session, payload);
    ++session.next_upstream;
    while (!session.pending_upstream.empty() &&
           session.pending_upstream.begin()->first == session.next_upstream) {
      auto node = session.pending_upstream.extract(session.pending_upstream.begin());
      session.pending_bytes -= node.mapped().size();
      held_total -= node.mapped().size();
      deliver_upstream(shared_session, std::move(node.mapped()));
      ++session.next_upstream;
    }
    maybe_finish_destination(session);
    return true;
  }
  ++session.upstream_out_of_order;
  session.pending_upstream.emplace(number, bridge_codec::Bytes(payload.begin(), payload.end()));
  session.pending_bytes += payload.size();
  held_total += payload.size();
  // Ask once for the part of the gap in front of the first held packet not asked for yet.
  const uint64_t last = session.pending_upstream.begin()->first - 1;
  const uint64_t first = std::max(session.next_upstream, session.requested_through + 1);
  if (first <= last) {
    session.requested_through = last;
    session.requested_at = PeerClock::now();
    send_retransmission_request(connection, first, last);
  }
  return true;
}

void State::send_retransmission_request(const std::shared_ptr<Connection>& connection,
                                        uint64_t first, uint64_t last) {
  ++counters_of(connection->bridge).retransmission_requests_sent;
  send_faulted(connection,
               peer_protocol::share(
                   session_writer(*connection->session, code::retransmission_request, 60)
                       .uint(field::first_expected, first)
                       .uint(field::last_expected, last)
                       .finish()),
               code::retransmission_request);
}

bool State::accept_udp_upstream(const std::shared_ptr<Session>& shared_session, uint64_t number,
                                ByteSpan payload) {
  Session& session = *shared_session;
  if (number > session.highest_upstream) {
    if (number - session.highest_upstream > config.receive_window) return false;
    if (number != session.highest_upstream + 1) ++session.upstream_out_of_order;
    for (uint64_t missing = session.highest_upstream + 1; missing < number; ++missing) {
      session.missing_upstream.insert(missing);
    }
    session.highest_upstream = number;
    const uint64_t oldest = number > config.receive_window ? number - config.receive_window : 0;
    session.missing_upstream.erase(session.missing_upstream.begin(),
                                   session.missing_upstream.lower_bound(oldest));
    deliver_upstream(shared_session, payload);
  } else if (session.missing_upstream.erase(number) == 1) {
    deliver_upstream(shared_session, payload);
  } else {
    ++session.upstream_duplicates;
  }
  return true;
}

void State::on_fin(const std::shared_ptr<Session>& session) {
  if (session->original_udp || session->fin_from_library) return;
  session->fin_from_library = true;
  maybe_finish_destination(*session);
}

void State::on_rst(const std::shared_ptr<Session>& session) {
  if (session->original_udp || session->rst_from_library) return;
  session->rst_from_library = true;
  if (session->destination_tcp && session->destination_tcp->is_open()) {
    error_code ignored;
    session->destination_tcp->set_option(boost::asio::socket_base::linger(true, 0), ignored);
    session->destination_tcp->close(ignored);
  }
  session->destination = Session::Destination::closed;
  held_total -= session->destination_out_bytes;
  session->destination_out.clear();
  session->destination_borrowed.clear();
  session->destination_out_bytes = 0;
}

void State::on_process_information(Session& session, const FieldPacketView& packet) {
  ProcessRecord record;
  if (const auto item = packet.find(field::app_id)) {
    record.app_id = static_cast<uint32_t>(bridge_codec::uint_from(*item, 4));
  }
  if (const auto item = packet.find(field::community_server_id)) {
    record.community_server_id = static_cast<uint32_t>(bridge_codec::uint_from(*item, 4));
  }
  if (const auto item = packet.find(field::process_name)) {
    record.process_name.assign(item->begin(), item->end());
  }
  if (const auto item = packet.find(field::process_id)) {
    record.process_id = static_cast<uint32_t>(bridge_codec::uint_from(*item, 4));
  }
  session.process = std::move(record);
}

// ---- downstream ----

void State::on_confirmation(const std::shared_ptr<Connection>& connection,
                            const FieldPacketView& packet) {
  const auto number = packet.find(field::confirmed_number);
  if (!number) return protocol_error(connection);
  const auto& session = connection->session;
  ++session->confirmations;
  const uint64_t confirmed = bridge_codec::uint_from(*number, 8);
  if (Downstream* found = session->unconfirmed.find(confirmed)) {
    recycle(found->bytes);
    session->unconfirmed.erase(confirmed);
  }
  start_reading(session);
  maybe_send_fin(*session);
}

void State::on_retransmission_request(const std::shared_ptr<Connection>& connection,
                                      const FieldPacketView& packet) {
  const auto first_field = packet.find(field::first_expected);
  const auto last_field = packet.find(field::last_expected);
  if (!first_field || !last_field) return protocol_error(connection);
  const uint64_t first = bridge_codec::uint_from(*first_field, 8);
  const uint64_t last = bridge_codec::uint_from(*last_field, 8);
  if (first > last) return protocol_error(connection);
  // Only what is still held: the range itself may be anything a peer sends.
  Session& session = *connection->session;
  session.unconfirmed.for_each_in(first, last, [&](uint64_t, Downstream& packet) {
    ++counters_of(connection->bridge).downstream_resent;
    packet.sent = PeerClock::now();
    send_faulted(connection, packet.bytes, code::data);
  });
}

// The library has answered a keep-alive request, after sending again what it still holds
// unconfirmed (over UDP bridges): upstream numbers still missing in front of held payload are
// asked for now.
void State::on_keep_alive_response(const std::shared_ptr<Connection>& connection) {
  Session& session = *connection->session;
  if (session.original_udp || session.pending_upstream.empty() || !connection->accepted) return;
  const uint64_t last = session.pending_upstream.begin()->first - 1;
  if (last < session.next_upstream) return;
  session.requested_through = std::max(session.requested_through, last);
  session.requested_at = PeerClock::now();
  send_retransmission_request(connection, session.next_upstream, last);
}

void State::send_downstream(const std::shared_ptr<Session>& session, ByteSpan payload,
                            PeerClock::time_point now) {
  const uint64_t number = ++session->last_downstream;
  auto encoded = spare_packet();
  *encoded = session_writer(*session, code::data, payload.size() + 64, std::move(*encoded))
                 .uint(field::packet_number, number)
                 .bytes(field::payload, payload)
                 .uint(field::need_confirmation, 1)
                 .finish();
  send_downstream_packet(session, std::move(encoded), number, now);
}

void State::send_downstream_packet(const std::shared_ptr<Session>& session, Packet bytes,
                                   uint64_t number, PeerClock::time_point now) {
  if (session->original_udp && session->unconfirmed.size() >= config.max_unconfirmed_downstream) {
    session->unconfirmed.erase_oldest();
  }
  session->unconfirmed.add(number, Downstream{bytes, now, now});
  send_to_accepted(*session, bytes, code::data);
}

const bridge_codec::Bytes& State::data_packet_end() {
  static const bridge_codec::Bytes end = bridge_codec::encode_field(field::need_confirmation, 1);
  return end;
}

bridge_codec::Bytes State::data_packet_start(const Session& session, uint64_t number,
                                             std::size_t size) {
  // The fields of send_downstream's packets, in their order.
  return session_writer(session, code::data, 64)
      .uint(field::packet_number, number)
      .finish_before_value(field::payload, size, data_packet_end().size());
}

void State::send_to_accepted(const Session& session, const Packet& bytes, uint32_t message) {
  for (const auto& connection : session.connections) {
    if (connection->accepted) send_faulted(connection, bytes, message);
  }
}

// The destination's FIN reaches the library once all its payload is confirmed.
void State::maybe_send_fin(Session& session) {
  if (!session.destination_eof || session.fin_to_library || !session.unconfirmed.empty()) return;
  session.fin_to_library = true;
  send_to_accepted(session, session_message(session, code::tcp_fin), code::tcp_fin);
}

// ---- timer ----

void State::schedule_tick() {
  tick_timer.expires_after(config.tick);
  tick_timer.async_wait([self = shared_from_this()](error_code error) {
    std::lock_guard lock(self->mutex);
    if (error || self->stopped) return;
    self->on_tick();
    self->schedule_tick();
  });
}

void State::on_tick() {
  const auto now = PeerClock::now();
  tick_connections(now);
  tick_sessions(now);
}

void State::tick_sessions(PeerClock::time_point now) {
  std::vector<std::shared_ptr<Session>> live;
  for (const auto& [gid, session] : sessions) {
    if (!session->closed) live.push_back(session);
  }
  for (const auto& session : live) {
    if (session->connections.empty() && now - session->alone_since >= config.session_linger) {
      close_session(session);
      continue;
    }
    if (session->original_udp) {
      session->unconfirmed.erase_if([&](const Downstream& packet) {
        return now - packet.created >= kPeerUdpDownstreamLifetime;
      });
      continue;
    }
    // A gap in front of held upstream payload is asked for again until it fills.
    if (!session->pending_upstream.empty() &&
        now - session->requested_at >= config.resend_after) {
      session->requested_at = now;
      const uint64_t last = session->pending_upstream.begin()->first - 1;
      for (const auto& connection : std::vector(session->connections)) {
        if (connection->accepted) {
          send_retransmission_request(connection, session->next_upstream, last);
        }
      }
    }
    session->unconfirmed.for_each([&](uint64_t, Downstream& packet) {
      if (now - packet.sent < config.resend_after) return;
      packet.sent = now;
      // Counted once per bridge it goes out through.
      std::set<std::size_t> through;
      for (const auto& connection : std::vector(session->connections)) {
        if (!connection->accepted) continue;
        if (through.insert(connection->bridge).second) {
          ++counters_of(connection->bridge).downstream_resent;
        }
        send_faulted(connection, packet.bytes, code::data);
      }
    });
  }
}

}  // namespace velquor_testbed
