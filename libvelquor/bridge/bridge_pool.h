#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <boost/asio/awaitable.hpp>

#include "libvelquor/base/borrow_cell.h"
#include "libvelquor/base/buffer.h"
#include "libvelquor/base/error.h"
#include "libvelquor/base/ids.h"
#include "libvelquor/base/ping.h"
#include "libvelquor/base/route.h"
#include "libvelquor/base/types.h"
#include "libvelquor/bridge/bridge_socket_receiver.h"
#include "libvelquor/bridge/downstream_order.h"
#include "libvelquor/bridge/outbound_packet.h"
#include "libvelquor/bridge/outbound_queue.h"
#include "libvelquor/bridge/pool_log.h"
#include "libvelquor/bridge/retransmission_requests.h"
#include "libvelquor/bridge/socket_slots.h"
#include "libvelquor/export.h"
#include "libvelquor/wire/packet_buffer.h"
#include "libvelquor/wire/packet_buffer_writer.h"

namespace boost::asio {
class io_context;
}  // namespace boost::asio
namespace boost::system {
class error_code;
}  // namespace boost::system

namespace libvelquor {

class App;
class BridgePool;
class BridgePoolEnvironment;
class BridgePoolSocket;
class CommunityServer;
class NetworkMap;
class ProcessInformation;
struct FinalServer;
struct NetworkInterface;

// The address in text form: dotted IPv4, IPv6 text, "0.0.0.0" for version 0; BAD_IP_VERSION "Bad
// IP-address version" for any other version.
VELQUOR_API Result<std::string> host_address_to_string(const VELQUOR_HOST_ADDRESS& address);

// What the program learns of every bridge socket a pool creates, before it binds or connects.
struct BridgePoolSocketStartupInfo {
  std::shared_ptr<BridgePool> pool;
  std::shared_ptr<BridgePoolSocket> socket;
  Route route;
  std::chrono::steady_clock::time_point created_at;
  int32_t protocol = 0;    // 2 TCP, 4 UDP, 0 other
  uint8_t ip_version = 0;  // 4 or 6
};

// Carries one original connection of a game over one or more bridge sockets. Confined to the
// library's I/O thread, except the destructor. Always owned by a shared pointer. Its sockets read
// from the bridges and hand it the packets (BridgeSocketReceiver).
class VELQUOR_API BridgePool final : public BridgePoolLog,
                                     public BridgeSocketReceiver,
                                     public std::enable_shared_from_this<BridgePool> {
 public:
  using Clock = std::chrono::steady_clock;
  using TimePoint = Clock::time_point;

  static constexpr uint8_t kCounted = 0x01;
  static constexpr uint8_t kClosed = 0x02;
  static constexpr uint8_t kOriginalTcp = 0x04;
  static constexpr uint8_t kOriginalUdp = 0x08;
  static constexpr uint8_t kUpstreamPaused = 0x10;
  static constexpr uint8_t kUsesTcpBridges = 0x20;
  static constexpr uint8_t kAppSentFin = 0x40;
  static constexpr uint8_t kDsSentFin = 0x80;

  static constexpr std::size_t kUnreliableChunkSize = 444;
  static constexpr uint32_t kPauseThreshold = 100;
  static constexpr int32_t kMaxDownstreamSuspensionMs = 5000;
  static constexpr std::chrono::milliseconds kMissingUdpNumberLifetime{5001};
  // Downstream numbers further than this beyond the next expected one are a protocol error of the
  // socket that sent them: every per-number loop and allocation stays bounded by it.
  static constexpr uint64_t kReceiveWindow = 4096;
  // Out-of-order TCP payload held at most, in bytes.
  static constexpr std::size_t kMaxPendingDownstreamBytes = 16 * 1024 * 1024;
  // A 1,300-byte first UDP payload with this signature in its first 30 bytes and zeros from
  // byte 500 on is a relay ping and goes out cut to 500 bytes.
  static constexpr std::size_t kSdrPingSize = 1300;
  static constexpr std::size_t kSdrPingSignatureWindow = 30;
  static constexpr std::size_t kSdrPingTrimmedSize = 500;
  static constexpr std::chrono::seconds kTimerPeriod{1};
  static constexpr std::chrono::seconds kSocketInactivity{6};
  static constexpr std::chrono::seconds kUdpSilence{10};
  // The failure code (without a text of its own) of a start that could open a socket for none of
  // its routes, and of a packet that no socket took.
  static constexpr int kNoBridgeSocket = 90;

  // A pool for an original connection of `protocol` (2 TCP, 4 UDP), or why it cannot be made
  // (check_arguments).
  static Result<std::shared_ptr<BridgePool>> create(
      std::shared_ptr<BridgePoolEnvironment> environment, BridgePoolID id, std::shared_ptr<App> app,
      std::shared_ptr<CommunityServer> community_server, int32_t protocol,
      DesiredRoutes desired_routes, std::shared_ptr<FinalServer> fs,
      VELQUOR_HOST_ADDRESS destination, uint16_t destination_port,
      std::shared_ptr<ProcessInformation> process_information);
  // The arguments a pool cannot be made from: BAD_PROTOCOL "Invalid connection protocol: {}" for
  // a protocol other than 2 and 4, NULL_POINTER "Null pointer to process information", and, while
  // logging is on (the construction logs the destination), BAD_IP_VERSION "Bad IP-address
  // version" for a destination version other than 0, 4 and 6.
  static Error check_arguments(int32_t protocol, const ProcessInformation* process_information,
                               const VELQUOR_HOST_ADDRESS& destination);

  // Arguments that check_arguments() refuses are a fault of the caller: std::logic_error with the
  // same text. Outside input goes through create().
  BridgePool(std::shared_ptr<BridgePoolEnvironment> environment, BridgePoolID id,
             std::shared_ptr<App> app, std::shared_ptr<CommunityServer> community_server,
             int32_t protocol, DesiredRoutes desired_routes, std::shared_ptr<FinalServer> fs,
             VELQUOR_HOST_ADDRESS destination, uint16_t destination_port,
             std::shared_ptr<ProcessInformation> process_information);
  BridgePool(const BridgePool&) = delete;
  BridgePool& operator=(const BridgePool&) = delete;
  ~BridgePool();

  BridgePoolID get_id() const noexcept { return id; }
  std::shared_ptr<FinalServer> get_fs() const { return fs; }
  bool is_original_conn_tcp() const noexcept { return (flags & kOriginalTcp) != 0; }
  bool is_original_conn_udp() const noexcept { return (flags & kOriginalUdp) != 0; }
  std::vector<std::shared_ptr<BridgePoolSocket>> get_sockets() const;
  const std::array<uint8_t, 16>& get_session_gid() const noexcept { return session_gid; }
  uint8_t get_flags() const noexcept { return flags; }
  bool is_closed() const noexcept { return (flags & kClosed) != 0; }
  uint32_t get_unconfirmed_data_packets() const noexcept { return outbound.unconfirmed(); }
  uint64_t get_next_downstream_number() const noexcept { return downstream_order.next(); }
  uint64_t get_last_upstream_number() const noexcept { return last_upstream_number; }
  std::size_t get_outbound_packet_count() const;
  TimePoint get_created_at() const noexcept { return created_at; }
  TimePoint get_last_udp_upstream_payload_at() const noexcept {
    return last_udp_upstream_payload_at;
  }
  static uint64_t get_live_pool_count() noexcept { return live_pool_count.load(); }

  // Builds the setup request, opens one bridge socket per initial route, queues the first
  // payload and starts the one-second timer. Once per pool. The program's entry point: the code
  // of the failure (start_pool), 0 on success.
  int start(const uint8_t* data, std::size_t size);
  // The pool's one-second housekeeping loop, started by `start`; ends when the pool closes.
  boost::asio::awaitable<void> process_timer_events();
  // One tick of that loop at `now`: failed and silent sockets, obsolete packets, integrity,
  // UDP silence, loss detection.
  void process_timer_tick(TimePoint now);
  void print_outbound_packets_memory_usage() const;

  // Upstream (from the game to the bridges). The program's entry point: the code of the failure
  // (queue_payload), 0 on success.
  int send_payload(const uint8_t* data, std::size_t size);
  void send_tcp_fin();
  void send_tcp_rst();
  void suspend_downstream(int32_t milliseconds);
  void close(const char* reason);

  // Socket slots. The pool's start sizes them once; a new socket takes the first free slot.
  void set_socket_slot_count(std::size_t count);
  Error add_socket(std::shared_ptr<BridgePoolSocket> socket);
  // Completion of a socket's setup-request write: readies it for data and starts receiving.
  void on_connection_setup_request_sent(const std::shared_ptr<BridgePoolSocket>& socket,
                                        const boost::system::error_code& error,
                                        std::size_t bytes_transferred);

  // Routes one received packet to its handler. A failure is a typed packet that cannot be read
  // (read_typed_packet, for_each_error_text): its socket gives up. The handlers' own failures are
  // logged here and leave the socket in use.
  Error process_packet_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket, BufferView view,
                                   const proxy_protocol::PacketBuffer::CompletePacket& packet,
                                   TimePoint now);

  // Housekeeping of the pool's one-second timer, each with that tick's clock reading.
  Error erase_obsolete_outbound_packets(TimePoint now);
  Error ensure_data_sequences_integrity(TimePoint now);
  void detect_lost_packets(TimePoint now);
  void set_need_confirmation_to_false_in_all_outbound_data_packets();

  // A packet of `reserve` bytes starting with the common fields (message, final-server marker,
  // session); `written` receives their size, else the packet is cut to it. The failure of a
  // field that does not fit carries the writer's code.
  Result<std::shared_ptr<OutboundPacket>> make_shared_outbound_packet(
      uint32_t message_code, std::size_t reserve, TimePoint time, std::size_t* written = nullptr);

 private:
  Error start_pool(const uint8_t* data, std::size_t size);
  Error queue_payload(const uint8_t* data, std::size_t size);

  void print_packet_writer_usage(std::size_t written, std::size_t capacity, const char* name) const;
  TimePoint now() const;

  // Bridge connections.
  Error initiate_new_bridge_connection(NetworkMap& network_map, const Route& route,
                                       BridgeProtocol protocol,
                                       const VELQUOR_IP_VERSION* ip_version,
                                       const std::shared_ptr<NetworkInterface>& network_interface);
  void on_bridge_socket_connected(const std::shared_ptr<BridgePoolSocket>& socket,
                                  const boost::system::error_code& error);

  // Failures and close.
  void process_bridge_failure(uint64_t index, TimePoint now);
  Error disallow_to_use_bridge_as_spare(BridgeServerID bridge);
  void close_if_no_udp_payload(TimePoint now);
  void process_bridges_inactivity();
  void process_connection_setup_response(const std::shared_ptr<BridgePoolSocket>& socket,
                                         int32_t status);
  Error process_error_message(const std::shared_ptr<BridgePoolSocket>& socket, BufferView payload);
  Error process_server_port_changed(const std::shared_ptr<BridgePoolSocket>& socket,
                                    uint16_t new_port);
  // Logs a peer's protocol violation, marks the socket failed and closes it.
  void fail_socket(const std::shared_ptr<BridgePoolSocket>& socket, const char* text);

  // Upstream.
  Error send_to_bridges(const std::shared_ptr<OutboundPacket>& packet, TimePoint now,
                        const std::shared_ptr<BridgePoolSocket>& socket);
  void resume_upstream_if_possible();
  void report_upstream_buffer_state(bool ready);
  Error send_control_packet(uint32_t message_code, TimePoint now);

  // Downstream: what the sockets read (BridgeSocketReceiver).
  TimePoint receive_clock() const override { return now(); }
  bool receives_packets() const override { return !is_closed(); }
  Error take_bridge_packet(const std::shared_ptr<BridgePoolSocket>& socket, BufferView packet,
                           const proxy_protocol::PacketBuffer::CompletePacket& info,
                           TimePoint now) override;
  bool take_bridge_stream_end(const std::shared_ptr<BridgePoolSocket>& socket) override;
  // Whether a socket other than `socket` can still carry the pool (open and not failed).
  bool has_other_working_socket(const BridgePoolSocket& socket) const;
  Error process_data_message_from_bridge(const std::shared_ptr<BridgePoolSocket>& socket,
                                         const proxy_protocol::PacketFields& fields, TimePoint now);
  // Hands the TCP packets that waited for the gap now closed to the program, in order.
  void hand_over_waiting_downstream(TimePoint now);
  // Confirms a received data packet when its sender asked for it and the pool is open.
  Error send_confirmation_if_needed(const std::shared_ptr<BridgePoolSocket>& socket,
                                    const proxy_protocol::PacketFields& fields, uint64_t number,
                                    TimePoint now);
  void process_payload_from_original_remote_peer(const uint8_t* data, std::size_t size,
                                                 TimePoint now);
  void process_tcp_fin_from_original_remote_peer();
  void process_tcp_rst_from_original_remote_peer();

  // Reliability.
  bool is_tcp_over_unreliable_bridges() const noexcept {
    return (flags & (kOriginalTcp | kUsesTcpBridges)) == kOriginalTcp;
  }
  Error send_confirmation(const std::shared_ptr<BridgePoolSocket>& socket, uint64_t number,
                          TimePoint now);
  Error process_confirmation(const std::shared_ptr<BridgePoolSocket>& socket,
                             const proxy_protocol::PacketFields& fields, TimePoint now);
  Error send_retransmission_request(uint64_t first, uint64_t last, TimePoint now);
  Error send_retransmission_request_if_ranges_defined(
      const std::shared_ptr<BridgePoolSocket>& socket, uint64_t first, uint64_t last,
      TimePoint now);
  Error send_retransmission_request_if_not_requested_yet(
      const std::shared_ptr<BridgePoolSocket>& socket, uint64_t first, uint64_t last,
      TimePoint now);
  Error process_retransmission_request(const std::shared_ptr<BridgePoolSocket>& socket,
                                       const proxy_protocol::PacketFields& fields, TimePoint now);
  void process_keep_alive_request(const std::shared_ptr<BridgePoolSocket>& socket, TimePoint now);
  void processKeepAliveResponse();
  void process_measured_rtt(Ping rtt);

  static std::atomic<uint64_t> live_pool_count;

  std::weak_ptr<BridgePoolEnvironment> environment;
  std::shared_ptr<boost::asio::io_context> io_context;
  BridgePoolID id;
  std::shared_ptr<App> app;
  std::shared_ptr<FinalServer> fs;
  VELQUOR_HOST_ADDRESS destination;
  uint16_t destination_port;
  std::shared_ptr<CommunityServer> community_server;
  std::shared_ptr<ProcessInformation> process_information;
  std::weak_ptr<void> timer;  // the running timer loop's steady timer
  uint8_t flags = 0;
  uint8_t rst_flags = 0;
  SocketSlots<std::shared_ptr<BridgePoolSocket>> sockets;
  OutboundQueue outbound;
  uint64_t last_upstream_number = 0;
  std::array<uint8_t, 16> session_gid{};
  DesiredRoutes desired_routes;
  proxy_protocol::PacketBufferWriter connection_setup_request;
  TimePoint created_at;
  TimePoint last_sent_to_bridges_at;
  TimePoint last_received_from_bridges_at;
  TimePoint last_udp_upstream_payload_at{};
  TimePoint last_udp_downstream_payload_at{};
  std::vector<BridgeServerID> bridges_disallowed_as_spare;
  DownstreamOrder downstream_order{DownstreamOrder::Limits{
      kReceiveWindow, kMaxPendingDownstreamBytes, kMissingUdpNumberLifetime}};
  RetransmissionRequests retransmission_requests;
  // What the pool carried, logged once when it goes: single packets are logged at the trace
  // level only. Touched on the I/O thread.
  struct Carried {
    uint64_t up_packets = 0;
    uint64_t up_bytes = 0;
    uint64_t down_packets = 0;
    uint64_t down_bytes = 0;
    uint64_t duplicates = 0;
    uint64_t out_of_order = 0;
    uint64_t resent = 0;
  } carried;
};

}  // namespace libvelquor
