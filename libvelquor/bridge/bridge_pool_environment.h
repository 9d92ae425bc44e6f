#pragma once

#include <chrono>
#include <memory>

#include "libvelquor/network_map/ids.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace libvelquor {

class BridgePool;
class BridgePoolSocket;
struct OutboundPacket;

// What a bridge pool needs of the library object that created it: the I/O context its sockets run
// on, the clock, the settings it reads, the packet-loss hook and the return of its id. The API
// implements it; tests implement it with a manual clock.
class BridgePoolEnvironment {
 public:
  virtual ~BridgePoolEnvironment() = default;

  virtual std::shared_ptr<boost::asio::io_context> get_io_context() const = 0;
  virtual std::chrono::steady_clock::time_point now() const {
    return std::chrono::steady_clock::now();
  }
  // The "high UDP ports" setting: UDP sockets connect to the bridge's high port when it has one.
  virtual bool high_udp_ports() const { return false; }
  // The "qualitative socket QoS" setting.
  virtual bool qualitative_socket_qos() const { return false; }

  // Whether a packet-loss handler is installed; loss detection runs only then.
  virtual bool has_packet_lost_handler() const { return false; }
  virtual void on_packet_lost(const std::shared_ptr<BridgePool>& /*pool*/,
                              const std::shared_ptr<BridgePoolSocket>& /*socket*/,
                              const std::shared_ptr<OutboundPacket>& /*packet*/) {}

  // Called from the pool's destructor, on whichever thread drops the last reference.
  virtual void release_bridge_pool_id_to_id_pool__threadsafe(BridgePoolID /*id*/) {}
};

}  // namespace libvelquor
