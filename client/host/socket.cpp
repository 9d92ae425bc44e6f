#include "client/host/socket.h"

#include <algorithm>
#include <cstdlib>

#include "libvelquor/bridge/bridge_pool.h"

Socket::Socket(const libvelquor::BridgePoolSocketStartupInfo& info)
    : socket(info.socket),
      pool(info.pool),
      protocol(info.protocol),
      ip_version(info.ip_version),
      route(info.route),
      created_at(info.created_at) {}

void Socket::add_rtt(uint16_t rtt) {
  const int32_t value = rtt;
  last_rtt = value;
  min_rtt = std::min(min_rtt, value);
  max_rtt = std::max(max_rtt, value);
  ++rtt_count;
  rtt_sum += value;
  rtt_jitter.add(value);
  jitter = rtt_jitter.value();
  previous_rtt = rtt_jitter.previous();
}
