#pragma once

#include <boost/asio/ip/address.hpp>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <unordered_map>
#include <vector>

#include "client/capture/connection_marks.h"
#include "client/capture/proxy_conn_owner.h"
#include "client/netbase/connection_info.h"

class App;
struct ProxyRule;

// Progress of a redirected TCP connection as the packet-filter back-end sees it.
enum class TcpState : std::uint32_t {
  None = 0,  // block just made, or the connection finished
  SynFromApp = 1,
  SynAckFromLocalServer = 2,
  Established = 3,
  FinSeen = 4,
  FinSeenBoth = 5,
};

struct TcpControlBlockKey {
  // The flow is IPv4 (its destination, the frame, the local server's peer).
  bool is_ipv4 = false;
  // The game's own TCP port (host order): the port the local server sees as its peer's.
  std::uint16_t local_port = 0;

  friend bool operator==(const TcpControlBlockKey&, const TcpControlBlockKey&) = default;
};

struct TcpControlBlockKeyHash {
  std::size_t operator()(const TcpControlBlockKey& key) const noexcept;
};

struct TcpControlBlock {
  App* app = nullptr;  // not owning: the registry owns the apps
  ConnectionInfo conn_info;
  TcpState state = TcpState::None;
  std::shared_ptr<ProxyConnOwner> owner;
  std::shared_ptr<ProxyRule> rule;
  std::uint64_t nf_endpoint_id = 0;  // flow-filter back-end only
  // The connection that relays the flow, set by the local server once it has built it.
  std::weak_ptr<ConnectionMarks> connection;
};

struct UdpControlBlockKey {
  // The port the local server sees as its peer's: the game's own UDP port, or on the
  // packet-filter back-end an alias port of the capture side when one game port talks to
  // several ports of one server (conn_info then holds the real ports).
  std::uint16_t local_port = 0;
  boost::asio::ip::address remote_address;  // IPv6 with its scope id
  // The flow's remote port on the flow-filter back-end; always 0 on the packet-filter back-end.
  std::uint16_t remote_port = 0;

  friend bool operator==(const UdpControlBlockKey&, const UdpControlBlockKey&) = default;
};

struct UdpControlBlockKeyHash {
  std::size_t operator()(const UdpControlBlockKey& key) const noexcept;
};

struct UdpControlBlock {
  App* app = nullptr;
  ConnectionInfo conn_info;
  std::shared_ptr<ProxyConnOwner> owner;
  std::shared_ptr<ProxyRule> rule;
  // The connection that relays the flow, set by the local server once it has built it.
  std::weak_ptr<ConnectionMarks> connection;
  // Held by whoever builds the flow's connection, for the whole construction; the capture side
  // only tries it.
  std::shared_ptr<std::mutex> is_connection_being_created = std::make_shared<std::mutex>();
  // When the first datagram was captured (only while a log exists).
  std::optional<std::chrono::steady_clock::time_point> creation_started;
  // Flow-filter back-end: the driver's options of the game's socket and the socket's id.
  std::shared_ptr<std::vector<std::uint8_t>> nf_udp_options;
  std::uint64_t nf_endpoint_id = 0;
};

// One datagram that the flow-filter back-end captured for the local server: one heap block
// (malloc) with the payload right after the header; whoever consumes or discards it frees it.
struct UpstreamDatagram {
  std::uint8_t ip_version = 0;  // 4 or 6
  std::uint16_t local_port = 0;
  // The driver's remote socket address, copied unchanged; the rest of the room is zero.
  std::array<std::uint8_t, 28> remote_address{};
  std::uint8_t* payload = nullptr;
  std::int32_t payload_size = 0;
};

struct UpstreamDatagramFree {
  void operator()(UpstreamDatagram* datagram) const noexcept { std::free(datagram); }
};
using UpstreamDatagramPtr = std::unique_ptr<UpstreamDatagram, UpstreamDatagramFree>;

inline constexpr std::size_t kMaxUpstreamDatagrams = 1024;
inline constexpr std::int32_t kMaxUpstreamPayload = 16384;

// The address-translation table of one proxy run, shared by the capture side (writer) and the
// local server (reader): what a redirected flow really is. A plain structure: every user takes
// the member's lock itself, and no user holds two of the three locks at once.
struct ProtocolControlBlocks {
  ProtocolControlBlocks();
  ProtocolControlBlocks(const ProtocolControlBlocks&) = delete;
  ProtocolControlBlocks& operator=(const ProtocolControlBlocks&) = delete;

  // Always taken exclusively.
  std::shared_mutex tcp_mutex;
  std::unordered_map<TcpControlBlockKey, TcpControlBlock, TcpControlBlockKeyHash> tcp_blocks;

  std::mutex udp_mutex;
  std::unordered_map<UdpControlBlockKey, UdpControlBlock, UdpControlBlockKeyHash> udp_blocks;

  std::mutex upstream_mutex;
  std::deque<UpstreamDatagramPtr> upstream_datagrams;
  // Installed by the local server before the capture side starts; runs on its I/O context.
  std::function<void()> on_upstream_datagram;
  // Installed by the local server too: carries a datagram (the record's payload fields aside) on
  // at once when called on the server's I/O thread, where the driver's datagrams may be read;
  // false elsewhere, and the datagram is queued. Never called while the queue holds datagrams,
  // which keeps them in order.
  std::function<bool(const UpstreamDatagram& record, const std::uint8_t* payload, std::size_t size)>
      take_upstream_now;
};
