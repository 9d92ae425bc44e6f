#pragma once

#include <cstdint>
#include <span>

#include "client/capture/capture_state.h"

// The DNS override: DNS queries of other programs go to the override server instead of the one
// asked, and the answers get back the address of the server that was asked. Only IPv4 is
// overridden; UDP queries are told apart by port and DNS id. On the packet-filter driver it
// rewrites frames on the capture thread; on the flow-filter driver it re-addresses connections,
// sockets and datagrams on the driver's threads.
class DnsOverridePath {
 public:
  explicit DnsOverridePath(CaptureState& state) : state_(state) {}

  // The override was switched or its server changed (GUI thread).
  void on_changed();

  // Packet path, capture thread.
  void reset_dns_override_tables(bool enabled);
  // Hands a DNS query that leaves to the UDP filters (the tracker believes only answers to them).
  void offer_dns_query(const ConnectionInfo& flow, const ParsedPacket& packet);
  // A frame that no game claims: a DNS query goes to the override server (sent here).
  bool pass_outbound_frame(PacketDivert& api, CapturedFrame& frame);
  // TCP answers of the override server; the frame is injected when fixed.
  bool pass_inbound_dns_answer(PacketDivert& api, CapturedFrame& frame);
  // Gives a UDP answer of the override server the address of the server asked, before anything
  // reads it; checksums are fixed, the frame is not sent.
  bool fix_dns_override_answer(CapturedFrame& frame);

  // Flow path, the driver's threads. `what` names the redirected thing in the log.
  void redirect_to_override_server(FlowSocketAddress& remote, const char* what) const;
  // A datagram that passes: a query of an unconnected socket goes to the override server. True
  // when it was sent there.
  bool redirect_flow_query(FlowDivert& divert, FlowEndpointId id, const ConnectionInfo& flow,
                           const FlowSocketAddress& remote, std::span<const std::uint8_t> data,
                           FlowUdpOptions options, bool dns_query, bool connected);
  // An IPv4 DNS answer of the override server is given the address of the server asked.
  void fix_flow_answer(ConnectionInfo& flow, FlowSocketAddress& from,
                       std::span<const std::uint8_t> data);

 private:
  CaptureState& state_;
};
