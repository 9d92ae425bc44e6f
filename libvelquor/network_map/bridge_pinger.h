#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

#include "libvelquor/base/borrowed_stop_flag.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/ping.h"
#include "libvelquor/base/types.h"
#include "libvelquor/network_map/bridge_server.h"
#include "libvelquor/network_map/network_interface.h"

namespace libvelquor {

class NetworkMapOwner;
class BridgePingerConnection;

// Measures the round-trip time from one local network interface to one bridge with every
// transport and IP version that the ping-protocol settings ask for: ICMP echo, or a ping/pong
// exchange of the bridge protocol over TCP or UDP. Every measurement goes to both result
// handlers; after the last asynchronous operation `m_on_finished` runs. Lives on the library's
// I/O thread; always created with std::make_shared.
class BridgePinger : public std::enable_shared_from_this<BridgePinger> {
 public:
  // The creator's data, recovered by dynamic cast.
  class UserData {
   public:
    virtual ~UserData() = default;
  };

  // (pinger, protocol code 1 ICMP / 2 TCP / 4 UDP, IP version 4 or 6, round-trip time in ms);
  // 1000 ms means no answer.
  using ResultHandler = void (*)(BridgePinger& pinger, int protocol, uint8_t ip_version,
                                 Ping round_trip_ms);

  static constexpr int kProtocolIcmp = 1;
  static constexpr int kProtocolTcp = 2;
  static constexpr int kProtocolUdp = 4;

  BridgePinger(std::shared_ptr<const BridgeServer> bridge,
               std::shared_ptr<NetworkInterface> network_interface);
  ~BridgePinger();

  BridgePinger(const BridgePinger&) = delete;
  BridgePinger& operator=(const BridgePinger&) = delete;

  // Starts every sub-pinger and returns at once; results arrive later through the handlers.
  Error start(const std::shared_ptr<NetworkMapOwner>& owner, const BorrowedStopFlag& stop_flag);

  // The default first result handler: an answer below 1000 ms sets `m_reachable`.
  static void mark_reachable(BridgePinger& pinger, int protocol, uint8_t ip_version,
                             Ping round_trip_ms);
  // "ICMP4", "TCP6", ... or an empty text for any other combination.
  static const char* protocol_text(int protocol, uint8_t ip_version);

  std::shared_ptr<const BridgeServer> m_bridge;
  std::shared_ptr<NetworkInterface> m_network_interface;
  // Requests per TCP or UDP connection, and that connection's time-out in seconds.
  uint8_t m_attempts = 1;
  // Asynchronous operations of all sub-pingers not completed yet.
  uint8_t m_pending = 0;
  bool m_reachable = false;
  // The pinger that the creator's `m_on_finished` starts next; never read here.
  std::shared_ptr<BridgePinger> m_next;
  std::shared_ptr<UserData> m_user_data;
  // Entry 1 is set by every creator before start().
  std::array<ResultHandler, 2> m_result_handlers = {&mark_reachable, nullptr};
  std::function<void(BridgePinger&)> m_on_finished;

 private:
  friend class BridgePingerConnection;

  Error ping_using_icmp(const std::shared_ptr<NetworkMapOwner>& owner,
                        const VELQUOR_HOST_ADDRESS& target);
  Error ping_using_tcp(const std::shared_ptr<NetworkMapOwner>& owner,
                       const VELQUOR_HOST_ADDRESS& target, const BorrowedStopFlag& stop_flag);
  Error ping_using_udp(const std::shared_ptr<NetworkMapOwner>& owner,
                       const VELQUOR_HOST_ADDRESS& target, const BorrowedStopFlag& stop_flag);

  void call_result_handlers(int protocol, uint8_t ip_version, Ping round_trip_ms);
  // Ends one completion: `m_on_finished` once nothing is pending any more.
  void finish_if_idle();
};

// The process-wide number of the next UDP ping request (never 0).
uint32_t next_bridge_ping_packet_number();

}  // namespace libvelquor
