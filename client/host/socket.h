#pragma once

#include <chrono>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "client/common/rtt_statistics.h"
#include "libvelquor/bridge/route.h"

namespace libvelquor {
class BridgePool;
class BridgePoolSocket;
struct BridgePoolSocketStartupInfo;
}  // namespace libvelquor

class RTT_SamplesGenerator;
struct BridgeServer;

// The program's record of one bridge socket of the routing library, with its round-trip
// statistics. Made and changed only by the bridge-socket table, under its mutex.
struct Socket {
  explicit Socket(const libvelquor::BridgePoolSocketStartupInfo& info);

  std::weak_ptr<libvelquor::BridgePoolSocket> socket;
  // Its id is the id of the connection the socket serves.
  std::shared_ptr<libvelquor::BridgePool> pool;
  int32_t protocol = 0;  // 2 TCP, 4 UDP
  uint8_t ip_version = 0;
  libvelquor::Route route;
  std::chrono::steady_clock::time_point created_at;
  bool closed = false;
  // The program's record of the first bridge; none until someone assigns it (GUI thread).
  std::shared_ptr<const BridgeServer> bridge_server;
  // The socket's RTT series; none until the table gives it one, none again once it closed.
  RTT_SamplesGenerator* rtt_generator = nullptr;
  int32_t min_rtt = std::numeric_limits<int32_t>::max();
  int32_t max_rtt = std::numeric_limits<int32_t>::min();
  int64_t rtt_count = 0;
  int32_t rtt_sum = 0;
  std::optional<int32_t> last_rtt;
  // Smoothed variation of the RTT (gain 1/16) and the previous RTT (-1 while there is none).
  RttJitter rtt_jitter;
  double jitter = 0;
  int32_t previous_rtt = -1;

  // Adds one measured round trip (milliseconds) to the statistics.
  void add_rtt(uint16_t rtt);
};
