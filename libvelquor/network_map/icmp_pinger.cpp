/*
 * Sends a single ICMP echo and turns what comes back into a library error and a ping. Failures
 * before the echo is under way are returned directly; once it has started, the outcome arrives
 * through the callback alone. The echo channel belongs to the pinger, and the handler given to
 * that channel holds the pinger, so neither goes away while the handler is kept.
 */
#include "libvelquor/network_map/icmp_pinger.h"

#include <algorithm>
#include <boost/asio/io_context.hpp>
#include <boost/endian/conversion.hpp>
#include <cstring>
#include <utility>

#include "libvelquor/base/error_codes.h"
#include "libvelquor/base/log.h"
#include "libvelquor/platform/icmp_echo.h"

namespace libvelquor {

namespace {

Error outcome_of_status(IcmpReplyStatus status) {
  switch (status) {
    case IcmpReplyStatus::success:
      return Error::success();
    case IcmpReplyStatus::destination_network_unreachable:
      return Error::from_code(VELQUOR_E_NETWORK_UNREACHABLE);
    case IcmpReplyStatus::timed_out:
    // An echo whose hop limit ran out is reported like one that got no answer in time.
    case IcmpReplyStatus::ttl_expired:
      return Error::from_code(VELQUOR_E_TIMEOUT);
    case IcmpReplyStatus::other:
      break;
  }
  return Error::from_code(VELQUOR_E_UNDERLYING_LIBRARY);
}

Ping ping_of(uint32_t milliseconds) {
  // Capped before the cast, so a very long round trip becomes kMaxPing.
  return static_cast<Ping>(std::min<uint32_t>(milliseconds, static_cast<uint32_t>(kMaxPing)));
}

}  // namespace

IcmpPinger::IcmpPinger(boost::asio::io_context& io_context) : m_io_context(io_context) {}

IcmpPinger::~IcmpPinger() = default;

Error IcmpPinger::send_echo(std::shared_ptr<IcmpPinger> self,
                            std::shared_ptr<NetworkInterface> source,
                            const VELQUOR_HOST_ADDRESS& target, Callback callback) {
  // The handle is set before opening and not cleared on failure, so a second call is refused even
  // when the first one failed.
  if (m_icmp_handle) {
    log_error_line("ICMP-pinger has been already started");
    return Error::from_code(VELQUOR_E_ALREADY_IN_PROGRESS);
  }
  const bool ipv4 = target.version == 4;
  m_icmp_handle = make_icmp_echo(m_io_context);
  if (const int error = m_icmp_handle->open(ipv4 ? 4 : 6); error != 0) {
    printf_error_line("Cannot create ICMP-ping: error %u", static_cast<unsigned>(error));
    return Error::from_code(VELQUOR_E_UNDERLYING_LIBRARY);
  }

  IcmpEchoRequest request;
  if (ipv4) {
    request.target.version = 4;
    request.target.ipv4 = target.ipv4;
    // The interface's address is in network order; no address lets the system choose.
    if (source && source->ipv4 != 0) {
      request.source.version = 4;
      request.source.ipv4 = boost::endian::big_to_native(source->ipv4);
    }
  } else {
    request.target.version = 6;
    std::memcpy(request.target.ipv6, target.ipv6, 16);
    // An IPv6 address of sixteen zero bytes counts as none, and the request's source is then left
    // unset.
    if (source && std::any_of(source->ipv6.begin(), source->ipv6.end(),
                              [](uint8_t byte) { return byte != 0; })) {
      request.source.version = 6;
      std::memcpy(request.source.ipv6, source->ipv6.data(), 16);
      request.source_scope_id = source->ipv6_scope_id;
    }
  }
  request.payload = kPayload;
  // Leaves out the terminating zero of the string literal: 33 - 1 = 32 bytes.
  request.payload_size = sizeof(kPayload) - 1;
  request.timeout_ms = kTimeoutMs;

  const IcmpSendOutcome outcome = m_icmp_handle->send(
      request, [self = std::move(self), callback = std::move(callback)](IcmpEchoResult result) {
        Error outcome = Error::success();
        // Stays the reported ping when the wait fails or no reply comes.
        Ping round_trip = kNoAnswerPing;
        if (!result.wait_error.empty()) {
          log_error_fmt("Cannot wait for ICMP-event: {}", result.wait_error);
          outcome = Error::from_code(VELQUOR_E_UNDERLYING_LIBRARY);
        } else if (!result.has_reply) {
          outcome = Error::from_code(VELQUOR_E_TIMEOUT);
        } else {
          outcome = outcome_of_status(result.status);
          // Any reply carries its time, even one whose status is a failure such as an unreachable
          // network.
          round_trip = ping_of(result.round_trip_ms);
        }
        callback(outcome, round_trip);
      });
  switch (outcome.kind) {
    case IcmpSendOutcome::started:
      return Error::success();
    case IcmpSendOutcome::network_unreachable:
      return Error::from_code(VELQUOR_E_NETWORK_UNREACHABLE);
    case IcmpSendOutcome::failed:
      break;
  }
  log_error_fmt("Cannot send ICMP-echo: error {}", static_cast<unsigned>(outcome.system_error));
  return Error::from_code(VELQUOR_E_UNDERLYING_LIBRARY);
}

}  // namespace libvelquor
