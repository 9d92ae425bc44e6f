// Upstream data path of a bridge pool: payload, FIN and RST of the original connection towards
// the bridges, and the flow control of the original connection.
#include <algorithm>
#include <limits>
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

namespace {

// How far the newest upstream packet may run ahead of the oldest one no bridge has confirmed. The
// bridges confirm packets that arrive after a gap, so the unconfirmed count alone does not stop a
// sender whose gap waits for retransmission; past the receiver's window it would be refused.
constexpr uint64_t kUpstreamRunAhead = BridgePool::kReceiveWindow / 2;

bool run_ahead_exhausted(const OutboundQueue& queue, uint64_t last_number) {
  const std::optional<uint64_t> oldest = queue.oldest_unconfirmed_number();
  return oldest && last_number - *oldest >= kUpstreamRunAhead;
}

}  // namespace

int BridgePool::send_payload(const uint8_t* data, std::size_t size) {
  return queue_payload(data, size).code();
}

Error BridgePool::queue_payload(const uint8_t* data, std::size_t size) {
  const TimePoint time = now();
  if (is_original_conn_udp()) last_udp_upstream_payload_at = time;
  const std::size_t limit = is_tcp_over_unreliable_bridges()
                                ? kUnreliableChunkSize
                                : std::numeric_limits<std::size_t>::max();
  std::size_t offset = 0;
  while (offset < size) {
    const std::size_t chunk = std::min(size - offset, limit);
    if (last_upstream_number == std::numeric_limits<uint64_t>::max()) {
      return Error::from_code(VELQUOR_E_LIFETIME_EXCEEDED);
    }
    const uint64_t number = ++last_upstream_number;
    const std::size_t reserve = chunk + pp::kReserveDataOverhead;
    std::size_t written = 0;
    Result<std::shared_ptr<OutboundPacket>> made =
        make_shared_outbound_packet(pp::message_code::data, reserve, time, &written);
    if (Error* error = std::get_if<Error>(&made)) {
      return and_log_error("Cannot make data packet", std::move(*error));
    }
    const std::shared_ptr<OutboundPacket> packet =
        std::move(std::get<std::shared_ptr<OutboundPacket>>(made));
    {
      auto writer = pp::PacketBufferWriter::borrow(packet->bytes.data(), reserve);
      writer.resize(written);
      if (Error error = writer.add_u64_field(pp::field_id::packet_number, number)) {
        return and_log_error("Cannot add packet number", std::move(error));
      }
      if (Error error = writer.add_bytes_field(pp::field_id::payload, data + offset, chunk)) {
        return and_log_error("Cannot add payload", std::move(error));
      }
      if (Error error = writer.add_u8_field(pp::field_id::need_confirmation, 1)) {
        return and_log_error("Cannot add confirmation flag", std::move(error));
      }
      written = writer.size();
    }
    packet->bytes.resize(written);
    packet->number = number;
    if (log_enabled()) print_packet_writer_usage(written, reserve, "data packet");
    for (const auto& socket : sockets) {
      if (socket) packet->deliveries.push_back(Delivery{socket, 0, false, false});
    }
    log_trace_fmt(
        "[BridgePool #{}] Send new packet {} from original connection to BS ({} bytes of payload)",
        id.value(), number, chunk);
    if (Error error = send_to_bridges(packet, time, nullptr)) {
      return and_log_error("Cannot enqueue data packet", std::move(error));
    }
    outbound.count_unconfirmed();
    ++carried.up_packets;
    carried.up_bytes += chunk;
    offset += chunk;
  }
  if ((flags & (kOriginalTcp | kUpstreamPaused)) == kOriginalTcp &&
      (outbound.unconfirmed() >= kPauseThreshold ||
       run_ahead_exhausted(outbound, last_upstream_number))) {
    flags |= kUpstreamPaused;
    log_trace_fmt("[BridgePool #{}] Pause getting data from app", id.value());
    report_upstream_buffer_state(false);
  }
  return Error::success();
}

void BridgePool::report_upstream_buffer_state(bool ready) {
  if (velquor_callback_connection_upstream_buffer_state_changed != nullptr) {
    velquor_callback_connection_upstream_buffer_state_changed(*this, ready);
  } else {
    log_warning_line(
        "Callback `velquor_callback_connection_upstream_buffer_state_changed` is not defined");
  }
}

void BridgePool::resume_upstream_if_possible() {
  if ((flags & kUpstreamPaused) == 0 || outbound.unconfirmed() >= kPauseThreshold) return;
  if (run_ahead_exhausted(outbound, last_upstream_number)) return;
  flags &= static_cast<uint8_t>(~kUpstreamPaused);
  log_trace_fmt("[BridgePool #{}] Resume getting data from a proxied app", id.value());
  report_upstream_buffer_state(true);
}

Error BridgePool::send_to_bridges(const std::shared_ptr<OutboundPacket>& packet, TimePoint time,
                                  const std::shared_ptr<BridgePoolSocket>&) {
  outbound.add(packet);
  std::shared_ptr<BridgePool> self = shared_from_this();
  bool raised = false;
  bool accepted = false;
  for (std::size_t i = 0; i < sockets.size(); ++i) {
    // A callback fired by a socket may close the pool and empty the slots.
    std::shared_ptr<BridgePoolSocket> socket = sockets.at(i);
    if (!socket) continue;
    try {
      socket->enqueue(packet);
      socket->activate_sender();
      accepted = true;
    } catch (const std::exception& exception) {
      log_error(socket, "Cannot active sender", exception);
      raised = true;
    }
  }
  if (raised && !accepted) return and_log_error("No one socket sent the packet", kNoBridgeSocket);
  last_sent_to_bridges_at = time;
  return Error::success();
}

Error BridgePool::send_control_packet(uint32_t message_code, TimePoint time) {
  Result<std::shared_ptr<OutboundPacket>> made =
      make_shared_outbound_packet(message_code, pp::kReserveWithoutOwnFields, time);
  if (Error* error = std::get_if<Error>(&made)) return std::move(*error);
  return send_to_bridges(std::get<std::shared_ptr<OutboundPacket>>(made), time, nullptr);
}

void BridgePool::suspend_downstream(int32_t milliseconds) {
  const TimePoint time = now();
  const auto delay = std::chrono::milliseconds(std::min(milliseconds, kMaxDownstreamSuspensionMs));
  for (const auto& socket : sockets) {
    if (socket) socket->suspend_receiving_until(time + delay);
  }
}

void BridgePool::send_tcp_fin() {
  flags |= kAppSentFin;
  log_debug_fmt("[BridgePool #{}] Send TCP FIN to DS", id.value());
  if (const Error error = send_control_packet(pp::message_code::tcp_fin, now())) {
    log_error_fmt("[BridgePool #{}] Cannot send TCP FIN packet: {}", id.value(), error);
  }
  if ((flags & kDsSentFin) != 0) close("DS and app sent TCP FIN");
}

void BridgePool::send_tcp_rst() {
  log_debug_fmt("[BridgePool #{}] Send TCP RST to DS", id.value());
  if (const Error error = send_control_packet(pp::message_code::tcp_rst, now())) {
    log_error_fmt("[BridgePool #{}] Cannot send TCP RST packet: {}", id.value(), error);
  }
  close("Sent TCP RST to DS");
}

}  // namespace libvelquor
