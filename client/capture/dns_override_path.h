#pragma once

#include <cstdint>
#include <span>

#include "client/capture/capture_state.h"
#include "client/capture/dns_override_relay.h"
#include "client/capture/dns_override_tcp_relay.h"

// The DNS override: DNS queries of other programs go to the override server instead of the one
// asked, and the answers get back the address of the server that was asked. Only IPv4 is
// overridden; UDP queries are told apart by port and DNS id. On the packet-filter driver it
// rewrites frames on the capture thread; on the flow-filter driver it re-addresses connections,
// sockets and datagrams on the driver's threads, and asks the override server itself for a query
// to a resolver of this machine, over UDP and over TCP as it was asked.
class DnsOverridePath {
 public:
  // What becomes of a datagram that the flow-filter path lets pass.
  enum class FlowQuery {
    // It goes where it was sent.
    as_sent,
    // It goes to the override server from the asking socket.
    readdressed,
    // The program asks the override server in its own name and answers the asking socket in the
    // name of the server asked: a query from the loopback cannot leave the machine, and a socket
    // that may be connected takes no answer from another server.
    relayed,
  };
  struct FlowQueryFacts {
    bool dns_query = false;
    // The override server and the server asked (IPv4, network order; 0: none, or not IPv4).
    std::uint32_t target = 0;
    std::uint32_t asked = 0;
    // The driver re-addressed the socket when it connected.
    bool connected = false;
    // Either end on the loopback.
    bool loopback = false;
    // The driver shows connects: a socket it did not show connecting is not connected.
    bool connects_shown = true;
  };
  static FlowQuery decide_flow_query(const FlowQueryFacts& facts);
  // A socket connecting (a TCP connection, a UDP socket) to port `port` of `asked` (IPv4, network
  // order; 0: not IPv4), with `target` the override server (0: none).
  struct ConnectFacts {
    std::uint32_t target = 0;
    std::uint32_t asked = 0;
    std::uint16_t port = 0;
    bool loopback = false;
  };
  // readdressed: it connects to the override server instead; relayed: it connects to a resolver
  // of this machine, which cannot be re-addressed, and its queries are relayed.
  static FlowQuery decide_connect(const ConnectFacts& facts);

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
  // A TCP connection that passes: one to a DNS server goes to the override server, one to a
  // resolver of this machine to `relay`, which asks the override server its queries.
  void redirect_tcp_connection(FlowSocketAddress& remote, DnsOverrideTcpRelay& relay) const;
  // A datagram that passes: a query goes to the override server as decide_flow_query() says; a
  // relayed one's answer comes, on `relay`'s thread, to `handler` as the socket's datagram from
  // `remote`. True when the datagram is taken: sent, relayed, or lost because too many relayed
  // queries are under way.
  bool redirect_flow_query(FlowDivert& divert, FlowEventHandler& handler, FlowEndpointId id,
                           const ConnectionInfo& flow, const FlowSocketAddress& remote,
                           std::span<const std::uint8_t> data, FlowUdpOptions options,
                           bool dns_query, bool connected, DnsOverrideRelay& relay);
  // An IPv4 DNS answer of the override server is given the address of the server asked.
  void fix_flow_answer(ConnectionInfo& flow, FlowSocketAddress& from,
                       std::span<const std::uint8_t> data);

 private:
  CaptureState& state_;
};
