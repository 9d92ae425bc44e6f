// Reliability of a bridge pool: confirmations, retransmission requests, keep-alive, expiry of
// outbound data packets and loss detection.
#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_callbacks.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"
#include "libvelquor/wire/proxy_protocol.h"

namespace libvelquor {

namespace pp = proxy_protocol;

namespace {

constexpr std::chrono::seconds kKeepAliveSilence{1};
constexpr std::chrono::seconds kBridgesDeadSilence{10};
constexpr std::chrono::seconds kLossAge{1};

// Writes the fields after the common header of `packet`; the writer's failure text is logged by
// the caller with its own wording.
template <typename Write>
Error write_fields(Buffer& bytes, std::size_t reserve, std::size_t written, Write&& write) {
  auto writer = pp::PacketBufferWriter::borrow(bytes.data(), reserve);
  writer.resize(written);
  Error error = write(writer);
  bytes.resize(writer.size());
  return error;
}

}  // namespace

Error BridgePool::send_confirmation(const std::shared_ptr<BridgePoolSocket>& socket,
                                    uint64_t number, TimePoint time) {
  std::size_t written = 0;
  Result<std::shared_ptr<OutboundPacket>> made = make_shared_outbound_packet(
      pp::message_code::confirmation, pp::kReserveConfirmation, time, &written);
  if (Error* error = std::get_if<Error>(&made)) return std::move(*error);
  const std::shared_ptr<OutboundPacket>& packet = std::get<std::shared_ptr<OutboundPacket>>(made);
  Error error = write_fields(packet->bytes, pp::kReserveConfirmation, written, [&](auto& writer) {
    if (writer.add_u64_field(pp::field_id::confirmed_number, number)) {
      return and_log_error("Cannot add confirmed packet number", VELQUOR_E_MESSAGE_TOO_LONG);
    }
    return Error::success();
  });
  if (error) return error;
  if (log_enabled()) {
    print_packet_writer_usage(packet->bytes.size(), pp::kReserveConfirmation, "confirmation");
  }
  return send_to_bridges(packet, time, socket);
}

Error BridgePool::process_confirmation(const std::shared_ptr<BridgePoolSocket>& socket,
                                       const pp::PacketFields& fields, TimePoint time) {
  const BufferView field = fields.get(pp::field_id::confirmed_number);
  if (!is_present(field)) return Error::from_code(VELQUOR_E_INVALID_REMOTE_DATA);
  const uint64_t number = pp::read_u64(field);
  const bool found = outbound.confirm(
      number, socket.get(), time,
      [&](Ping rtt) {
        if (velquor_callback_connection_socket_rtt_measured != nullptr) {
          velquor_callback_connection_socket_rtt_measured(socket, rtt);
        }
      },
      [&](Ping rtt, bool first, bool complete) {
        if (log_trace_enabled()) {
          const std::string left =
              outbound.unconfirmed() != 0
                  ? fmt::format(" (left: {} unconfirmed packets)", outbound.unconfirmed())
                  : std::string();
          log_trace_fmt(
              "[BridgePool #{}] Received {} confirmation for outbound packet {} via socket {} "
              "(RTT: {} ms){}",
              id.value(), first ? "first" : "duplicate", number,
              static_cast<const void*>(socket.get()), rtt, left);
        }
        if (first) process_measured_rtt(rtt);
        if (complete) {
          log_trace_fmt("[BridgePool #{}] Delete fully confirmed outbound data packet {}",
                        id.value(), number);
        }
      },
      [](const std::shared_ptr<BridgePoolSocket>& target) {
        return target && !target->has_flag(BridgePoolSocket::kClosed);
      });
  if (found) resume_upstream_if_possible();
  return Error::success();
}

void BridgePool::process_measured_rtt(Ping rtt) {
  if (velquor_callback_connection_ping_measured != nullptr) {
    velquor_callback_connection_ping_measured(*this, rtt);
  }
}

Error BridgePool::send_retransmission_request(uint64_t first, uint64_t last, TimePoint time) {
  std::size_t written = 0;
  Result<std::shared_ptr<OutboundPacket>> made = make_shared_outbound_packet(
      pp::message_code::retransmission_request, pp::kReserveRetransmissionRequest, time, &written);
  if (Error* error = std::get_if<Error>(&made)) return std::move(*error);
  const std::shared_ptr<OutboundPacket>& packet = std::get<std::shared_ptr<OutboundPacket>>(made);
  Error error =
      write_fields(packet->bytes, pp::kReserveRetransmissionRequest, written, [&](auto& writer) {
        if (writer.add_u64_field(pp::field_id::first_expected_number, first)) {
          return and_log_error("Cannot add first expected packet number",
                               VELQUOR_E_MESSAGE_TOO_LONG);
        }
        if (writer.add_u64_field(pp::field_id::last_expected_number, last)) {
          return and_log_error("Cannot add last expected packet number",
                               VELQUOR_E_MESSAGE_TOO_LONG);
        }
        return Error::success();
      });
  if (error) return error;
  log_trace_fmt("[BridgePool #{}] Request to retransmit packets {}..{}", id.value(), first, last);
  return send_to_bridges(packet, time, nullptr);
}

Error BridgePool::send_retransmission_request_if_ranges_defined(
    const std::shared_ptr<BridgePoolSocket>& socket, uint64_t first, uint64_t last,
    TimePoint time) {
  if (first == 0 || last == 0) return Error::success();
  if (Error error = send_retransmission_request(first, last, time)) {
    return and_log_error("Cannot send retransmission request", std::move(error));
  }
  try {
    retransmission_requests.add(socket.get(), {first, last});
  } catch (const std::exception& exception) {
    log_error_fmt("[BridgePool #{}] Cannot save retransmitted packet: {}", id.value(),
                  exception.what());
    return Error::from_code(VELQUOR_E_EXCEPTION);
  }
  return Error::success();
}

Error BridgePool::send_retransmission_request_if_not_requested_yet(
    const std::shared_ptr<BridgePoolSocket>& socket, uint64_t first, uint64_t last,
    TimePoint time) {
  for (const auto& run : retransmission_requests.unrequested(socket.get(), first, last)) {
    if (Error error =
            send_retransmission_request_if_ranges_defined(socket, run.first, run.last, time)) {
      return error;
    }
  }
  return Error::success();
}

Error BridgePool::process_retransmission_request(const std::shared_ptr<BridgePoolSocket>& socket,
                                                 const pp::PacketFields& fields, TimePoint time) {
  if (outbound.unconfirmed() == 0) return Error::success();
  const BufferView first_field = fields.get(pp::field_id::first_expected_number);
  if (!is_present(first_field)) {
    return and_log_error(socket, "First expected packet number not found",
                         VELQUOR_E_INCOMPLETE_PACKET);
  }
  const BufferView last_field = fields.get(pp::field_id::last_expected_number);
  if (!is_present(last_field)) {
    return and_log_error(socket, "Last expected packet number not found",
                         VELQUOR_E_INCOMPLETE_PACKET);
  }
  const uint64_t first = pp::read_u64(first_field);
  const uint64_t last = pp::read_u64(last_field);
  log_trace_fmt(
      "[BridgePool #{}] Received retransmission request from socket {} for packets {}..{}",
      id.value(), static_cast<const void*>(socket.get()), first, last);
  // Resending only appends to socket queues, never to the outbound queue (the packets are queued
  // already), so walking a snapshot under the immutable borrow is safe.
  const std::vector<std::shared_ptr<OutboundPacket>> resend =
      outbound.select([&](const OutboundPacket& packet) {
        if (packet.is_confirmed()) return false;
        const uint64_t number = packet.number.value();
        return number >= first && number <= last;
      });
  for (const auto& packet : resend) {
    log_trace_fmt("[BridgePool #{}] Add packet {} to the retransmission queue", id.value(),
                  packet->number.value());
    ++carried.resent;
    send_to_bridges(packet, time, nullptr);
  }
  return Error::success();
}

void BridgePool::process_keep_alive_request(const std::shared_ptr<BridgePoolSocket>& socket,
                                            TimePoint time) {
  std::vector<std::shared_ptr<OutboundPacket>> queued;
  if (is_tcp_over_unreliable_bridges()) {
    queued = outbound.select([](const OutboundPacket&) { return true; });
  }
  if (!queued.empty()) {
    log_debug_fmt(
        "[BridgePool #{}] Resend all queued packets instead of keep-alive response, because just "
        "unreliable bridges is used for reliable connection...",
        id.value());
    for (const auto& packet : queued) {
      ++carried.resent;
      if (const Error error = send_to_bridges(packet, time, nullptr)) {
        log_error(socket, "Cannot resend queued packets", error);
        return;
      }
    }
  }
  // The bridges ask about once a second per pool: a line each only at the trace level.
  log_trace_fmt("[BridgePool #{}] Send keep-alive response to socket {}", id.value(),
                static_cast<const void*>(socket.get()));
  if (const Error error = send_control_packet(pp::message_code::keep_alive_response, time)) {
    log_error_fmt("[BridgePool #{}] Cannot send keep-alive response: {}", id.value(), error);
  }
}

void BridgePool::processKeepAliveResponse() {
  log_trace_fmt("[BridgePool #{}] Received keep-alive response", id.value());
}

Error BridgePool::ensure_data_sequences_integrity(TimePoint time) {
  if (time - last_received_from_bridges_at >= kBridgesDeadSilence) {
    close("No alive bridges");
  } else if (time - last_received_from_bridges_at >= kKeepAliveSilence &&
             time - last_sent_to_bridges_at >= kKeepAliveSilence) {
    log_trace_fmt("[BridgePool #{}] Send keep-alive request", id.value());
    send_control_packet(pp::message_code::keep_alive_request, time);
  }
  if (!retransmission_requests.empty() && is_tcp_over_unreliable_bridges()) {
    const uint64_t number = *retransmission_requests.lowest();
    if (Error error = send_retransmission_request(number, number, time)) {
      return and_log_error("Cannot re-request lost TCP packets", std::move(error));
    }
  }
  return Error::success();
}

Error BridgePool::erase_obsolete_outbound_packets(TimePoint time) {
  outbound.erase_obsolete(time, is_original_conn_tcp(), [&](const OutboundPacket& packet) {
    if (log_enabled()) {
      log_warning_fmt("[BridgePool #{}] Delete obsolete UDP data packet {}", id.value(),
                      packet.number.value_or(0));
    }
  });
  return Error::success();
}

void BridgePool::detect_lost_packets(TimePoint time) {
  auto env = environment.lock();
  if (!env || !env->has_packet_lost_handler()) return;
  std::shared_ptr<BridgePool> self = shared_from_this();
  outbound.for_each([&](const std::shared_ptr<OutboundPacket>& packet) {
    for (Delivery& delivery : packet->deliveries) {
      if (delivery.confirmed || delivery.lost_reported) continue;
      if (time - packet->created_at < kLossAge) break;
      std::shared_ptr<BridgePoolSocket> socket = delivery.socket.lock();
      if (!socket) continue;
      delivery.lost_reported = true;
      try {
        env->report_packet_lost(self, socket, packet);
      } catch (const std::exception& exception) {
        log_error_fmt("[BridgePool #{}] Exception in user handler for on-packet-lost: {}",
                      id.value(), exception.what());
      }
    }
  });
}

void BridgePool::set_need_confirmation_to_false_in_all_outbound_data_packets() {
  outbound.for_each_mutable([&](const std::shared_ptr<OutboundPacket>& packet) {
    log_trace_fmt("[BridgePool #{}] Cancel confirmation for packet {}", id.value(),
                  packet->number.value_or(0));
    const BufferView view(packet->bytes.data(), packet->bytes.size());
    const BufferView field = pp::PacketBuffer::find_field(view, pp::field_id::need_confirmation);
    if (field.size() == 0) return;
    packet->bytes[static_cast<std::size_t>(field.data() - packet->bytes.data())] = 0;
  });
}

}  // namespace libvelquor
