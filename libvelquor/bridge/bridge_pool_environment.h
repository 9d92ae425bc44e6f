#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "libvelquor/base/ids.h"
#include "libvelquor/network_map/catalogue_maps.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace libvelquor {

class BridgePool;
class BridgePoolSocket;
class NetworkMap;
struct OutboundPacket;

// The 16-byte initialisation vector of the credentials block.
using CredentialsIv = std::array<uint8_t, 16>;

// The credentials IV of the bridge protocol: a constant of the protocol that every bridge speaks
// too, the same for every setup request. The program may name another for a deployment whose
// bridges use one.
inline constexpr CredentialsIv kBridgeCredentialsIv = {
    0x5e, 0x0a, 0x7c, 0x3f, 0x91, 0xd2, 0x4b, 0x68, 0xa0, 0xf7, 0xe2, 0xc4, 0x1b, 0x9d, 0x35, 0x86};

// What a bridge pool needs of the library object that created it: the I/O context its sockets run
// on, the clock, the logged-in user, the current network map and applications, the settings it
// reads, the packet-loss hook and the return of its id. The API implements it; tests implement it
// with a manual clock.
class BridgePoolEnvironment {
 public:
  virtual ~BridgePoolEnvironment() = default;

  virtual std::shared_ptr<boost::asio::io_context> get_io_context() const = 0;
  virtual std::chrono::steady_clock::time_point now() const {
    return std::chrono::steady_clock::now();
  }
  // The logged-in user as the setup request's credentials carry it.
  virtual const std::string& get_user_email() const { return empty_text(); }
  virtual const std::string& get_user_hwid() const { return empty_text(); }
  virtual const std::string& get_user_asn() const { return empty_text(); }
  // The credentials IV of the setup requests.
  virtual CredentialsIv get_bridge_credentials_iv() const { return kBridgeCredentialsIv; }
  // The map and applications of the current start; empty before a start.
  virtual std::shared_ptr<NetworkMap> get_nullable_network_map() const { return nullptr; }
  virtual std::shared_ptr<const AppMap> get_nullable_apps() const { return nullptr; }

  // The "high UDP ports" setting: UDP sockets connect to the bridge's high port when it has one.
  virtual bool high_udp_ports() const { return false; }
  // The "qualitative socket QoS" setting.
  virtual bool qualitative_socket_qos() const { return false; }

  // Whether a packet-loss handler is installed; loss detection runs only then.
  virtual bool has_packet_lost_handler() const { return false; }
  virtual void report_packet_lost(const std::shared_ptr<BridgePool>& /*pool*/,
                                  const std::shared_ptr<BridgePoolSocket>& /*socket*/,
                                  const std::shared_ptr<OutboundPacket>& /*packet*/) {}

  // Called from the pool's destructor, on whichever thread drops the last reference.
  virtual void release_bridge_pool_id_to_id_pool_threadsafe(BridgePoolID /*id*/) {}

 protected:
  static const std::string& empty_text() {
    static const std::string empty;
    return empty;
  }
};

}  // namespace libvelquor
