#pragma once

#include <QPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "client/capture/divert_driver.h"
#include "client/capture/packet_sniffer.h"
#include "client/capture/protocol_control_blocks.h"
#include "client/capture/proxy_conn_owner_cache.h"
#include "client/capture/proxy_error_code.h"
#include "client/capture/routing_event.h"
#include "client/capture/udp_reassembly.h"
#include "client/common/service_hooks.h"
#include "client/netbase/connection_info.h"
#include "client/netbase/ip_prefix_set.h"
#include "client/netbase/packet_headers.h"
#include "client/netbase/udp_packet_filter.h"
#include "client/netbase/wildcard_pattern.h"
#include "client/platform/flow_divert.h"
#include "client/platform/hardware_addresses.h"
#include "client/platform/packet_divert.h"

class App;
class ClientBase;
class DnsOverride;
class DnsRedirector;
class GameRedirector;
class RedirectTable;
class ShapingClass;
class TrafficShaper;
struct ProxyRule;
namespace libvelquor {
class BridgePool;
class IpGroup;
}  // namespace libvelquor

// What the capture object takes from the running program when it is made. Everything but the
// platform's driver and socket tables may be missing.
struct CaptureServices {
  std::shared_ptr<PacketDivertDevice> packet_divert;
  // The flow-filter driver (its back-end only).
  std::shared_ptr<FlowDivert> flow_divert;
  // The routing library's host: the flow-filter back-end closes bridge pools on its I/O thread.
  std::shared_ptr<ClientBase> client_base;
  // The remote configuration's time in seconds for which a routed UDP connection of the app to
  // the remote port outlives its game socket; nothing when it does not (or there is none).
  std::function<std::optional<int>(int app_id, int remote_port)> udp_bridge_reuse_timeout;
  std::shared_ptr<SocketTables> socket_tables;
  std::shared_ptr<TrafficShaper> traffic_shaper;
  // The login's domain-name tracker: shown every inbound UDP datagram.
  std::shared_ptr<UdpPacketFilter> dns_tracker;
  // The apps of the login's registry in its order; nothing when there is no registry.
  std::optional<std::vector<App*>> apps;
  // Final servers whose network-map record says they can carry IPv6.
  std::vector<std::int32_t> ipv6_capable_final_servers;
  // Every IP group of the catalogue (rules that say "ALL").
  std::vector<std::shared_ptr<libvelquor::IpGroup>> ip_groups;
  QPointer<DnsOverride> dns_override;
  // The command-line switch "dont-ignore-19216800".
  bool dont_ignore_19216800 = false;
  // An error dialog of the program; callable from any thread.
  std::function<void(const QString& name, const QString& title, const QString& text)>
      show_error_dialog;
  // Which interface holds the firewall test's local address; null: the host's interfaces as Qt
  // lists them.
  std::shared_ptr<HardwareAddresses> hardware_addresses;
  // The clock of fragment reassembly.
  std::function<std::chrono::steady_clock::time_point()> now = &std::chrono::steady_clock::now;
  // The hooks above, for the check of the one who makes the capture; the reuse time is the
  // remote configuration's, which a login may lack.
  ServiceHooks hooks() const {
    return {optional_hook("udp_bridge_reuse_timeout"),
            {"show_error_dialog", bool(show_error_dialog)},
            {"now", bool(now)}};
  }
};

// A captured frame being handled: its buffer, the adapter it came from, and its IP packet.
struct CapturedFrame {
  DivertFrame* frame = nullptr;
  DivertAdapterHandle adapter = 0;
  ParsedPacket packet;
};

// Everything one capture run knows, in one record that the paths of the packets work on: the
// packet-filter driver's redirections (TcpRedirection, UdpRedirection), the DNS override
// (DnsOverridePath) and the flow-filter driver's (FlowFilterPath, FlowFilterConnections). Which
// thread touches what is told at each member. Also the look-ups of a flow's app and rule that
// every path makes; they take no lock of this record.
struct CaptureState {
  // Which rule kind decides a flow.
  enum Verdict : std::uint8_t { Proxify = 2, Drop = 3, Pass = 4 };

  // How the paths report to the program (the capture object's signals).
  struct Reports {
    std::function<void(bool outbound, const ConnectionInfo& flow,
                       std::shared_ptr<ProxyConnOwner> owner, int payload_size)>
        packet_intercepted;
    std::function<void(const QString& text)> generic_error;
    std::function<void(ProxyErrorCode code)> specific_error;
    // How routing stands while the capture goes on (interrupted, waiting, refused, resumed).
    std::function<void(RoutingEvent event, const QString& text)> routing;
    // Stops the capture without waiting (after a fatal error of a packet path).
    std::function<void()> stop;
    // Why the packets of the notifications cannot be watched (empty: they are), as the driver
    // learned it after the notifications were switched on.
    std::function<void(const std::string& refusal)> packet_watch_changed;
  };

  struct PatternEntry {
    WildcardPattern pattern;
    std::shared_ptr<std::vector<App*>> apps;
  };
  // UDP flows of one game port to one server, told apart by the server's port.
  struct UdpAliasKey {
    std::uint16_t local_port = 0;
    boost::asio::ip::address remote_address;
    std::uint16_t remote_port = 0;
    friend bool operator==(const UdpAliasKey&, const UdpAliasKey&) = default;
  };
  struct UdpAliasKeyHash {
    std::size_t operator()(const UdpAliasKey& key) const noexcept;
  };
  struct RemoteEndpoint {
    boost::asio::ip::address address;
    std::uint16_t port = 0;
    friend bool operator==(const RemoteEndpoint&, const RemoteEndpoint&) = default;
    friend bool operator<(const RemoteEndpoint& a, const RemoteEndpoint& b) {
      return a.address < b.address || (a.address == b.address && a.port < b.port);
    }
  };
  struct RemoteEndpointHash {
    std::size_t operator()(const RemoteEndpoint& endpoint) const noexcept;
  };
  struct UdpRuleInfo {
    // The first datagram to the endpoint decides under the lock; later ones read the outcome.
    std::mutex mutex;
    std::uint8_t verdict = 0;
    App* app = nullptr;
    std::shared_ptr<ProxyRule> rule;
  };
  // A UDP socket of the flow-filter driver.
  struct NfUdpSocket {
    FlowSocketAddress local_address{};
    std::uint16_t family = 0;
    // Guarded by nf_udp_mutex.
    std::map<RemoteEndpoint, std::shared_ptr<UdpRuleInfo>> rule_cache;
    bool shaper_reset = false;
    // The rest is guarded by `mutex` (callbacks of one socket may run on several threads).
    std::mutex mutex;
    ProxyConnOwner owner;
    bool owner_resolved = false;
    bool proxified = false;
    bool local_seen = false;
    bool shaped = false;
    std::shared_ptr<ShapingClass> shaping_class;
    std::atomic<bool> connected{false};
  };
  // A routed UDP connection kept for reuse after its game socket closed.
  struct DetachedConnection {
    std::weak_ptr<ConnectionMarks> connection;
    std::chrono::steady_clock::time_point deadline;
    std::uint16_t source_port = 0;
  };

  CaptureState(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> blocks,
               CaptureServices services, Reports reports);
  ~CaptureState();
  CaptureState(const CaptureState&) = delete;
  CaptureState& operator=(const CaptureState&) = delete;

  // Classification of a new flow (any thread, no lock of this record).
  bool find_apps_for_process(const std::string& process_name, std::vector<App*>& apps) const;
  // The executable names of the enabled apps, those named outright (not by a pattern).
  std::vector<std::string> enabled_exe_names() const;
  bool fs_can_proxify_ipv6(const App& app) const;
  std::uint8_t decide_connection_verdict(const ConnectionInfo& flow, const ProxyConnOwner& owner,
                                         App*& app, std::shared_ptr<ProxyRule>& rule,
                                         bool& reserved) const;
  // The lower-case file name of a process: the flow-filter driver's, else the socket tables'.
  std::string process_file_name(std::uint32_t pid, bool* from_driver = nullptr) const;
  std::optional<int> udp_bridge_reuse_timeout(const App* app, std::uint16_t port) const;
  void show_error(const QString& text) const;

  // --- set at construction ------------------------------------------------------------------
  const DivertDriver driver;
  const std::uint32_t own_pid;
  const CaptureServices services;
  const Reports reports;
  const std::shared_ptr<ProtocolControlBlocks> blocks;
  std::vector<std::shared_ptr<GameRedirector>> game_redirectors;
  std::vector<std::shared_ptr<UdpPacketFilter>> udp_packet_filters;
  std::unique_ptr<DnsRedirector> dns_redirector;
  IpPrefixSet reserved_ranges;
  std::unordered_map<std::string, std::shared_ptr<std::vector<App*>>> apps_by_exe_name;
  std::vector<PatternEntry> apps_by_exe_pattern;
  std::vector<std::int32_t> ipv6_capable_fs;  // sorted
  // Set before the start; network order.
  std::uint16_t local_tcp_port_v4 = 0;
  std::uint16_t local_tcp_port_v6 = 0;
  std::uint16_t local_udp_port = 0;

  // --- any thread -----------------------------------------------------------------------------
  std::atomic<bool> stopping{false};
  std::atomic<bool> packet_notifications{false};
  // Why the packets of those notifications cannot be watched, in words for the user; empty while
  // they are (or the notifications are off).
  mutable std::mutex packet_watch_mutex;
  std::string packet_watch_refusal;
  std::atomic<std::uint32_t> dns_override_target{0};
  std::atomic<bool> dns_override_changed{false};
  ProxyConnOwnerCache owner_cache;
  std::atomic<std::uint64_t> failed_injections{0};
  // Changed under the blocks' upstream_mutex.
  std::atomic<std::uint64_t> dropped_upstream_datagrams{0};

  // --- the packet-filter thread only ----------------------------------------------------------
  std::vector<App*> matched_apps;
  // Datagrams of games and of the local server are put together apart.
  UdpReassembly app_reassembly;
  UdpReassembly server_reassembly;
  FragmentGroups fragment_groups;
  std::uint64_t frame_number = 0;
  // Connections that a game accepted (its SYN+ACK passed): never proxied nor reset.
  std::unordered_set<ConnectionInfo> accepted_tcp_flows;
  std::vector<std::uint8_t> built_datagram;
  std::unique_ptr<DivertFrame> scratch_frame;
  // Present while the override is on.
  std::unique_ptr<RedirectTable> dns_override_udp_table;
  std::unique_ptr<RedirectTable> dns_override_tcp_table;

  // --- guarded by the blocks' udp_mutex -------------------------------------------------------
  std::unordered_map<UdpAliasKey, std::uint16_t, UdpAliasKeyHash> udp_aliases;
  std::unordered_map<UdpControlBlockKey, UdpAliasKey, UdpControlBlockKeyHash> udp_alias_owners;
  std::uint16_t next_alias_port = 0;

  // --- the flow-filter driver's threads -------------------------------------------------------
  PacketSniffer sniffer;
  std::atomic<bool> nf_initialised{false};
  std::mutex nf_udp_mutex;
  std::unordered_map<FlowEndpointId, std::shared_ptr<NfUdpSocket>> nf_udp_sockets;
  std::mutex detached_mutex;
  std::unordered_map<RemoteEndpoint, DetachedConnection, RemoteEndpointHash> detached_connections;
  std::mutex dns_override_flow_mutex;
  std::unique_ptr<RedirectTable> dns_override_flow_table;

 private:
  void cache_app_file_names();
  void add_app_file_name(App* app, const std::string& name);
};
