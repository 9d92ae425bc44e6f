// The bridge peer's transport: each bridge's TCP listener and UDP ports, the bridge sockets on
// them, cutting what arrives into packets, and writing packets out.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include <sys/socket.h>
#include <sys/uio.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>

#include "tools/testbed/bridge/bridge_peer_state.h"
#include "tools/testbed/bridge/datagram_batch_io.h"

namespace velquor_testbed {

namespace asio = boost::asio;
using boost::system::error_code;
using bridge_codec::ByteSpan;
using State = BridgePeer::State;
namespace code = peer_protocol::code;
namespace field = peer_protocol::field;

namespace {

// The ports bridge `index` is asked to listen on.
BridgePorts wanted_ports(const BridgePeerConfig& config, std::size_t index) {
  if (index < config.bridge_ports.size()) return config.bridge_ports[index];
  if (index == 0) return BridgePorts{config.tcp_port, config.udp_port, config.extra_udp_ports};
  return BridgePorts{};
}

std::size_t bridge_total(const BridgePeerConfig& config) {
  return std::max(config.bridges, config.bridge_ports.size());
}

// Sends a run of datagrams in order, waiting for room as a blocking send would. A datagram the
// socket refuses for another reason is dropped (a lone send's error was never more).
void send_run(State::udp::socket& socket, std::span<const libvelquor::OutgoingDatagram> run,
              libvelquor::DatagramSegmentation& segmentation) {
  std::size_t done = 0;
  while (done < run.size()) {
    error_code error;
    const std::size_t sent =
        libvelquor::send_datagrams(socket.native_handle(), run.subspan(done), error, &segmentation);
    if (error == asio::error::would_block || error == asio::error::try_again) {
      error_code wait_error;
      socket.wait(State::udp::socket::wait_write, wait_error);
      if (wait_error) return;
      continue;
    }
    done += error ? 1 : sent;
  }
}

}  // namespace

State::State(asio::io_context& io, BridgePeerConfig config)
    : io(io),
      config(config),
      injection(bridge_total(config), config.seed),
      tick_timer(io),
      late_timer(io) {
  const auto loopback_v4 = asio::ip::make_address_v4("127.0.0.1");
  const std::size_t count = bridge_total(config);
  for (std::size_t index = 0; index < count; ++index) {
    const BridgePorts wanted = wanted_ports(config, index);
    auto bridge = std::make_unique<Bridge>();
    bridge->acceptor = std::make_unique<tcp::acceptor>(io, tcp::endpoint(loopback_v4, wanted.tcp));
    bridge->tcp_port = bridge->acceptor->local_endpoint().port();
    auto main_port = std::make_unique<UdpPort>();
    main_port->bridge = index;
    main_port->socket = std::make_shared<udp::socket>(io, udp::endpoint(loopback_v4, wanted.udp));
    bridge->udp_port = main_port->socket->local_endpoint().port();
    udp_ports.push_back(std::move(main_port));
    for (const uint16_t extra : wanted.extra_udp) {
      auto port = std::make_unique<UdpPort>();
      port->bridge = index;
      port->socket = std::make_shared<udp::socket>(io, udp::endpoint(loopback_v4, extra));
      bridge->extra_udp_ports.push_back(port->socket->local_endpoint().port());
      udp_ports.push_back(std::move(port));
    }
    bridges.push_back(std::move(bridge));
  }
}

void State::start_listening() {
  for (std::size_t index = 0; index < bridges.size(); ++index) accept_next(index);
  for (std::size_t index = 0; index < udp_ports.size(); ++index) receive_udp(index);
}

void State::accept_next(std::size_t bridge) {
  bridges[bridge]->acceptor->async_accept(
      [self = shared_from_this(), bridge](error_code error, tcp::socket socket) {
        std::lock_guard lock(self->mutex);
        if (self->stopped || error == asio::error::operation_aborted) return;
        if (!error) {
          auto connection = self->new_connection(PeerTransport::tcp, bridge);
          connection->stream = std::make_shared<tcp::socket>(std::move(socket));
          error_code ignored;
          connection->stream->set_option(tcp::no_delay(true), ignored);
          self->read_tcp(connection);
        }
        self->accept_next(bridge);
      });
}

std::shared_ptr<State::Connection> State::new_connection(PeerTransport transport,
                                                         std::size_t bridge) {
  auto connection = std::make_shared<Connection>();
  connection->id = ++last_connection_id;
  connection->transport = transport;
  connection->bridge = bridge;
  if (connection_records.size() >= kPeerMaxConnectionRecords) {
    std::erase_if(connection_records, [](const auto& item) { return item.second->closed; });
    std::erase_if(udp_associations, [](const auto& item) { return item.second->closed; });
  }
  connection_records[connection->id] = connection;
  return connection;
}

// Reads into the free room behind the unparsed bytes; packets are handled where they lie and what
// is left of an incomplete one moves to the front once per read.
void State::read_tcp(const std::shared_ptr<Connection>& connection) {
  bridge_codec::Bytes& received = connection->received;
  if (received.size() - connection->received_size < kPeerTcpReadRoom) {
    received.resize(connection->received_size + kPeerTcpReadRoom);
  }
  connection->stream->async_read_some(
      asio::buffer(received.data() + connection->received_size,
                   received.size() - connection->received_size),
      [self = shared_from_this(), connection](error_code error, std::size_t count) {
        std::lock_guard lock(self->mutex);
        if (connection->closed || self->stopped) return;
        if (error) return self->close_connection(connection);
        // What the packets make the peer send leaves at the end of this turn, in one write per
        // socket; the payload it writes to a destination may still lie in the read's buffer.
        bool open = false;
        self->then_flush([&] { open = self->take_stream(connection, count); });
        if (open && !connection->closed) self->continue_stream(connection);
      });
}

bool State::take_stream(const std::shared_ptr<Connection>& connection, std::size_t count) {
  connection->last_received = PeerClock::now();
  connection->received_size += count;
  const ByteSpan unparsed(connection->received.data(), connection->received_size);
  std::size_t used = 0;
  borrowable = unparsed;
  while (!connection->closed) {
    const bridge_codec::Frame frame = bridge_codec::next_frame(unparsed.subspan(used));
    if (frame.state == bridge_codec::FrameState::need_more) break;
    if (frame.state == bridge_codec::FrameState::invalid) {
      borrowable = {};
      protocol_error(connection);
      return false;
    }
    handle_packet(connection, unparsed.subspan(used, frame.size));
    used += frame.size;
  }
  borrowable = {};
  connection->parsed_size = used;
  return !connection->closed;
}

void State::continue_stream(const std::shared_ptr<Connection>& connection) {
  const std::size_t used = connection->parsed_size;
  connection->parsed_size = 0;
  if (used != 0) {
    std::memmove(connection->received.data(), connection->received.data() + used,
                 connection->received_size - used);
    connection->received_size -= used;
  }
  read_tcp(connection);
}

void State::receive_udp(std::size_t index) {
  UdpPort& port = *udp_ports[index];
  if (!port.slots) {
    port.slots = std::make_unique<datagram_io::Slots>(kPeerDatagramSlots, kPeerDatagramRoom);
  }
  // Handling a datagram may add ports; the port itself, and so its slots, stay where they are.
  datagram_io::async_receive(
      *port.socket, port.slots->incoming(),
      [self = shared_from_this(), index, socket = port.socket](error_code error,
                                                               std::size_t count) {
        std::lock_guard lock(self->mutex);
        if (self->stopped || error == asio::error::operation_aborted || !socket->is_open()) {
          return;
        }
        // An error of one datagram (an ICMP report) is not the end of the port.
        self->then_flush([&] {
          if (!error) self->take_datagrams(index, count);
        });
        if (socket->is_open()) self->receive_udp(index);
      });
}

void State::take_datagrams(std::size_t index, std::size_t count) {
  const std::span<datagram_io::Incoming> datagrams = udp_ports[index]->slots->incoming();
  for (std::size_t i = 0; i < count && !stopped; ++i) {
    handle_datagram(index, datagrams[i].from, ByteSpan(datagrams[i].data, datagrams[i].size));
  }
}

void State::handle_datagram(std::size_t index, const udp::endpoint& from, ByteSpan datagram) {
  UdpPort& port = *udp_ports[index];
  PeerCounters& counters = counters_of(port.bridge);
  const auto found = udp_associations.find(std::make_pair(port.bridge, from));
  if (found != udp_associations.end()) {
    const auto connection = found->second;
    if (connection->closed) return;  // closed by the peer: ignored from now on
    connection->udp_index = index;
    connection->last_received = PeerClock::now();
    const bridge_codec::Frame frame = bridge_codec::next_frame(datagram);
    if (frame.state != bridge_codec::FrameState::complete) return protocol_error(connection);
    // Bytes after the first packet of a datagram are not part of it.
    return handle_packet(connection, datagram.first(frame.size));
  }
  const bridge_codec::Frame frame = bridge_codec::next_frame(datagram);
  if (frame.state != bridge_codec::FrameState::complete || frame.format != 1) {
    ++counters.malformed;
    return;
  }
  const auto packet = bridge_codec::FieldPacketView::parse(datagram.first(frame.size));
  const auto message = packet ? packet->find(field::message_id) : std::nullopt;
  const uint32_t kind = message ? static_cast<uint32_t>(bridge_codec::uint_from(*message, 4)) : 0;
  if (kind == code::ping) {
    ++counters.received[code::ping];
    ++counters.udp_pings;
    const auto pong = bridge_codec::make_pong(datagram.first(frame.size));
    if (!pong) return;
    if (injection.bridge_silent(port.bridge)) {
      ++counters.suppressed;
      return;
    }
    count_sent(port.bridge, code::pong);
    return udp_send(index, from, peer_protocol::share(std::move(*pong)));
  }
  // Only a setup request opens a bridge socket over UDP.
  if (kind != code::setup_request || udp_associations.size() >= kPeerMaxUdpAssociations) {
    ++counters.malformed;
    return;
  }
  auto connection = new_connection(PeerTransport::udp, port.bridge);
  connection->remote = from;
  connection->udp_index = index;
  udp_associations[std::make_pair(port.bridge, from)] = connection;
  handle_packet(connection, datagram.first(frame.size));
}

void State::handle_packet(const std::shared_ptr<Connection>& connection, ByteSpan bytes) {
  if (bytes.empty() || bytes[0] != 0x01) return protocol_error(connection);  // typed: not ours
  const auto packet = bridge_codec::FieldPacketView::parse(bytes);
  const auto message = packet ? packet->find(field::message_id) : std::nullopt;
  if (!message) return protocol_error(connection);
  const auto kind = static_cast<uint32_t>(bridge_codec::uint_from(*message, 4));
  if (kind == code::ping) {
    PeerCounters& counters = counters_of(connection->bridge);
    ++counters.received[code::ping];
    ++(connection->transport == PeerTransport::tcp ? counters.tcp_pings : counters.udp_pings);
    if (auto pong = bridge_codec::make_pong(bytes)) {
      send_direct(connection, peer_protocol::share(std::move(*pong)), code::pong);
    }
    return;
  }
  if (peer_protocol::data_path(kind) && connection->session) {
    return receive_faulted(connection, *packet, kind);
  }
  process(connection, *packet);
  release_held_up(connection);
}

void State::udp_send(std::size_t index, const udp::endpoint& to, Packet bytes) {
  if (index >= udp_ports.size() || !udp_ports[index]->socket->is_open()) return;
  UdpPort& port = *udp_ports[index];
  if (port.outgoing.empty()) ports_to_flush.push_back(index);
  port.outgoing.push_back(OutgoingDatagram{std::move(bytes), to});
  schedule_flush();
}

void State::udp_send_late(std::size_t index, const udp::endpoint& to, Packet bytes) {
  if (index >= udp_ports.size() || !udp_ports[index]->socket->is_open()) return;
  UdpPort& port = *udp_ports[index];
  if (port.late.empty()) ports_with_late.push_back(index);
  port.late.push_back(OutgoingDatagram{std::move(bytes), to});
  ++late_count;
  schedule_flush();
}

void State::arm_late_timer() {
  if (late_armed) return;
  late_armed = true;
  late_timer.expires_after(kPeerLateConfirmations);
  late_timer.async_wait([self = shared_from_this()](error_code error) {
    std::lock_guard lock(self->mutex);
    self->late_armed = false;
    if (error || self->stopped) return;
    self->late_due = true;
    self->flush_datagrams();
  });
}

void State::schedule_flush() {
  if (flush_posted || flushing_in_handler) return;
  flush_posted = true;
  asio::post(io, [self = shared_from_this()] {
    std::lock_guard lock(self->mutex);
    self->flush_posted = false;
    self->flush_datagrams();
  });
}

void State::flush_datagrams() {
  std::array<libvelquor::OutgoingDatagram, libvelquor::kMaxDatagramBatch> run;
  for (const auto& session : destinations_to_flush) {
    const auto& queued = session->destination_datagrams;
    const std::size_t total = session->destination_datagram_count;
    if (session->destination_udp && session->destination_udp->is_open()) {
      for (std::size_t at = 0; at < total; at += run.size()) {
        const std::size_t count = std::min(run.size(), total - at);
        for (std::size_t i = 0; i < count; ++i) {
          run[i] = libvelquor::OutgoingDatagram{queued[at + i].data(), queued[at + i].size()};
        }
        send_run(*session->destination_udp, std::span(run.data(), count),
                 session->destination_segmentation);
      }
    }
    session->destination_datagram_count = 0;
  }
  destinations_to_flush.clear();
  // A port's queue leaves in runs of datagrams; its buffers are kept for later packets.
  const auto send_queue = [&](UdpPort& port, std::vector<OutgoingDatagram>& queue) {
    if (port.socket->is_open()) {
      for (std::size_t at = 0; at < queue.size(); at += run.size()) {
        const std::size_t count = std::min(run.size(), queue.size() - at);
        for (std::size_t i = 0; i < count; ++i) {
          const OutgoingDatagram& datagram = queue[at + i];
          run[i] = libvelquor::OutgoingDatagram{datagram.bytes->data(), datagram.bytes->size(),
                                                datagram.to.data(), datagram.to.size()};
        }
        send_run(*port.socket, std::span(run.data(), count), port.segmentation);
      }
    }
    for (OutgoingDatagram& datagram : queue) recycle(datagram.bytes);
    queue.clear();
  };
  for (const std::size_t index : ports_to_flush) {
    UdpPort& port = *udp_ports[index];
    send_queue(port, port.outgoing);
  }
  ports_to_flush.clear();
  if (!late_due && late_count > kPeerLoneConfirmations) arm_late_timer();
  if (late_due || (late_count != 0 && late_count <= kPeerLoneConfirmations)) {
    late_due = false;
    late_count = 0;
    for (const std::size_t index : ports_with_late) {
      UdpPort& port = *udp_ports[index];
      send_queue(port, port.late);
    }
    ports_with_late.clear();
  }
  // TCP: what this turn queued, in one write per socket and destination; the library's sockets
  // first, so that the confirmations that let it send on leave before the payload's write.
  for (const auto& connection : tcp_to_flush) {
    connection->write_queued = false;
    if (!connection->closed && !connection->writing && !connection->outgoing.empty()) {
      start_write(connection);
    }
  }
  tcp_to_flush.clear();
  for (const auto& session : tcp_destinations_to_flush) {
    session->destination_queued = false;
    write_destination(session);
  }
  tcp_destinations_to_flush.clear();
}

void State::raw_send(const std::shared_ptr<Connection>& connection, Packet bytes,
                     uint32_t message) {
  if (connection->closed) return;
  count_sent(connection->bridge, message);
  if (connection->transport == PeerTransport::udp) {
    if (message == code::confirmation && connection->session &&
        connection->session->original_udp) {
      udp_send_late(connection->udp_index, connection->remote, std::move(bytes));
    } else {
      udp_send(connection->udp_index, connection->remote, std::move(bytes));
    }
    return;
  }
  connection->outgoing.push_back(std::move(bytes));
  queue_write(connection);
}

void State::queue_write(const std::shared_ptr<Connection>& connection) {
  if (connection->writing || connection->write_queued) return;
  connection->write_queued = true;
  tcp_to_flush.push_back(connection);
  schedule_flush();
}

void State::queue_destination_write(const std::shared_ptr<Session>& session) {
  if (session->destination_writing || session->destination_queued) return;
  session->destination_queued = true;
  tcp_destinations_to_flush.push_back(session);
  schedule_flush();
}

namespace {

std::shared_ptr<bridge_codec::Bytes> take_spare(
    std::vector<std::shared_ptr<bridge_codec::Bytes>>& spares) {
  if (spares.empty()) return std::make_shared<bridge_codec::Bytes>();
  auto spare = std::move(spares.back());
  spares.pop_back();
  return spare;
}

}  // namespace

std::shared_ptr<bridge_codec::Bytes> State::spare_packet() { return take_spare(spare_packets); }

std::shared_ptr<bridge_codec::Bytes> State::spare_message() { return take_spare(spare_messages); }

// Only a packet this is the last holder of: no socket, resend record or delayed send holds it.
void State::recycle(Packet& packet) {
  auto& spares =
      packet && packet->capacity() <= kPeerSpareMessageRoom ? spare_messages : spare_packets;
  if (!packet || packet.use_count() != 1 || packet->capacity() > kPeerSparePacketRoom ||
      spares.size() >= kPeerSparePackets) {
    packet.reset();
    return;
  }
  // Every packet is made as a mutable buffer and shared as const. Its bytes stay: a writer drops
  // them, and a destination read that reuses the buffer at its size writes no bytes to make room.
  spares.push_back(std::const_pointer_cast<bridge_codec::Bytes>(std::move(packet)));
}

void State::write_queued_now(Connection& connection) {
  if (connection.writing || connection.outgoing.empty() || !connection.stream) return;
  std::vector<iovec> vectors;
  vectors.reserve(std::min(connection.outgoing.size(), kPeerGatherPackets));
  for (const Packet& packet : connection.outgoing) {
    if (vectors.size() == kPeerGatherPackets) break;
    vectors.push_back(iovec{const_cast<uint8_t*>(packet->data()), packet->size()});
  }
  msghdr message{};
  message.msg_iov = vectors.data();
  message.msg_iovlen = vectors.size();
  // One attempt; what the socket does not take now is dropped with the socket.
  (void)::sendmsg(connection.stream->native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
}

// Everything queued for a TCP bridge socket (up to a limit) goes out in one gather write.
void State::start_write(const std::shared_ptr<Connection>& connection) {
  connection->writing = true;
  connection->gather.clear();
  std::size_t bytes = 0;
  while (!connection->outgoing.empty() && connection->in_flight.size() < kPeerGatherPackets &&
         bytes < kPeerGatherBytes) {
    Packet& packet = connection->outgoing.front();
    bytes += packet->size();
    connection->gather.emplace_back(packet->data(), packet->size());
    connection->in_flight.push_back(std::move(packet));
    connection->outgoing.pop_front();
  }
  asio::async_write(*connection->stream, connection->gather,
                    [self = shared_from_this(), connection](error_code error, std::size_t) {
                      std::lock_guard lock(self->mutex);
                      connection->writing = false;
                      for (Packet& packet : connection->in_flight) self->recycle(packet);
                      connection->in_flight.clear();
                      if (connection->closed) return;
                      if (error) return self->close_connection(connection);
                      if (!connection->outgoing.empty()) return self->start_write(connection);
                      if (connection->close_after_flush) self->close_connection(connection);
                    });
}

void State::send_direct(const std::shared_ptr<Connection>& connection, Packet bytes,
                        uint32_t message) {
  if (connection->closed) return;
  if (silent_for(*connection)) {
    ++counters_of(connection->bridge).suppressed;
    return;
  }
  raw_send(connection, std::move(bytes), message);
}

void State::close_connection(const std::shared_ptr<Connection>& connection) {
  if (connection->closed) return;
  connection->closed = true;
  connection->held_up.reset();
  connection->held_down.reset();
  // A write in flight keeps its packets in `in_flight` until its handler runs.
  write_queued_now(*connection);
  connection->outgoing.clear();
  if (connection->stream) {
    // A socket is only touched on the thread that runs the peer: a control request that closes
    // it comes on another, and a gather write in flight goes on with its next part there,
    // outside the lock.
    const auto close_stream = [connection] {
      error_code ignored;
      connection->stream->shutdown(tcp::socket::shutdown_both, ignored);
      connection->stream->close(ignored);
    };
    if (io.get_executor().running_in_this_thread()) {
      close_stream();
    } else {
      asio::post(io, close_stream);
    }
  }
  if (const auto session = connection->session) {
    std::erase(session->connections, connection);
    if (session->connections.empty()) session->alone_since = PeerClock::now();
  }
}

void State::protocol_error(const std::shared_ptr<Connection>& connection) {
  PeerCounters& counters = counters_of(connection->bridge);
  ++counters.malformed;
  ++counters.protocol_errors;
  close_connection(connection);
}

// Listens on a new port and tells the library from the current one; the new port takes over once
// the library's `routing` arrives there.
std::optional<uint16_t> State::change_server_port(const std::shared_ptr<Connection>& connection) {
  auto port = std::make_unique<UdpPort>();
  port->bridge = connection->bridge;
  error_code error;
  port->socket = std::make_shared<udp::socket>(io);
  port->socket->open(udp::v4(), error);
  if (!error) port->socket->bind(udp::endpoint(asio::ip::make_address_v4("127.0.0.1"), 0), error);
  if (error) return std::nullopt;
  const uint16_t number = port->socket->local_endpoint().port();
  udp_ports.push_back(std::move(port));
  receive_udp(udp_ports.size() - 1);
  send_direct(connection,
              peer_protocol::share(bridge_codec::FieldPacketWriter(16)
                                       .uint(field::message_id, code::server_port_changed)
                                       .uint(field::new_port, number)
                                       .finish()),
              code::server_port_changed);
  return number;
}

std::shared_ptr<State::Connection> State::find_connection(uint64_t id) const {
  const auto found = connection_records.find(id);
  if (found == connection_records.end() || found->second->closed) return nullptr;
  return found->second;
}

void State::tick_connections(PeerClock::time_point now) {
  std::vector<std::shared_ptr<Connection>> open;
  for (const auto& [id, connection] : connection_records) {
    if (!connection->closed) open.push_back(connection);
  }
  for (const auto& connection : open) {
    release_due(connection, now);
    if (now - connection->last_received >= config.connection_idle) {
      close_connection(connection);
      continue;
    }
    send_keep_alive_when_due(connection, now);
  }
}

// Each accepted socket of a live session gets a keep-alive request once per interval, the first
// one an interval after its accept.
void State::send_keep_alive_when_due(const std::shared_ptr<Connection>& connection,
                                     PeerClock::time_point now) {
  const auto interval = config.keep_alive_interval;
  if (interval.count() <= 0 || connection->closed || !connection->accepted ||
      !connection->session || connection->session->closed) {
    return;
  }
  if (now - connection->last_keep_alive < interval) return;
  connection->last_keep_alive = now;
  send_faulted(connection, session_message(*connection->session, code::keep_alive_request),
               code::keep_alive_request);
}

void State::stop_all() {
  if (stopped) return;
  // What the peer has sent goes out before its sockets close.
  late_due = true;
  flush_datagrams();
  stopped = true;
  error_code ignored;
  tick_timer.cancel();
  late_timer.cancel();
  for (const auto& bridge : bridges) bridge->acceptor->close(ignored);
  for (const auto& port : udp_ports) port->socket->close(ignored);
  for (const auto& [id, connection] : connection_records) close_connection(connection);
  for (const auto& [gid, session] : sessions) close_session(session);
}

}  // namespace velquor_testbed
