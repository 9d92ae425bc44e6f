#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "libvelquor/base/error.h"
#include "libvelquor/base/ping.h"
#include "libvelquor/base/types.h"
#include "libvelquor/network_map/network_interface.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace libvelquor {

class IcmpEcho;

// Sends one ICMP echo from a local interface to one target and reports its outcome (success, or
// the failure with its library code) and the round-trip time on the I/O thread. One pinger serves
// one echo; always created with std::make_shared.
class IcmpPinger {
 public:
  using Callback = std::function<void(const Error& outcome, Ping round_trip_ms)>;

  // The echo's payload: 32 bytes.
  static constexpr char kPayload[] = "abcdefghijklmnopqrstuvwabcdefghi";
  static constexpr uint32_t kTimeoutMs = 1000;

  explicit IcmpPinger(boost::asio::io_context& io_context);
  ~IcmpPinger();

  IcmpPinger(const IcmpPinger&) = delete;
  IcmpPinger& operator=(const IcmpPinger&) = delete;

  // Starts the echo; `self` owns this pinger and is kept by the pending echo. Version 4 of
  // `target` sends an IPv4 echo, any other an IPv6 one. Returns success when `callback` will run
  // exactly once; otherwise (codes 9, 35 or 49) `callback` is destroyed uncalled.
  Error send_echo(std::shared_ptr<IcmpPinger> self, std::shared_ptr<NetworkInterface> source,
                  const VELQUOR_HOST_ADDRESS& target, Callback callback);

 private:
  boost::asio::io_context& m_io_context;
  // The system's echo channel; present from the first send_echo on.
  std::unique_ptr<IcmpEcho> m_icmp_handle;
};

}  // namespace libvelquor
