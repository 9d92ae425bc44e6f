#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "client/capture/capture_state.h"

class DnsOverridePath;

// UDP of proxified games on the packet-filter driver: a game's datagrams are turned around
// towards the local UDP server, the local server's answers are turned back; fragmented
// datagrams are put together first. Inbound datagrams are shown to the UDP filters, the games'
// own filters and the DNS redirector, which may change or replace them. Capture thread.
class UdpRedirection {
 public:
  UdpRedirection(CaptureState& state, DnsOverridePath& dns_override)
      : state_(state), dns_override_(dns_override) {}

  bool on_udp_from_app(App* app, const ConnectionInfo& flow,
                       const std::shared_ptr<ProxyConnOwner>& owner,
                       const std::shared_ptr<ProxyRule>& rule, PacketDivert& api,
                       CapturedFrame& frame,
                       const std::optional<std::chrono::steady_clock::time_point>& batch_time);
  void on_udp_from_local_server(PacketDivert& api, CapturedFrame& frame);
  bool on_inbound_udp_frame(PacketDivert& api, CapturedFrame& frame);

 private:
  std::optional<UdpPacketVerdict> on_inbound_udp(CapturedFrame& frame,
                                                 std::vector<std::uint8_t>& built);
  bool inject_replacement(PacketDivert& api, CapturedFrame& frame,
                          const std::vector<std::uint8_t>& payload);
  // False when a copy could not be sent (each failure is logged with `failure`).
  bool inject_reassembled(PacketDivert& api, DivertAdapterHandle adapter,
                          UdpReassembly::Datagram& datagram, std::uint16_t source_port,
                          std::uint16_t destination_port, const char* failure);
  bool inject_to_stack(PacketDivert& api, DivertAdapterHandle adapter, const DivertFrame& frame,
                       const char* failure);
  // After a datagram towards the game, or a whole reassembled datagram, could not be injected:
  // the error dialog, and the capture's stop, once: the rest of the read that met the failure is
  // still handled, and its further failures belong to the same stop.
  void stop_routing(const char* failure);
  // The port under which the local server sees a game's UDP flow (udp_mutex held).
  std::uint16_t udp_block_port(const ConnectionInfo& flow);
  std::optional<std::uint16_t> known_udp_block_port(const ConnectionInfo& flow) const;

  CaptureState& state_;
  DnsOverridePath& dns_override_;
  // Capture thread only.
  bool routing_stopped_ = false;
};
