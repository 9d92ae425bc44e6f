// Downstream data path of a bridge pool: the packets its sockets read, delivered to the program
// in order (TCP) or without duplicates (UDP).
#include <stdexcept>
#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor {

namespace pp = proxy_protocol;

Error BridgePool::take_bridge_packet(const std::shared_ptr<BridgePoolSocket>& socket,
                                     BufferView packet,
                                     const pp::PacketBuffer::CompletePacket& info, TimePoint time) {
  return process_packet_from_bridge(socket, packet, info, time);
}

bool BridgePool::take_bridge_stream_end(const std::shared_ptr<BridgePoolSocket>& socket) {
  // After the game's FIN a bridge's end of stream ends the pool only when no other socket can
  // carry what is still unconfirmed; otherwise it is one failed socket like any other.
  if ((flags & kAppSentFin) == 0 || has_other_working_socket(*socket)) return false;
  close("Bridge closed connection with TCP FIN and app has sent TCP FIN");
  return true;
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

Error BridgePool::process_data_message_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                                   const pp::PacketFields& fields, TimePoint time) {
  const void* address = socket.get();
  const uint64_t number = pp::read_u64(fields.get(pp::field_id::packet_number));
  const BufferView payload = fields.get(pp::field_id::payload);
  if (number != 0 && payload.size() != 0) {
    const uint64_t expected = downstream_order.next();
    // A TCP stream cannot hold data that far ahead of its gap: the peer is broken or hostile. A
    // UDP flow's jump is a loss burst and goes on past it; only the counter's last number, which
    // leaves no room for a next one, is refused.
    const bool refused = is_original_conn_tcp() ? downstream_order.beyond_window(number)
                                                : !DownstreamOrder::udp_number_usable(number);
    if (refused) {
      log_error_fmt(
          "[BridgePool #{}] Packet {} from socket {} is beyond the receive window (expected {})",
          id.value(), number, address, expected);
      fail_socket(socket, "Protocol error");
      return Error::from_code(VELQUOR_E_CORRUPTED_PACKET);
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
          ++carried.duplicates;
          log_trace_fmt("[BridgePool #{}] Received duplicate packet {} from BS via socket {}",
                        id.value(), number, address);
          break;
        case DownstreamOrder::TcpArrival::next:
          log_trace_fmt("[BridgePool #{}] Received new packet {} from BS via socket {} ({} bytes)",
                        id.value(), number, address, payload.size());
          process_payload_from_original_remote_peer(payload.data(), payload.size(), time);
          break;
        case DownstreamOrder::TcpArrival::waiting_already:
          ++carried.duplicates;
          log_trace_fmt(
              "[BridgePool #{}] Received out-of-order duplicate packet {} from BS via socket {}",
              id.value(), number, address);
          break;
        case DownstreamOrder::TcpArrival::over_budget:
          fail_socket(socket, "Too much out-of-order data from the bridges");
          return Error::from_code(VELQUOR_E_NO_BUFFER_SPACE);
        case DownstreamOrder::TcpArrival::stored:
          ++carried.out_of_order;
          log_trace_fmt(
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
        if (Error error = send_retransmission_request_if_not_requested_yet(
                socket, downstream_order.next(), last, time)) {
          return and_log_error("Cannot send send retransmission request", std::move(error));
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
          log_trace_fmt(
              "[BridgePool #{}] Received expected packet {} from BS via socket {} ({} bytes)",
              id.value(), number, address, payload.size());
          break;
        case DownstreamOrder::UdpArrival::ahead:
          ++carried.out_of_order;
          log_trace_fmt(
              "[BridgePool #{}] Received out-of-order packet {} from BS via socket {} ({} bytes)",
              id.value(), number, address, payload.size());
          break;
        case DownstreamOrder::UdpArrival::late:
          ++carried.out_of_order;
          log_trace_fmt(
              "[BridgePool #{}] Received missing packet {} from BS via socket {} ({} bytes), left "
              "{} missing packets",
              id.value(), number, address, payload.size(), downstream_order.skipped_count());
          break;
        case DownstreamOrder::UdpArrival::duplicate:
          ++carried.duplicates;
          log_trace_fmt("[BridgePool #{}] Received duplicate packet {} from BS via socket {}",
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
    log_trace_fmt("[BridgePool #{}] Restore pending downstream packet {} (left: {} packets)",
                  id.value(), downstream_order.next() - 1, downstream_order.waiting_count());
    process_payload_from_original_remote_peer(waiting->data(), waiting->size(), time);
  }
}

Error BridgePool::send_confirmation_if_needed(const std::shared_ptr<BridgePoolSocket>& socket,
                                              const pp::PacketFields& fields, uint64_t number,
                                              TimePoint time) {
  const BufferView need_confirmation = fields.get(pp::field_id::need_confirmation);
  if (need_confirmation.size() != 0 && need_confirmation[0] != 0 && !is_closed()) {
    if (Error error = send_confirmation(socket, number, time)) {
      return and_log_error("Cannot send confirmation", std::move(error));
    }
  }
  return Error::success();
}

void BridgePool::process_payload_from_original_remote_peer(const uint8_t* data, std::size_t size,
                                                           TimePoint time) {
  if (is_original_conn_udp()) last_udp_downstream_payload_at = time;
  ++carried.down_packets;
  carried.down_bytes += size;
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
