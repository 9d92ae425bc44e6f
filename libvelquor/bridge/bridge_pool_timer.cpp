// The one-second housekeeping loop of a bridge pool, the summary of its outbound queue and the
// two closing helpers.
#include "libvelquor/bridge/bridge_pool_timer.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/use_awaitable.hpp>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/bridge/bridge_pool.h"
#include "libvelquor/bridge/bridge_pool_environment.h"
#include "libvelquor/bridge/bridge_pool_socket.h"

namespace libvelquor {

namespace asio = boost::asio;

namespace {

constexpr auto kUseTuple = asio::as_tuple(asio::use_awaitable);

// `now + period`, saturating at the clock's largest value.
std::chrono::steady_clock::time_point saturated_deadline(
    std::chrono::steady_clock::duration period) {
  const auto now = std::chrono::steady_clock::now();
  if (period > std::chrono::steady_clock::time_point::max() - now) {
    return std::chrono::steady_clock::time_point::max();
  }
  return now + period;
}

}  // namespace

asio::awaitable<void> BridgePool::process_timer_events() {
  // The loop keeps the pool alive for as long as it runs.
  const std::shared_ptr<BridgePool> self = shared_from_this();
  auto holder = std::make_shared<BridgePoolTimer>(io_context);
  timer = holder;
  while (!is_closed()) {
    holder->object.expires_at(saturated_deadline(kTimerPeriod));
    const auto [error] = co_await holder->object.async_wait(kUseTuple);
    if (error) {
      // A close cancels the wait after it has set the closed flag: that ends the loop quietly.
      if (!is_closed()) log_error("Cannot wait for the timer", error);
      co_return;
    }
    process_timer_tick(now());
  }
}

void BridgePool::process_timer_tick(TimePoint now) {
  // Failed and silent bridges first. A failure may close the pool; the steps below then find
  // empty slots, and close is idempotent.
  for (std::size_t index = 0; index < sockets.size(); ++index) {
    const std::shared_ptr<BridgePoolSocket> socket = sockets.at(index);
    if (!socket) continue;
    if (socket->has_flag(BridgePoolSocket::kFailed)) {
      process_bridge_failure(index, now);
      continue;
    }
    const auto silence = now - socket->get_last_received_at();
    if (silence >= kSocketInactivity) {
      log_debug_fmt("[BridgePool #{}] Socket {} is inactive {} seconds", id.value(),
                    static_cast<const void*>(socket.get()),
                    std::chrono::duration_cast<std::chrono::seconds>(silence).count());
      process_bridge_failure(index, now);
    }
  }

  if (const Error error = erase_obsolete_outbound_packets(now)) {
    log_error_fmt("[BridgePool #{}] Cannot erase obsolete packets: {}", id.value(), error);
  }
  if (log_enabled()) print_outbound_packets_memory_usage();

  if (const Error error = ensure_data_sequences_integrity(now)) {
    log_error("Cannot ensure data sequences integrity", error);
  }

  if (is_original_conn_udp()) close_if_no_udp_payload(now);

  if (auto env = environment.lock(); env && env->has_packet_lost_handler()) {
    env.reset();
    detect_lost_packets(now);
  }
}

void BridgePool::print_outbound_packets_memory_usage() const {
  std::size_t total = 0;
  std::size_t total_bytes = 0;
  std::size_t confirmed = 0;
  std::size_t confirmed_bytes = 0;
  std::size_t unconfirmed = 0;
  std::size_t unconfirmed_bytes = 0;
  outbound.for_each([&](const std::shared_ptr<OutboundPacket>& packet) {
    const std::size_t size = packet->bytes.size();
    ++total;
    total_bytes += size;
    if (packet->is_confirmed()) {
      ++confirmed;
      confirmed_bytes += size;
    } else {
      ++unconfirmed;
      unconfirmed_bytes += size;
    }
  });
  if (total == 0) {
    // Said on every tick of an idle pool: only at the trace level.
    log_trace_fmt("[BridgePool #{}] No outbound packets", id.value());
  } else if (log_debug_enabled()) {
    std::string line = fmt::format(
        "[BridgePool #{}] Outbound packets: total {} {} ({} bytes), where: ", id.value(), total,
        total == 1 ? "packet" : "packets", total_bytes);
    if (unconfirmed != 0) {
      line += fmt::format("{} unconfirmed data packet{} ({} bytes), ", unconfirmed,
                          unconfirmed == 1 ? "" : "s", unconfirmed_bytes);
    }
    if (confirmed != 0) {
      line += fmt::format("{} confirmed data packet{} ({} bytes), ", confirmed,
                          confirmed == 1 ? "" : "s", confirmed_bytes);
    }
    log_debug_line(line);
  }
  if (unconfirmed != outbound.unconfirmed()) {
    log_warning_fmt(
        "[BridgePool #{}] Cached number of unconfirmed outbound data packets is wrong ({} != {})",
        id.value(), outbound.unconfirmed(), unconfirmed);
  }
}

void BridgePool::close_if_no_udp_payload(TimePoint now) {
  if (now - last_udp_upstream_payload_at >= kUdpSilence &&
      now - last_udp_downstream_payload_at >= kUdpSilence) {
    close("No UDP payload");
  }
}

void BridgePool::process_bridges_inactivity() { close("No alive bridges"); }

}  // namespace libvelquor
