#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tools/testbed/answer.h"
#include "tools/testbed/bridge/bridge_peer.h"
#include "tools/testbed/dataset.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio

namespace velquor_testbed {

struct BridgesConfig {
  // How many bridges to run; 0: one per bridge of the catalogue.
  int count = 0;
  // The credentials block's IV when a deployment names one; none: the protocol's own.
  std::optional<CredentialsIv> credentials_iv;
  uint64_t seed = 1;  // of bridge 0's fault RNG; bridge i uses seed + i
  // First ports; bridge i listens on port + i. 0: chosen by the system.
  uint16_t tcp_port = 0;
  uint16_t udp_port = 0;
  // Destinations the final server reaches through a loopback endpoint.
  std::vector<DestinationMapEntry> destination_map;
};

// The testbed's bridges, in catalogue order, each with a TCP listener, a UDP port and a high UDP
// port on 127.0.0.1, all in front of one final server (one BridgePeer): the sockets of a pool may
// go to different bridges and still make one session. With the text control resources that
// tests drive them with. Runs on an io_context of its own (the testbed gives the bridges a thread
// apart from its web API's); the control calls come from the web API's thread.
class TestbedBridges {
 public:
  // Binds every listener; throws std::runtime_error (bad settings) or boost::system::system_error
  // (a port that cannot be bound).
  TestbedBridges(boost::asio::io_context& io, const BridgesConfig& config,
                 const wsp::InitialData2& catalogue);
  ~TestbedBridges();
  TestbedBridges(const TestbedBridges&) = delete;
  TestbedBridges& operator=(const TestbedBridges&) = delete;

  void start();
  void stop();

  std::size_t size() const { return peer_->bridge_count(); }
  BridgePeer& peer() { return *peer_; }
  std::vector<uint16_t> tcp_ports() const;
  std::vector<uint16_t> udp_ports() const;

  // Points catalogue bridge i (for each i that has a testbed bridge) at testbed bridge i: ipv4
  // 127.0.0.1, no ipv6, its TCP, UDP and high UDP ports. Catalogue bridges beyond the testbed's
  // keep their addresses.
  void rewrite_catalogue(wsp::InitialData2& catalogue) const;

  // The control resources below /testbed/ that are the bridges' ("bridges", "bridge/<command>");
  // nullopt for any other name.
  std::optional<Answer> control(const Exchange& exchange, const std::string& name);

 private:
  Answer list() const;
  Answer command(const std::string& command, const std::string& body);

  std::unique_ptr<BridgePeer> peer_;
  std::vector<std::optional<int32_t>> catalogue_ids_;  // per bridge
};

}  // namespace velquor_testbed
