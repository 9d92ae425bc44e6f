// Downstream data path of a bridge pool: receiving from the bridge sockets, cutting the bytes
// into packets and delivering data to the program in order (TCP) or without duplicates (UDP).
#include <stdexcept>

#include <boost/asio/buffer.hpp>
#include <boost/asio/error.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor {

namespace pp = proxy_protocol;

int BridgePool::receive_now(const std::shared_ptr<BridgePoolSocket>& socket) {
  switch (socket->get_protocol()) {
    case BridgeProtocol::TCP:
      return receive_data_from_tcp_bridge(socket);
    case BridgeProtocol::UDP:
      return receive_data_from_udp_bridge(socket);
  }
  return VELQUOR_E_BAD_PROTOCOL;
}

int BridgePool::receive_data_from_bridge_now_or_later(
    const std::shared_ptr<BridgePoolSocket>& socket) {
  if (socket->receive_resume_at <= TimePoint{}) return receive_now(socket);
  const TimePoint resume_at = socket->receive_resume_at;
  socket->receive_resume_at = TimePoint{};
  log_debug_fmt("[BridgePool #{}] Schedule receiving data for socket {} later...", id.value(),
                static_cast<const void*>(socket.get()));
  if (!socket->receive_delay_timer) {
    socket->receive_delay_timer = std::make_unique<boost::asio::steady_timer>(*io_context);
  }
  socket->receive_delay_timer->cancel();
  // The pool's clock may be a test clock, so the wait is the remaining duration.
  socket->receive_delay_timer->expires_after(resume_at - now());
  socket->receive_delay_timer->async_wait(
      [self = shared_from_this(), socket](const boost::system::error_code& error) {
        self->on_receive_delay_elapsed(socket, error);
      });
  return 0;
}

void BridgePool::on_receive_delay_elapsed(const std::shared_ptr<BridgePoolSocket>& socket,
                                          const boost::system::error_code& error) {
  if (error) {
    log_debug_fmt("[BridgePool #{}] Do not continue receiving data for socket {}: {}", id.value(),
                  static_cast<const void*>(socket.get()), error.message());
    return;
  }
  log_debug_fmt("[BridgePool #{}] Continue receiving data for socket {}...", id.value(),
                static_cast<const void*>(socket.get()));
  if (const int code = receive_now(socket); code != 0) {
    log_error_fmt("[BridgePool #{}] Cannot continue receiving data from socket {}: {}", id.value(),
                  static_cast<const void*>(socket.get()), velquor_error_to_string(code));
    socket->set_flag(BridgePoolSocket::kFailed);
  }
}

bool BridgePool::has_other_working_socket(const BridgePoolSocket& socket) const {
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    const std::shared_ptr<BridgePoolSocket>& other = sockets.at(i);
    if (other && other.get() != &socket && !other->has_flag(BridgePoolSocket::kClosed) &&
        !other->has_flag(BridgePoolSocket::kFailed)) {
      return true;
    }
  }
  return false;
}

int BridgePool::receive_data_from_tcp_bridge(const std::shared_ptr<BridgePoolSocket>& socket) {
  if (socket->has_flag(BridgePoolSocket::kClosed)) return VELQUOR_E_CLOSED;
  Buffer& buffer = socket->receive_buffer;
  const std::size_t offset = buffer.size();
  if (offset < buffer.capacity()) {
    buffer.resize(buffer.capacity());
  } else {
    if (offset > kMaxTcpReceiveBuffer) return VELQUOR_E_NO_BUFFER_SPACE;
    buffer.resize(offset + kTcpReceiveGrowth);
  }
  auto* tcp = socket->as_nullable_tcp();
  if (tcp == nullptr) return VELQUOR_E_CLOSED;
  tcp->async_read_some(boost::asio::buffer(buffer.data() + offset, buffer.size() - offset),
                       [self = shared_from_this(), socket, offset](
                           const boost::system::error_code& error, std::size_t transferred) {
                         self->on_tcp_bridge_sent_data(socket, error, offset, transferred);
                       });
  return 0;
}

void BridgePool::on_tcp_bridge_sent_data(const std::shared_ptr<BridgePoolSocket>& socket,
                                         const boost::system::error_code& error, std::size_t offset,
                                         std::size_t transferred) {
  const TimePoint time = now();
  if (is_closed()) return;
  if (error) {
    // After the game's FIN a bridge's end of stream ends the pool only when no other socket
    // can carry what is still unconfirmed; otherwise it is one failed socket like any other.
    if (error == boost::asio::error::eof && (flags & kAppSentFin) != 0 &&
        !has_other_working_socket(*socket)) {
      close("Bridge closed connection with TCP FIN and app has sent TCP FIN");
    } else if (log_enabled()) {
      log_error(socket, "Cannot receive packet", error);
    }
    socket->set_flag(BridgePoolSocket::kFailed);
    return;
  }
  try {
    socket->last_received_at = time;
    socket->bytes_received.fetch_add(transferred);
    Buffer& buffer = socket->receive_buffer;
    buffer.resize(offset + transferred);
    // Packets are walked by offset and the unread rest moves to the front once per read: one
    // erase per packet would make draining a large read quadratic.
    std::size_t consumed = 0;
    while (!is_closed() && !socket->has_flag(BridgePoolSocket::kClosed)) {
      const auto extracted = pp::PacketBuffer::extract_packet(
          BufferView(buffer.data() + consumed, buffer.size() - consumed));
      if (const auto* packet = std::get_if<pp::PacketBuffer::CompletePacket>(&extracted)) {
        process_packet_from_bridge(socket, BufferView(buffer.data() + consumed, packet->size),
                                   *packet, time);
        // A handler may have closed the socket and dropped its buffer's contents.
        if (buffer.size() < consumed + packet->size) {
          consumed = 0;
          break;
        }
        consumed += packet->size;
        continue;
      }
      if (std::holds_alternative<pp::PacketBuffer::Invalid>(extracted)) {
        log_error_fmt("[BridgePool #{}] Received packet from socket {} is corrupted", id.value(),
                      static_cast<const void*>(socket.get()));
        socket->set_flag(BridgePoolSocket::kFailed);
        socket->close();
        return;
      }
      break;
    }
    if (consumed > 0) pp::PacketBuffer::erase_front(buffer, consumed);
    if (is_closed() || socket->has_flag(BridgePoolSocket::kClosed)) return;
    if (const int code = receive_data_from_bridge_now_or_later(socket); code != 0) {
      log_error_fmt("[BridgePool #{}] Cannot receive data from socket {}: {}", id.value(),
                    static_cast<const void*>(socket.get()), velquor_error_to_string(code));
      socket->set_flag(BridgePoolSocket::kFailed);
    }
  } catch (const std::exception& exception) {
    log_error(socket, "Cannot process incoming data", exception);
    socket->set_flag(BridgePoolSocket::kFailed);
  }
}

int BridgePool::receive_data_from_udp_bridge(const std::shared_ptr<BridgePoolSocket>& socket) {
  if (socket->has_flag(BridgePoolSocket::kClosed)) return VELQUOR_E_CLOSED;
  auto* udp = socket->as_nullable_udp();
  if (udp == nullptr) return VELQUOR_E_CLOSED;
  Buffer& buffer = socket->receive_buffer;
  buffer.resize(kUdpReceiveBuffer);
  udp->async_receive(boost::asio::buffer(buffer.data(), buffer.size()),
                     [self = shared_from_this(), socket](const boost::system::error_code& error,
                                                         std::size_t size) {
                       self->on_udp_bridge_sent_data(socket, error, size);
                     });
  return 0;
}

void BridgePool::on_udp_bridge_sent_data(const std::shared_ptr<BridgePoolSocket>& socket,
                                         const boost::system::error_code& error, std::size_t size) {
  const TimePoint time = now();
  if (is_closed()) return;
  if (error) {
    if (error == boost::asio::error::operation_aborted) return;
    log_error(socket, "Cannot receive packet", error);
    socket->set_flag(BridgePoolSocket::kFailed);
    return;
  }
  try {
    socket->last_received_at = time;
    socket->bytes_received.fetch_add(size);
    Buffer& buffer = socket->receive_buffer;
    buffer.resize(size);
    const BufferView view(buffer.data(), buffer.size());
    const auto extracted = pp::PacketBuffer::extract_packet(view);
    if (const auto* packet = std::get_if<pp::PacketBuffer::CompletePacket>(&extracted)) {
      process_packet_from_bridge(socket, subview(view, 0, packet->size), *packet, time);
    } else if (log_enabled()) {
      log_warning_fmt(
          "[BridgePool #{}] Received packet from UDP-socket {} is incomplete or/and corrupted",
          id.value(), static_cast<const void*>(socket.get()));
    }
    if (is_closed() || socket->has_flag(BridgePoolSocket::kClosed)) return;
    if (const int code = receive_data_from_bridge_now_or_later(socket); code != 0) {
      log_error(socket, "Cannot receive packet (initiation)", code);
      socket->set_flag(BridgePoolSocket::kFailed);
    }
  } catch (const std::exception& exception) {
    log_exception("Cannot receive data from UDP bridge", exception);
    // A malformed datagram (e.g. a truncated error message) ends this socket's receive chain.
    socket->set_flag(BridgePoolSocket::kFailed);
  }
}

int BridgePool::process_data_message_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                                 const pp::PacketFields& fields, TimePoint time) {
  const void* address = socket.get();
  const uint64_t number = pp::read_u64(fields.get(pp::field_id::packet_number));
  const BufferView payload = fields.get(pp::field_id::payload);
  if (number != 0 && payload.size() != 0) {
    const uint64_t expected = downstream_order.next();
    // A number far beyond what can be outstanding is a broken or hostile peer: acting on it would
    // make loops and maps as large as the jump.
    if (downstream_order.beyond_window(number)) {
      log_error_fmt(
          "[BridgePool #{}] Packet {} from socket {} is beyond the receive window (expected {})",
          id.value(), number, address, expected);
      fail_socket(socket, "Protocol error");
      return VELQUOR_E_CORRUPTED_PACKET;
    }
    if (is_original_conn_tcp()) {
      DownstreamOrder::TcpArrival arrival;
      try {
        arrival = downstream_order.arrive_tcp(number, payload.data(), payload.size());
      } catch (const std::exception& exception) {
        return and_log_exception("Cannot save out-of-order TCP-packet", exception);
      }
      switch (arrival) {
        case DownstreamOrder::TcpArrival::delivered_before:
          log_debug_fmt("[BridgePool #{}] Received duplicate packet {} from BS via socket {}",
                        id.value(), number, address);
          break;
        case DownstreamOrder::TcpArrival::next:
          log_debug_fmt("[BridgePool #{}] Received new packet {} from BS via socket {} ({} bytes)",
                        id.value(), number, address, payload.size());
          process_payload_from_original_remote_peer(payload.data(), payload.size(), time);
          break;
        case DownstreamOrder::TcpArrival::waiting_already:
          log_debug_fmt(
              "[BridgePool #{}] Received out-of-order duplicate packet {} from BS via socket {}",
              id.value(), number, address);
          break;
        case DownstreamOrder::TcpArrival::over_budget:
          fail_socket(socket, "Too much out-of-order data from the bridges");
          return VELQUOR_E_NO_BUFFER_SPACE;
        case DownstreamOrder::TcpArrival::stored:
          log_debug_fmt(
              "[BridgePool #{}] Store packet {} from socket {} because expected packet {} "
              "(pending: {} packets)",
              id.value(), number, address, expected, downstream_order.waiting_count());
          break;
      }
      // After every arrival, not only after the expected one: a hand-over that failed (the
      // program's handler threw) may have left the next number waiting.
      hand_over_waiting_downstream(time);
      if (arrival == DownstreamOrder::TcpArrival::stored &&
          downstream_order.first_waiting() > downstream_order.next()) {
        const uint64_t last = downstream_order.first_waiting() - 1;
        if (const int code = send_retransmission_request_if_not_requested_yet(
                socket, downstream_order.next(), last, time);
            code != 0) {
          return and_log_error("Cannot send send retransmission request", code);
        }
      }
      if (arrival != DownstreamOrder::TcpArrival::delivered_before) {
        retransmission_requests.arrived(number);
      }
    } else if (is_original_conn_udp()) {
      DownstreamOrder::UdpArrival arrival;
      try {
        arrival = downstream_order.arrive_udp(number, time);
      } catch (const std::exception& exception) {
        return and_log_exception("Cannot remember missing UDP packet number", exception);
      }
      switch (arrival) {
        case DownstreamOrder::UdpArrival::next:
          log_debug_fmt(
              "[BridgePool #{}] Received expected packet {} from BS via socket {} ({} bytes)",
              id.value(), number, address, payload.size());
          break;
        case DownstreamOrder::UdpArrival::ahead:
          log_debug_fmt(
              "[BridgePool #{}] Received out-of-order packet {} from BS via socket {} ({} bytes)",
              id.value(), number, address, payload.size());
          break;
        case DownstreamOrder::UdpArrival::late:
          log_debug_fmt(
              "[BridgePool #{}] Received missing packet {} from BS via socket {} ({} bytes), left "
              "{} missing packets",
              id.value(), number, address, payload.size(), downstream_order.skipped_count());
          break;
        case DownstreamOrder::UdpArrival::duplicate:
          log_debug_fmt("[BridgePool #{}] Received duplicate packet {} from BS via socket {}",
                        id.value(), number, address);
          break;
      }
      if (arrival != DownstreamOrder::UdpArrival::duplicate) {
        process_payload_from_original_remote_peer(payload.data(), payload.size(), time);
      }
    }
  }
  return send_confirmation_if_needed(socket, fields, number, time);
}

void BridgePool::hand_over_waiting_downstream(TimePoint time) {
  while (!is_closed()) {
    const DownstreamOrder::Payload waiting = downstream_order.take_next_waiting();
    if (!waiting) return;
    log_debug_fmt("[BridgePool #{}] Restore pending downstream packet {} (left: {} packets)",
                  id.value(), downstream_order.next() - 1, downstream_order.waiting_count());
    process_payload_from_original_remote_peer(waiting->data(), waiting->size(), time);
  }
}

int BridgePool::send_confirmation_if_needed(const std::shared_ptr<BridgePoolSocket>& socket,
                                            const pp::PacketFields& fields, uint64_t number,
                                            TimePoint time) {
  const BufferView need_confirmation = fields.get(pp::field_id::need_confirmation);
  if (need_confirmation.size() != 0 && need_confirmation[0] != 0 && !is_closed()) {
    if (const int code = send_confirmation(socket, number, time); code != 0) {
      return and_log_error("Cannot send confirmation", code);
    }
  }
  return 0;
}

void BridgePool::process_payload_from_original_remote_peer(const uint8_t* data, std::size_t size,
                                                           TimePoint time) {
  if (is_original_conn_udp()) last_udp_downstream_payload_at = time;
  if (velquor_callback_connection_payload_received != nullptr) {
    velquor_callback_connection_payload_received(*this, data, size);
  } else {
    log_warning_line(
        "Payload received, but callback `velquor_callback_connection_payload_received` is not "
        "defined");
  }
}

void BridgePool::process_tcp_fin_from_original_remote_peer() {
  if ((flags & kDsSentFin) != 0) return;
  log_debug_fmt("[BridgePool #{}] DS sent TCP FIN", id.value());
  flags |= kDsSentFin;
  if (velquor_callback_connection_tcp_fin_received != nullptr) {
    velquor_callback_connection_tcp_fin_received(*this);
  }
  if ((flags & kAppSentFin) != 0) close("App and DS sent TCP FIN");
}

void BridgePool::process_tcp_rst_from_original_remote_peer() {
  if ((rst_flags & 0x01) != 0) return;
  rst_flags |= 0x01;
  if (velquor_callback_connection_tcp_rst_received != nullptr) {
    velquor_callback_connection_tcp_rst_received(*this);
  }
  close("DS sent TCP RST");
}

}  // namespace libvelquor
