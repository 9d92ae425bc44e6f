#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "libvelquor/base/types.h"
#include "libvelquor/export.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace libvelquor {

// How an echo ended when an answer (or an error report about the request) came back.
enum class IcmpReplyStatus : uint8_t {
  success,
  destination_network_unreachable,
  timed_out,
  ttl_expired,
  other,
};

// What one echo produced. Delivered exactly once, on the I/O context's thread.
struct IcmpEchoResult {
  // Non-empty when waiting for the answer itself failed.
  std::string wait_error;
  // False when nothing came back within the time-out.
  bool has_reply = false;
  IcmpReplyStatus status = IcmpReplyStatus::timed_out;
  // Round-trip time of the answer in whole milliseconds.
  uint32_t round_trip_ms = 0;
};

struct IcmpEchoRequest {
  // Address to send from; version 0 (or an all-zero address) lets the system choose.
  VELQUOR_HOST_ADDRESS source = {};
  uint32_t source_scope_id = 0;
  // Version 4 or 6.
  VELQUOR_HOST_ADDRESS target = {};
  const void* payload = nullptr;
  std::size_t payload_size = 0;
  uint32_t timeout_ms = 1000;
};

// Outcome of starting an echo.
struct IcmpSendOutcome {
  enum Kind : uint8_t {
    started,              // the handler will run once
    network_unreachable,  // the system knows there is no route; nothing was sent
    failed,               // a system call failed; `system_error` tells which
  };
  Kind kind = failed;
  int system_error = 0;
};

// One ICMP echo channel of one IP version, the operating system's side of an ICMP pinger.
class IcmpEcho {
 public:
  using Handler = std::function<void(IcmpEchoResult)>;

  virtual ~IcmpEcho() = default;

  // Prepares the channel for `ip_version` (4 or 6): 0, or the system error number.
  virtual int open(uint8_t ip_version) = 0;
  // Starts one echo on an open channel. Only when the outcome is `started` is `handler` kept and
  // later called once from the I/O context; otherwise it is destroyed uncalled.
  virtual IcmpSendOutcome send(const IcmpEchoRequest& request, Handler handler) = 0;
};

using IcmpEchoFactory = std::function<std::unique_ptr<IcmpEcho>(boost::asio::io_context&)>;

// A new echo channel on `io_context`: the system's, unless a factory was installed.
std::unique_ptr<IcmpEcho> make_icmp_echo(boost::asio::io_context& io_context);

// Replaces the channel maker for the whole process (tests install a scripted one); an empty
// function restores the system's. Not for use while echoes are being started.
VELQUOR_API void set_icmp_echo_factory(IcmpEchoFactory factory);

// Whether this process may send ICMP echoes of IPv4 now (an ICMP datagram or raw socket opens).
// Asked anew each time: a system whose permission changes (net.ipv4.ping_group_range) is seen at
// the next question, without a restart.
bool icmp_echo_available();
// Replaces that answer for the whole process (tests); an empty function restores the system's.
VELQUOR_API void set_icmp_echo_availability(std::function<bool()> probe);

}  // namespace libvelquor
