#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "client/capture/capture_state.h"
#include "client/capture/dns_override_relay.h"
#include "client/capture/dns_override_tcp_relay.h"

class DnsOverridePath;
class FlowFilterConnections;

// The flow-filter driver's path: the driver shows every new TCP connection and every UDP socket
// and datagram; proxified TCP connections are re-addressed to the local server's loopback
// listeners, proxified UDP datagrams go to the local server through the upstream queue,
// everything else is handed back to the driver. The driver calls it on threads of its own,
// several at once.
class FlowFilterPath : public FlowEventHandler {
 public:
  FlowFilterPath(CaptureState& state, DnsOverridePath& dns_override,
                 FlowFilterConnections& connections)
      : state_(state),
        dns_override_(dns_override),
        connections_(connections),
        tcp_relay_(override_server(state)) {}

  // Opens the driver with this object as its handler; false (reported) when it cannot run.
  bool start();
  void stop();
  bool apply_netfilter_rules();

 private:
  std::optional<bool> check_netfilter_driver_version();
  // The override server's DNS port as it is now, for the TCP relay.
  static DnsOverrideTcpRelay::Server override_server(CaptureState& state);
  static void add_excluded_processes(std::vector<FlowRule>& rules);
  bool redirect_by_game_redirectors(const ConnectionInfo& flow, FlowTcpConnInfo& info);
  void redirect_to_local_server(FlowTcpConnInfo& info) const;
  static ConnectionInfo make_udp_connection_info(const FlowSocketAddress& local,
                                                 std::uint16_t family,
                                                 const FlowSocketAddress& remote);
  std::shared_ptr<CaptureState::NfUdpSocket> find_udp_socket(FlowEndpointId id);

  // FlowEventHandler: the driver's callbacks.
  void tcp_connect_request(FlowEndpointId id, FlowTcpConnInfo& info) override;
  void tcp_closed(FlowEndpointId id, const FlowTcpConnInfo& info) override;
  void udp_created(FlowEndpointId id, const FlowUdpConnInfo& info) override;
  void udp_connect_request(FlowEndpointId id, FlowUdpConnRequest& request) override;
  void udp_closed(FlowEndpointId id, const FlowUdpConnInfo& info) override;
  void udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                   std::span<const std::uint8_t> data, FlowUdpOptions options) override;
  void udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                std::span<const std::uint8_t> data, FlowUdpOptions options) override;
  void driver_interrupted(const std::string& why) override;
  void driver_resume_refused(const std::string& why) override;
  void driver_resumed() override;
  void driver_waiting(const std::string& what) override;
  // The outbound datagram of a tracked socket (udp_send without the posting guard).
  void handle_udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                       std::span<const std::uint8_t> data, FlowUdpOptions options);
  // True when the inbound datagram was posted or dropped.
  bool handle_udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                          std::span<const std::uint8_t> data, FlowUdpOptions options);

  CaptureState& state_;
  DnsOverridePath& dns_override_;
  FlowFilterConnections& connections_;
  // Last: they go first, and with them every answer that would still come into this object.
  DnsOverrideRelay relay_;
  DnsOverrideTcpRelay tcp_relay_;
};
