// The bridge peer's destinations: the game server end of each session on loopback (TCP or UDP),
// mapped from the address the library asked for, written to in order and read for downstream.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>

#include <sys/socket.h>
#include <sys/uio.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/write.hpp>

#include "tools/testbed/bridge/bridge_peer_state.h"
#include "tools/testbed/bridge/datagram_batch_io.h"

namespace velquor_testbed {

namespace asio = boost::asio;
using boost::system::error_code;
using bridge_codec::ByteSpan;
using State = BridgePeer::State;
using Destination = State::Session::Destination;

namespace {

std::optional<std::pair<asio::ip::address, uint16_t>> parse_endpoint(const std::string& text) {
  const auto colon = text.find(':');
  error_code bad;
  const auto address = asio::ip::make_address_v4(text.substr(0, colon), bad);
  if (bad) return std::nullopt;
  uint16_t port = 0;
  if (colon != std::string::npos) {
    const std::string digits = text.substr(colon + 1);
    if (digits.empty() || digits.size() > 5 ||
        digits.find_first_not_of("0123456789") != std::string::npos || std::stoul(digits) > 65535) {
      return std::nullopt;
    }
    port = static_cast<uint16_t>(std::stoul(digits));
  }
  return std::make_pair(asio::ip::address(address), port);
}

}  // namespace

bool destination_is_loopback(const asio::ip::address& address) {
  if (address.is_v4()) return address.to_v4().is_loopback();
  const auto v6 = address.to_v6();
  if (v6.is_v4_mapped()) return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).is_loopback();
  return v6.is_loopback();
}

std::optional<DestinationMapEntry> parse_destination_map_entry(const std::string& text) {
  const auto equals = text.find('=');
  if (equals == std::string::npos) return std::nullopt;
  const auto from = parse_endpoint(text.substr(0, equals));
  const auto to = parse_endpoint(text.substr(equals + 1));
  if (!from || !to || !destination_is_loopback(to->first)) return std::nullopt;
  return DestinationMapEntry{from->first, from->second, to->first, to->second};
}

// A mapped destination becomes its loopback endpoint.
void State::map_destination(asio::ip::address& address, uint16_t& port) const {
  const auto plain =
      address.is_v6() && address.to_v6().is_v4_mapped()
          ? asio::ip::address(asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()))
          : address;
  for (const auto& entry : config.destination_map) {
    if (entry.from != plain || (entry.from_port != 0 && entry.from_port != port)) continue;
    address = entry.to;
    if (entry.to_port != 0) port = entry.to_port;
    return;
  }
}

void State::open_destination(const std::shared_ptr<Session>& session) {
  if (session->original_udp) {
    session->destination_udp = std::make_shared<udp::socket>(io);
    error_code error;
    session->destination_udp->connect(udp::endpoint(session->address, session->port), error);
    session->destination = error ? Destination::failed : Destination::open;
    if (!error) start_reading(session);
    return;
  }
  session->destination_tcp = std::make_shared<tcp::socket>(io);
  session->destination_tcp->async_connect(
      tcp::endpoint(session->address, session->port),
      [self = shared_from_this(), session](error_code error) {
        std::lock_guard lock(self->mutex);
        if (session->closed || self->stopped) return;
        session->destination = error ? Destination::failed : Destination::open;
        for (const auto& connection : std::vector(session->connections)) {
          if (!connection->awaiting_answer) continue;
          if (error) {
            self->refuse(connection, peer_protocol::kDestinationOffline);
          } else {
            self->accept(connection);
          }
        }
        if (error) return self->close_session(session);
        error_code ignored;
        session->destination_tcp->set_option(tcp::no_delay(true), ignored);
        self->write_destination(session);
        self->start_reading(session);
      });
}

void State::deliver_upstream(const std::shared_ptr<Session>& shared_session, ByteSpan payload) {
  Session& session = *shared_session;
  if (session.original_udp) {
    ++session.upstream_packets;
    session.upstream_bytes += payload.size();
    if (session.destination != Destination::open) return;
    if (session.destination_datagram_count == 0) destinations_to_flush.push_back(shared_session);
    // The slots stay with their room from one flush to the next.
    if (session.destination_datagram_count == session.destination_datagrams.size()) {
      session.destination_datagrams.emplace_back();
    }
    session.destination_datagrams[session.destination_datagram_count++].assign(payload.begin(),
                                                                               payload.end());
    schedule_flush();
    return;
  }
  // TCP destination: behind what is not written yet, in the one stream of bytes. Payload that
  // lies in the bridge socket read being handled is written from there at the turn's flush when
  // nothing is queued in front of it: a bulk upstream is not copied on its way.
  ++session.upstream_packets;
  session.upstream_bytes += payload.size();
  session.destination_out_bytes += payload.size();
  held_total += payload.size();
  const bool in_read = !borrowable.empty() && payload.data() >= borrowable.data() &&
                       payload.data() + payload.size() <= borrowable.data() + borrowable.size();
  if (in_read && session.destination == Destination::open && !session.destination_writing &&
      session.destination_out.empty()) {
    session.destination_borrowed.push_back(payload);
  } else {
    keep_borrowed(session);
    session.destination_out.insert(session.destination_out.end(), payload.begin(), payload.end());
  }
  queue_destination_write(shared_session);
}

// Borrowed payload counts in `destination_out_bytes` and `held_total` from its delivery on, as
// the copied payload does.
void State::keep_borrowed(Session& session) {
  for (const ByteSpan part : session.destination_borrowed) {
    session.destination_out.insert(session.destination_out.end(), part.begin(), part.end());
  }
  session.destination_borrowed.clear();
}

bool State::write_borrowed(const std::shared_ptr<Session>& session) {
  auto& borrowed = session->destination_borrowed;
  std::size_t done = 0;  // parts written whole
  std::size_t skip = 0;  // bytes of the next part written
  // What the destination did not take waits in the queue, from where it was.
  const auto keep_unwritten = [&] {
    if (done < borrowed.size()) {
      borrowed[done] = borrowed[done].subspan(skip);
      borrowed.erase(borrowed.begin(), borrowed.begin() + static_cast<std::ptrdiff_t>(done));
      keep_borrowed(*session);
    }
    borrowed.clear();
  };
  while (done < borrowed.size()) {
    std::array<iovec, kPeerGatherPackets> vectors;
    std::size_t count = 0;
    for (std::size_t i = done; i < borrowed.size() && count < vectors.size(); ++i, ++count) {
      const std::size_t from = i == done ? skip : 0;
      vectors[count] =
          iovec{const_cast<uint8_t*>(borrowed[i].data() + from), borrowed[i].size() - from};
    }
    msghdr message{};
    message.msg_iov = vectors.data();
    message.msg_iovlen = count;
    const ssize_t sent =
        ::sendmsg(session->destination_tcp->native_handle(), &message, MSG_DONTWAIT | MSG_NOSIGNAL);
    if (sent < 0) {
      if (errno == EINTR) continue;
      if (errno == EAGAIN || errno == EWOULDBLOCK) break;
      // As a failed write of the queue: what was not written stays queued behind the reset.
      keep_unwritten();
      destination_reset(session);
      return false;
    }
    session->destination_out_bytes -= static_cast<std::size_t>(sent);
    held_total -= static_cast<std::size_t>(sent);
    auto left = static_cast<std::size_t>(sent);
    while (done < borrowed.size() && left >= borrowed[done].size() - skip) {
      left -= borrowed[done].size() - skip;
      skip = 0;
      ++done;
    }
    skip += left;
    if (sent == 0) break;
  }
  keep_unwritten();
  return true;
}

void State::deliver_upstream(const std::shared_ptr<Session>& shared_session,
                             bridge_codec::Bytes payload) {
  deliver_upstream(shared_session, ByteSpan(payload));
}

// What is queued for a TCP destination goes out in one write; what comes meanwhile waits for
// the next.
void State::write_destination(const std::shared_ptr<Session>& session) {
  if (session->destination_writing || session->destination != Destination::open) {
    return keep_borrowed(*session);
  }
  if (!session->destination_borrowed.empty() && !write_borrowed(session)) return;
  if (session->destination_out.empty()) return maybe_finish_destination(*session);
  session->destination_writing = true;
  session->destination_in_flight.clear();
  std::swap(session->destination_in_flight, session->destination_out);
  const std::size_t bytes = session->destination_in_flight.size();
  asio::async_write(
      *session->destination_tcp, asio::buffer(session->destination_in_flight),
      [self = shared_from_this(), session, bytes](error_code error, std::size_t) {
        std::lock_guard lock(self->mutex);
        session->destination_writing = false;
        // An RST from the library or the session's close has dropped the queue and
        // its count meanwhile.
        if (session->closed || self->stopped || session->destination != Destination::open) {
          return;
        }
        if (error) return self->destination_reset(session);
        session->destination_out_bytes -= bytes;
        self->held_total -= bytes;
        self->write_destination(session);
      });
}

// The library's FIN reaches the destination behind all payload before it.
void State::maybe_finish_destination(Session& session) {
  if (!session.fin_from_library || session.fin_to_destination || session.original_udp ||
      session.destination != Destination::open || session.destination_writing ||
      !session.destination_out.empty() || !session.destination_borrowed.empty() ||
      !session.pending_upstream.empty()) {
    return;
  }
  session.fin_to_destination = true;
  error_code ignored;
  session.destination_tcp->shutdown(tcp::socket::shutdown_send, ignored);
}

std::size_t State::downstream_chunk_of(const Session& session) const {
  const bool tcp_only =
      !session.connections.empty() &&
      std::all_of(session.connections.begin(), session.connections.end(),
                  [](const auto& connection) { return connection->transport == PeerTransport::tcp; });
  return std::clamp<std::size_t>(tcp_only ? config.tcp_downstream_chunk : config.downstream_chunk,
                                 1, kPeerMaxDownstreamChunk);
}

void State::start_reading(const std::shared_ptr<Session>& session) {
  if (session->reading || session->closed || session->destination_eof ||
      session->destination != Destination::open) {
    return;
  }
  if (!session->original_udp && session->unconfirmed.size() >= config.max_unconfirmed_downstream) {
    return;  // resumed by confirmations
  }
  session->reading = true;
  if (session->original_udp) {
    // Read when datagrams are there, every queued one at once; their copies to the library leave
    // together at the end of the turn. An error (an ICMP report of UDP) is not the end.
    if (!session->datagram_slots) {
      session->datagram_slots =
          std::make_unique<datagram_io::Slots>(kPeerDatagramSlots, kPeerMaxDownstreamChunk);
    }
    datagram_io::async_receive(
        *session->destination_udp, session->datagram_slots->incoming(),
        [self = shared_from_this(), session](error_code error, std::size_t count) {
          std::lock_guard lock(self->mutex);
          session->reading = false;
          if (session->closed || self->stopped || error == asio::error::operation_aborted) return;
          self->then_flush([&] {
            if (!error) self->take_destination_datagrams(session, count);
          });
          self->start_reading(session);
        });
    return;
  }
  read_destination_stream(session);
}

void State::read_destination_stream(const std::shared_ptr<Session>& session) {
  // One read for as many data packets as may still go out unconfirmed (at most
  // kPeerDestinationReadRoom bytes), each carrying at most `downstream_chunk` bytes.
  const std::size_t chunk = downstream_chunk_of(*session);
  const std::size_t allowed = config.max_unconfirmed_downstream - session->unconfirmed.size();
  const std::size_t packets =
      std::clamp<std::size_t>(std::min(allowed, kPeerDestinationReadRoom / chunk), 1, allowed);
  session->stream_chunk = chunk;
  session->stream_first = session->last_downstream + 1;
  drop_stream_packets(*session);
  for (std::size_t i = 0; i < packets; ++i) {
    const bridge_codec::Bytes start = data_packet_start(*session, session->stream_first + i, chunk);
    auto packet = spare_packet();
    // A kept buffer of a packet as large keeps its size: no byte is written to make room.
    packet->resize(start.size() + chunk + data_packet_end().size());
    std::copy(start.begin(), start.end(), packet->begin());
    session->stream_room.emplace_back(packet->data() + start.size(), chunk);
    session->stream_starts.push_back(start.size());
    session->stream_packets.push_back(std::move(packet));
  }
  auto handler = [self = shared_from_this(), session](error_code error, std::size_t count) {
    std::lock_guard lock(self->mutex);
    session->reading = false;
    if (session->closed || self->stopped || error == asio::error::operation_aborted) {
      return self->drop_stream_packets(*session);
    }
    if (error == asio::error::eof) {
      self->drop_stream_packets(*session);
      session->destination_eof = true;
      return self->maybe_send_fin(*session);
    }
    if (error) {
      self->drop_stream_packets(*session);
      return self->destination_reset(session);
    }
    // The data packets of one read leave together at the end of the turn.
    self->then_flush([&] { self->take_destination_stream(session, count); });
    self->start_reading(session);
  };
  session->destination_tcp->async_read_some(session->stream_room, handler);
}

void State::take_destination_stream(const std::shared_ptr<Session>& session, std::size_t count) {
  const auto now = PeerClock::now();
  const std::size_t chunk = session->stream_chunk;
  // The packets are cut for the sockets the session has now: a UDP socket that joined during the
  // read takes datagram-sized packets, copied out of the ones the read filled (that once).
  const std::size_t cut = downstream_chunk_of(*session);
  if (cut != chunk) {
    bridge_codec::Bytes read;
    read.reserve(count);
    for (std::size_t i = 0; i < session->stream_packets.size() && read.size() < count; ++i) {
      const uint8_t* payload = session->stream_packets[i]->data() + session->stream_starts[i];
      read.insert(read.end(), payload, payload + std::min(chunk, count - read.size()));
    }
    drop_stream_packets(*session);
    for (std::size_t at = 0; at < read.size() && !session->closed; at += cut) {
      send_downstream(session, ByteSpan(read.data() + at, std::min(cut, read.size() - at)), now);
    }
    return;
  }
  std::size_t left = count;
  for (std::size_t i = 0; i < session->stream_packets.size() && left > 0 && !session->closed; ++i) {
    bridge_codec::Bytes& bytes = *session->stream_packets[i];
    const std::size_t start = session->stream_starts[i];
    const std::size_t size = std::min(chunk, left);
    left -= size;
    const uint64_t number = ++session->last_downstream;
    std::size_t payload_at = start;
    if (size != chunk || number != session->stream_first + i) {
      // A short last packet (or one numbered anew): its fields say what it carries.
      const bridge_codec::Bytes fields = data_packet_start(*session, number, size);
      if (fields.size() != start) {
        if (fields.size() > start) bytes.resize(fields.size() + size);
        std::memmove(bytes.data() + fields.size(), bytes.data() + start, size);
      }
      std::copy(fields.begin(), fields.end(), bytes.begin());
      payload_at = fields.size();
    }
    const bridge_codec::Bytes& end = data_packet_end();
    bytes.resize(payload_at + size + end.size());
    std::copy(end.begin(), end.end(),
              bytes.begin() + static_cast<std::ptrdiff_t>(payload_at + size));
    send_downstream_packet(session, std::move(session->stream_packets[i]), number, now);
  }
  drop_stream_packets(*session);  // what the read did not reach goes back to the spares
}

void State::drop_stream_packets(Session& session) {
  for (auto& packet : session.stream_packets) {
    Packet unused = std::move(packet);
    if (unused) recycle(unused);
  }
  session.stream_packets.clear();
  session.stream_starts.clear();
  session.stream_room.clear();
}

void State::take_destination_datagrams(const std::shared_ptr<Session>& session, std::size_t count) {
  const std::span<datagram_io::Incoming> datagrams = session->datagram_slots->incoming();
  const auto now = PeerClock::now();
  for (std::size_t i = 0; i < count && !session->closed && !stopped; ++i) {
    send_downstream(session, ByteSpan(datagrams[i].data, datagrams[i].size), now);
  }
}

void State::destination_reset(const std::shared_ptr<Session>& session) {
  if (session->rst_to_library || session->rst_from_library) return;
  session->rst_to_library = true;
  send_to_accepted(*session, session_message(*session, peer_protocol::code::tcp_rst),
                   peer_protocol::code::tcp_rst);
  error_code ignored;
  session->destination_tcp->close(ignored);
  session->destination = Destination::closed;
}

}  // namespace velquor_testbed
