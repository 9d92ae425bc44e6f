#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "client/capture/divert_driver.h"
#include "client/capture/packet_sniffer.h"
#include "client/capture/protocol_control_blocks.h"
#include "client/capture/proxy_conn_owner_cache.h"
#include "client/capture/proxy_error_code.h"
#include "client/capture/udp_reassembly.h"
#include "client/log/countable.h"
#include "client/netbase/connection_info.h"
#include "client/netbase/ip_prefix_set.h"
#include "client/netbase/packet_headers.h"
#include "client/netbase/udp_packet_filter.h"
#include "client/netbase/wildcard_pattern.h"
#include "client/platform/flow_divert.h"
#include "client/platform/packet_divert.h"

class App;
class ClientBase;
class DnsOverride;
class DnsRedirector;
class FirewallDetector;
class FrameSendQueue;
class GameRedirector;
class RedirectTable;
class ShapingClass;
class TrafficShaper;
class WinpkFilter;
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
  std::function<void(const QString& title, const QString& text)> show_error_dialog;
  // The clock of fragment reassembly.
  std::function<std::chrono::steady_clock::time_point()> now = &std::chrono::steady_clock::now;
};

// A captured frame being handled: its buffer, the adapter it came from, and its IP packet.
struct CapturedFrame {
  DivertFrame* frame = nullptr;
  DivertAdapterHandle adapter = 0;
  ParsedPacket packet;
};

// The capture object of one proxy run: finds the flows of enabled games and turns them towards
// the local proxy. On the packet-filter driver it reads frames on a thread of its own and
// rewrites them in both directions; the flow-filter driver's back-end lives beside it. Owned by
// a shared pointer; while a back-end runs it holds itself.
class WinpkFilterThread : public QObject,
                          public FlowEventHandler,
                          public Countable<WinpkFilterThread>,
                          public std::enable_shared_from_this<WinpkFilterThread> {
  Q_OBJECT

 public:
  // Which rule kind decides a flow.
  enum Verdict : std::uint8_t { Proxify = 2, Drop = 3, Pass = 4 };

  WinpkFilterThread(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> blocks,
                    CaptureServices services);
  ~WinpkFilterThread() override;

  DivertDriver driver() const { return driver_; }

  // Host order; stored in network order. Refused (logged) once started.
  void set_local_tcp_server_port(std::uint16_t ipv4_port, std::uint16_t ipv6_port);
  void add_local_udp_server_port(std::uint16_t port);
  // True when the back-end runs (or already ran).
  bool start();
  // Once per start: with `synchronous` the stop work runs on the calling thread, otherwise on a
  // detached thread; `stopped()` ends it.
  void stop(bool synchronous);
  void set_intercepted_packet_notifications(bool enabled);
  // An app was enabled or disabled (GUI thread).
  void on_app_status_changed(App* app);

  // Classification of a new flow (any thread, no lock of this object).
  bool find_apps_for_process(const std::string& process_name, std::vector<App*>& apps) const;
  bool fs_can_proxify_ipv6(const App& app) const;
  std::uint8_t decide_connection_verdict(const ConnectionInfo& flow, const ProxyConnOwner& owner,
                                         App*& app, std::shared_ptr<ProxyRule>& rule,
                                         bool& reserved) const;

  // Figures of the packet path, for logs and tests.
  std::uint64_t failed_injections() const { return failed_injections_.load(); }
  std::uint64_t dropped_upstream_datagrams() const { return dropped_upstream_datagrams_.load(); }
  // Made on the GUI thread once the capture thread has its first adapter list; null before.
  FirewallDetector* firewall_detector() const {
    return firewall_detector_.load(std::memory_order_acquire);
  }

 signals:
  void stopped();
  void generic_error_occurred(QString text);
  void specific_error_occurred(ProxyErrorCode ec);
  void outbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner,
                                   int payload_size);
  void inbound_packet_intercepted(ProxyConn conn, std::shared_ptr<ProxyConnOwner> conn_owner,
                                  int payload_size);

 public slots:
  void on_dns_override_changed(bool enabled);

 private:
  friend struct CaptureTestAccess;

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

  // Construction.
  void cache_app_file_names();
  void add_app_file_name(App* app, const std::string& name);

  // Lifecycle.
  void stop_backend();
  void finish_packet_filter_thread();

  // The packet-filter back-end.
  void run_winpktfilter();
  void run_adapter_lists(PacketDivert& api, WinpkFilter& filter,
                         const std::shared_ptr<DivertEvent>& list_event,
                         const std::shared_ptr<DivertEvent>& stop_event);
  bool apply_filter_table();
  void post_firewall_detector(const std::shared_ptr<PacketDivert>& api,
                              const std::vector<DivertAdapterInfo>& adapters);
  bool on_outbound_frame(PacketDivert& api, CapturedFrame& frame,
                         const std::optional<std::chrono::steady_clock::time_point>& batch_time,
                         FrameSendQueue& stack_queue);
  bool on_inbound_frame(PacketDivert& api, CapturedFrame& frame);
  // Nothing when no game redirector acted; whether the frame was taken when one did.
  std::optional<bool> redirect_outbound_for_game(PacketDivert& api, CapturedFrame& frame);
  std::optional<bool> restore_inbound_for_game(PacketDivert& api, CapturedFrame& frame);
  bool on_tcp_from_app(App* app, const ConnectionInfo& flow,
                       const std::shared_ptr<ProxyConnOwner>& owner,
                       const std::shared_ptr<ProxyRule>& rule, CapturedFrame& frame,
                       FrameSendQueue& stack_queue);
  bool on_tcp_from_local_server(CapturedFrame& frame, FrameSendQueue& stack_queue);
  void reset_towards_app(CapturedFrame& frame, FrameSendQueue& stack_queue);
  bool on_udp_from_app(App* app, const ConnectionInfo& flow,
                       const std::shared_ptr<ProxyConnOwner>& owner,
                       const std::shared_ptr<ProxyRule>& rule, PacketDivert& api,
                       CapturedFrame& frame,
                       const std::optional<std::chrono::steady_clock::time_point>& batch_time);
  void on_udp_from_local_server(PacketDivert& api, CapturedFrame& frame);
  std::optional<UdpPacketVerdict> on_inbound_udp(CapturedFrame& frame,
                                                 std::vector<std::uint8_t>& built);
  bool on_inbound_udp_frame(PacketDivert& api, CapturedFrame& frame);
  bool inject_replacement(PacketDivert& api, CapturedFrame& frame,
                          const std::vector<std::uint8_t>& payload);
  void inject_reassembled(PacketDivert& api, DivertAdapterHandle adapter,
                          UdpReassembly::Datagram& datagram, std::uint16_t source_port,
                          std::uint16_t destination_port, const char* failure);
  bool inject_to_stack(PacketDivert& api, DivertAdapterHandle adapter, const DivertFrame& frame,
                       const char* failure);
  // The port under which the local server sees a game's UDP flow (udp_mutex held).
  std::uint16_t udp_block_port(const ConnectionInfo& flow);
  std::optional<std::uint16_t> known_udp_block_port(const ConnectionInfo& flow) const;

  // The DNS override on the packet path.
  void reset_dns_override_tables(bool enabled);
  bool pass_outbound_frame(PacketDivert& api, CapturedFrame& frame);
  // TCP answers of the override server; the frame is injected when fixed.
  bool pass_inbound_dns_answer(PacketDivert& api, CapturedFrame& frame);
  // Gives a UDP answer of the override server the address of the server asked, before anything
  // reads it; checksums are fixed, the frame is not sent.
  bool fix_dns_override_answer(CapturedFrame& frame);
  // Hands a DNS query that leaves to the UDP filters (the tracker believes only answers to them).
  void offer_dns_query(const ConnectionInfo& flow, const ParsedPacket& packet);

  // The flow-filter back-end.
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
  // A UDP socket of the driver.
  struct NfUdpSocket {
    FlowSocketAddress local_address{};
    std::uint16_t family = 0;
    // Guarded by nf_udp_mutex_.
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
  using Pools = std::vector<std::shared_ptr<libvelquor::BridgePool>>;

  bool start_netfilter();
  void stop_netfilter();
  void on_flow_filter_app_status_changed(App* app);
  std::optional<bool> check_netfilter_driver_version();
  bool apply_netfilter_rules();
  static void add_excluded_processes(std::vector<FlowRule>& rules);
  std::string process_file_name(std::uint32_t pid, bool* from_driver = nullptr);
  bool redirect_by_game_redirectors(const ConnectionInfo& flow, FlowTcpConnInfo& info);
  void redirect_to_local_server(FlowTcpConnInfo& info) const;
  static ConnectionInfo make_udp_connection_info(const FlowSocketAddress& local,
                                                 std::uint16_t family,
                                                 const FlowSocketAddress& remote);
  std::shared_ptr<NfUdpSocket> find_udp_socket(FlowEndpointId id);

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
  // The outbound datagram of a tracked socket (udp_send without the posting guard).
  void handle_udp_send(FlowEndpointId id, const FlowSocketAddress& remote,
                       std::span<const std::uint8_t> data, FlowUdpOptions options);
  // True when the inbound datagram was posted or dropped.
  bool handle_udp_receive(FlowEndpointId id, const FlowSocketAddress& remote,
                          std::span<const std::uint8_t> data, FlowUdpOptions options);

  // UDP flows and the upstream queue.
  bool create_udp_connection(const ConnectionInfo& flow, const ProxyConnOwner& owner, App* app,
                             const std::shared_ptr<ProxyRule>& rule, FlowEndpointId id,
                             FlowUdpOptions options);
  void enqueue_upstream_datagram(const ConnectionInfo& flow, const FlowSocketAddress& remote,
                                 const std::uint8_t* payload, std::int32_t length);
  void reset_udp_sockets();

  // Detached connections and connection closing.
  void on_app_socket_closed(FlowEndpointId id);
  void close_expired_detached_connections();
  std::shared_ptr<ConnectionMarks> take_detached_connection(App* app, const ConnectionInfo& flow);
  void close_udp_connections(App* app);
  void close_tcp_connections(App* app);
  void close_active_tcp_connections_to_proxify(App* app);
  void close_bridge_pools(Pools pools, const char* reason);
  std::optional<int> udp_bridge_reuse_timeout(const App* app, std::uint16_t port) const;

  // The DNS override on the flow path.
  std::mutex dns_override_flow_mutex_;
  std::unique_ptr<RedirectTable> dns_override_flow_table_;

  void show_error(const QString& text);

  const DivertDriver driver_;
  std::atomic<bool> started_{false};
  std::atomic<bool> stopping_{false};
  const std::uint32_t own_pid_;
  std::shared_ptr<WinpkFilterThread> self_ref_;
  CaptureServices services_;
  std::shared_ptr<ProtocolControlBlocks> protocol_control_blocks_;
  std::vector<std::shared_ptr<GameRedirector>> game_redirectors_;
  std::vector<std::shared_ptr<UdpPacketFilter>> udp_packet_filters_;
  std::unique_ptr<DnsRedirector> dns_redirector_;
  std::atomic<bool> packet_notifications_{false};
  std::atomic<std::uint32_t> dns_override_target_{0};
  std::atomic<bool> dns_override_changed_{false};
  // Capture thread only; present while the override is on.
  std::unique_ptr<RedirectTable> dns_override_udp_table_;
  std::unique_ptr<RedirectTable> dns_override_tcp_table_;
  std::uint16_t local_tcp_port_v4_ = 0;  // network order
  std::uint16_t local_tcp_port_v6_ = 0;  // network order
  std::uint16_t local_udp_port_ = 0;     // network order

  std::mutex thread_mutex_;
  std::condition_variable thread_finished_cv_;
  bool thread_finished_ = false;
  // The packet-filter thread of this start; the stop work joins it, so that nothing of the
  // thread (its reference to this object, the thread's own Qt data) outlives the stop.
  std::thread packet_filter_thread_;
  std::shared_ptr<PacketDivert> ndis_api_;
  std::shared_ptr<DivertEvent> stop_event_;
  std::shared_ptr<DivertEvent> adapter_list_event_;
  std::atomic<FirewallDetector*> firewall_detector_{nullptr};

  IpPrefixSet reserved_ranges_;
  ProxyConnOwnerCache owner_cache_;
  std::unordered_map<std::string, std::shared_ptr<std::vector<App*>>> apps_by_exe_name_;
  std::vector<PatternEntry> apps_by_exe_pattern_;
  std::vector<std::int32_t> ipv6_capable_fs_;  // sorted

  // Capture thread only.
  std::vector<App*> matched_apps_;
  // Datagrams of games and of the local server are put together apart.
  UdpReassembly app_reassembly_;
  UdpReassembly server_reassembly_;
  FragmentGroups fragment_groups_;
  std::uint64_t frame_number_ = 0;
  // Connections that a game accepted (its SYN+ACK passed): never proxied nor reset.
  std::unordered_set<ConnectionInfo> accepted_tcp_flows_;
  std::vector<std::uint8_t> built_datagram_;
  std::unique_ptr<DivertFrame> scratch_frame_;

  // Guarded by the table's udp_mutex.
  std::unordered_map<UdpAliasKey, std::uint16_t, UdpAliasKeyHash> udp_aliases_;
  std::unordered_map<UdpControlBlockKey, UdpAliasKey, UdpControlBlockKeyHash> udp_alias_owners_;
  std::uint16_t next_alias_port_ = 0;

  std::atomic<std::uint64_t> failed_injections_{0};
  // Changed under the table's upstream_mutex.
  std::atomic<std::uint64_t> dropped_upstream_datagrams_{0};

  // The flow-filter back-end.
  PacketSniffer sniffer_;
  std::atomic<bool> nf_initialised_{false};
  std::mutex nf_udp_mutex_;
  std::unordered_map<FlowEndpointId, std::shared_ptr<NfUdpSocket>> nf_udp_sockets_;
  std::mutex detached_mutex_;
  std::unordered_map<RemoteEndpoint, DetachedConnection, RemoteEndpointHash> detached_connections_;
};
