#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ip/udp.hpp>
#include <boost/asio/steady_timer.hpp>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "client/capture/divert_driver.h"
#include "client/capture/protocol_control_blocks.h"
#include "client/common/service_hooks.h"
#include "client/host/library_callbacks.h"
#include "client/proxy/connection.h"
#include "libvelquor/api/types.h"
#include "libvelquor/network_map/ids.h"
#include "libvelquor/network_map/ping.h"

class App;
class ClientBase;
struct ClosedConnectionGrace;
struct ProxyRule;
namespace libvelquor {
class BridgePool;
struct CreateConnectionArgs;
}  // namespace libvelquor

// The local server's ports in host order; the UDP one is 0 with the flow-filter driver.
struct LocalServerPorts {
  std::uint16_t tcp4_port = 0;
  std::uint16_t tcp6_port = 0;
  std::uint16_t udp_port = 0;
};

// One upstream datagram as both intakes hand it on.
struct UdpDatagram {
  UdpControlBlockKey key;
  // Packet-filter back-end: the sender as the socket saw it (where answers go). Flow-filter
  // back-end: the driver's remote socket address (the answers' origin).
  boost::asio::ip::udp::endpoint sender;
  std::array<std::uint8_t, 28> socket_address{};
};

// The local end of traffic redirection: accepts every redirected TCP connection and takes in
// every redirected UDP datagram of the routed games, finds the flow's original endpoints in the
// address-translation table, asks the routing library for a bridge pool, keeps one `Connection`
// per flow and relays payload both ways. Every socket and handler runs on the I/O context of
// the routing library's host; only `start` (GUI thread) and `stop` (any thread) come from
// elsewhere. Always held by a shared pointer.
class LocalServer : public std::enable_shared_from_this<LocalServer>,
                    public LibraryConnectionEvents {
 public:
  using ConnectionPtr = std::shared_ptr<Connection>;

  // Throws std::runtime_error "[Proxy] Client base is not available" without a host.
  LocalServer(DivertDriver driver, std::shared_ptr<ProtocolControlBlocks> control_blocks,
              std::shared_ptr<ClientBase> client_base);
  ~LocalServer();
  LocalServer(const LocalServer&) = delete;
  LocalServer& operator=(const LocalServer&) = delete;

  // Opens the listeners (loopback with the flow-filter driver, any-address with the
  // packet-filter driver) and the UDP intake, installs the library's connection callbacks and
  // returns the ports. Socket failures throw boost::system::system_error. Once.
  LocalServerPorts start();
  // Any thread, any number of times; the first call queues the teardown on the I/O thread and
  // returns at once.
  void stop();
  bool is_stopped() const { return stopped_.load(); }

  // Reports to the application core; set before `start`, called on the I/O thread.
  std::function<void(const ConnectionPtr&)> notify_connection_created;
  std::function<void(const ConnectionPtr&)> notify_connection_closing;
  std::function<void(const ConnectionPtr&)> notify_connection_closed;
  std::function<void(const ConnectionPtr&, const char* reason)> notify_connection_rejected;
  std::function<void()> notify_high_rtt;

  // Environment the application core may give; set before `start`.
  // Whether RTT spikes are looked for (the traffic shaper is on and shapes only when slow).
  std::function<bool()> high_rtt_detection_active;
  // Whether multi-internet is on, for new connections.
  std::function<bool()> multi_internet_enabled;
  // Flow-filter back-end: hands an answer to the game's UDP socket as if it came from
  // `remote_address` (the driver's post-receive).
  std::function<void(std::uint64_t endpoint_id, const std::array<std::uint8_t, 28>& remote_address,
                     const std::uint8_t* data, std::size_t size,
                     const std::shared_ptr<std::vector<std::uint8_t>>& options)>
      udp_post_receive;
  // The hooks above, for the check of the one who gives them; the proxy gives the flow-filter
  // back-end's post-receive itself, and only on that back-end.
  ServiceHooks hooks() const {
    return {{"notify_connection_created", bool(notify_connection_created)},
            {"notify_connection_closing", bool(notify_connection_closing)},
            {"notify_connection_closed", bool(notify_connection_closed)},
            {"notify_connection_rejected", bool(notify_connection_rejected)},
            {"notify_high_rtt", bool(notify_high_rtt)},
            {"high_rtt_detection_active", bool(high_rtt_detection_active)},
            {"multi_internet_enabled", bool(multi_internet_enabled)},
            optional_hook("udp_post_receive")};
  }

  // I/O thread: the live connection of a pool, or none.
  ConnectionPtr find_connection(libvelquor::BridgePoolID id) const;
  // I/O thread: the number of live connections.
  std::size_t connection_count() const { return connections_.size(); }

  // The request for a new flow's bridge pool; empty (and logged) when the game's static final
  // server is undefined.
  static std::optional<libvelquor::CreateConnectionArgs> make_connection_args(
      const App& app, const ProxyRule& rule, bool is_tcp, const VELQUOR_HOST_ADDRESS& destination,
      std::uint16_t destination_port, const ProxyConnOwner& owner);
  // The duration of the game's first log-connection rule that matches the flow.
  static std::optional<std::uint64_t> find_connection_rule(const App& app,
                                                           const ConnectionInfo& conn_info,
                                                           const std::string& path);

  // A reusable downstream buffer of at least `size` bytes of capacity (I/O thread).
  ByteBuffer acquire_downstream_buffer(std::size_t size);

  // Relays one upstream datagram (I/O thread); both intakes end here.
  void handle_udp_datagram(const UdpDatagram& datagram, const std::uint8_t* data, std::size_t size);
  // Flow-filter back-end: takes the oldest queued datagram and handles it.
  void drain_upstream_queue();
  // Flow-filter back-end: handles one captured datagram (I/O thread).
  void handle_upstream_record(const UpstreamDatagram& record, const std::uint8_t* data,
                              std::size_t size);

  // Pause after an accept or receive error before the next try, when errors repeat.
  static constexpr std::chrono::milliseconds kErrorPause{100};
  // How long a TCP connection that the library closed keeps the game's socket for the answers
  // still queued for it, and on the packet-filter path its translation block for the socket's
  // last segments: a game that reads nothing more, or is gone without a FIN or a reset, keeps
  // neither for longer. Set before `start`.
  static constexpr std::chrono::milliseconds kClosedConnectionGrace{10000};
  std::chrono::milliseconds closed_connection_grace = kClosedConnectionGrace;

 private:
  using Acceptor = boost::asio::ip::tcp::acceptor;

  std::uint16_t listen_tcp(int ip_version);
  void accept_next(std::optional<Acceptor>& acceptor);
  void teardown();

  // TCP relay.
  void on_tcp_accepted(std::optional<Acceptor>& acceptor, const TcpSocketHandle& socket,
                       const boost::system::error_code& error);
  void handle_accepted(const TcpSocketHandle& socket);
  void read_app_socket(const ConnectionPtr& connection);
  void on_app_socket_read(const ConnectionPtr& connection, int index,
                          const boost::system::error_code& error, std::size_t n);
  // Writes what the game's socket takes without waiting, when nothing is queued before it;
  // the number of bytes written.
  std::size_t write_downstream_now(TcpTransport& tcp, const std::uint8_t* data, std::size_t size);
  void write_to_app_socket(const ConnectionPtr& connection);
  // Downstream payload for the game after what is gathered: written at once when the game's
  // socket takes it, else queued (with the pool's downstream suspended while the queue grows).
  void send_downstream(const ConnectionPtr& connection, const std::uint8_t* data, std::size_t size);
  // Adds a payload of a dense run to the gathered bytes; false when it is to go at once.
  bool gather_downstream(const ConnectionPtr& connection, const std::uint8_t* data,
                         std::size_t size);
  // Sends what is gathered (before a FIN, a close, or when its time is up).
  void flush_gathered(const ConnectionPtr& connection);
  void on_app_socket_written(const ConnectionPtr& connection, const TcpSocketHandle& socket,
                             const boost::system::error_code& error);
  void shut_down_sending(TcpTransport& tcp);
  void close_app_socket(const ConnectionPtr& connection);
  // A closed TCP connection whose socket or block outlives its close: both go at the latest
  // once the grace has passed (or the server stops).
  void finish_closed_later(const ConnectionPtr& connection);
  void finish_closed(const ConnectionPtr& connection);
  void finish_closed_in_grace();

  // UDP relay.
  void receive_udp(int slot);
  void on_udp_received(const boost::system::error_code& error, std::size_t n, int slot);
  void deliver_udp_downstream(const ConnectionPtr& connection, const std::uint8_t* data,
                              std::size_t size);

  // The library's callbacks for the running server (the last one started).
  void connection_rejected(libvelquor::BridgePool& pool, const char* reason) override;
  void payload_received(libvelquor::BridgePool& pool, const std::uint8_t* data,
                        std::size_t size) override;
  void upstream_buffer_state_changed(libvelquor::BridgePool& pool, bool ready) override;
  void ping_measured(libvelquor::BridgePool& pool, libvelquor::Ping rtt) override;
  void tcp_fin_received(libvelquor::BridgePool& pool) override;
  void close_initiated(libvelquor::BridgePool& pool) override;
  void connection_closed(libvelquor::BridgePool& pool) override;

  void payload_received(const ConnectionPtr& connection, const std::uint8_t* data,
                        std::size_t size);
  void ping_measured(const ConnectionPtr& connection, libvelquor::Ping rtt);

  // The pool request of a flow from its record; empty (and logged) when there is none.
  static std::optional<libvelquor::CreateConnectionArgs> flow_connection_args(
      const App& app, const ProxyRule& rule, bool is_tcp, const ConnectionInfo& conn_info,
      const ProxyConnOwner& owner);
  // A new pool from the library, or none with the reason logged.
  std::shared_ptr<libvelquor::BridgePool> request_pool(
      const libvelquor::CreateConnectionArgs& args);

  bool uses_multi_internet() const;
  void erase_tcp_block(const Connection& connection);
  void erase_udp_block(const Connection& connection);

  const DivertDriver driver_;
  const std::shared_ptr<ClientBase> client_base_;
  const std::shared_ptr<ProtocolControlBlocks> control_blocks_;
  const std::shared_ptr<boost::asio::io_context> io_context_;
  std::atomic<bool> stopped_{false};
  std::optional<Acceptor> tcp_acceptor_v4_;
  std::optional<Acceptor> tcp_acceptor_v6_;
  std::optional<boost::asio::ip::udp::socket> udp_socket_;
  struct ReceiveSlot {
    std::vector<std::uint8_t> buffer;
    boost::asio::ip::udp::endpoint sender;
  };
  std::array<ReceiveSlot, 2> receive_slots_;
  // Consecutive errors of each intake (0 TCP v4, 1 TCP v6, 2 UDP) and their pause timers.
  std::array<int, 3> error_runs_{};
  std::vector<ByteBuffer> downstream_buffers_;
  std::unordered_map<libvelquor::BridgePoolID, ConnectionPtr> connections_;
  // Closed TCP connections waiting for their grace to end (I/O thread).
  std::unordered_map<libvelquor::BridgePoolID, std::shared_ptr<ClosedConnectionGrace>>
      closed_in_grace_;
};

// Address helpers of both relays.
// IPv4: version 4 and the host-order value; IPv6: version 6 and the 16 bytes (scope dropped).
bool address_to_host_address(const boost::asio::ip::address& address,
                             VELQUOR_HOST_ADDRESS& host_address);
// An IPv4-mapped IPv6 address becomes its IPv4 address; any other stays.
void normalize_ipv4_mapped(boost::asio::ip::address& address);
